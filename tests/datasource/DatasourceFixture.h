#pragma once
#include <filesystem>
#include <initializer_list>
#include <vector>

#include <tessaline/catalogui/frmErrorLog.h>
#include <tessaline/datasource/SvyDatasetHelper.h>
#include "tests/core/reference/ReferenceFixture.h"
#include "tests/platform/controls/TreeLines.h"

namespace tesl {

inline Text ExamplesFolder() {
    return std::filesystem::weakly_canonical(TESSALINE_TEST_DATA "/../../examples").string();
}

// What a report shows below "Error Call Stack Sequence" or the dialog's heading: the
// procedures from the top-level one down, then the error's number and description. A
// procedure is in the module SvyDatasetHelper unless its text is whole (ends in the blank).
inline Text CallStack(std::initializer_list<const char*> procedures, Long number, const Text& description) {
    Text stack;
    for (const char* procedure : procedures) {
        const Text text = procedure;
        stack += "\t" + text + (text.ends_with(' ') ? "" : " SvyDatasetHelper ") + "\r\n";
    }
    return stack + "\r\nError Number \r\n\t" + std::to_string(number) + "\r\nDescription\r\n\t" + description +
           "\r\n\r\n";
}

// A new thread with recording services whose registry names the example tables (value
// domains, coordinate systems and projection files); a test that needs tables of its own
// points the registry at the scratch tables instead.
class DatasourceFixture : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        registry.Rewrite(PathsRegistry(ExamplesFolder()));
    }

    static Ref<SvyDatasetHelper> Dataset(const Text& folder, const Text& name, SurveyTypeCode type) {
        Ref<SvyDatasetHelper> dataset = SvyDatasetHelper::Create();
        dataset->put_WorkspacePath(folder);
        dataset->put_DatasetName(name);
        dataset->put_SurveyType(type);
        return dataset;
    }

    // The error log as the user sees it.
    static std::vector<Text> Logged() { return TreeLines(ThreadErrorLog()->TreeView1()); }

    // The call stacks of the message boxes shown so far, oldest first.
    std::vector<Text> MessageBoxStacks() const {
        static const Text kIntroduction = "Error Call Stack Sequence \r\n";
        std::vector<Text> stacks;
        for (const RecordedMessageBox& box : services->MessageBoxes()) {
            const auto at = box.prompt.find(kIntroduction);
            stacks.push_back(at == Text::npos ? box.prompt : box.prompt.substr(at + kIntroduction.size()));
        }
        return stacks;
    }

    // The call stacks of the error dialog's texts so far, oldest first.
    std::vector<Text> DialogStacks() const {
        static const Text kHeading = "Record Call Stack Sequence - Bottom line is error line.\r\n\r\n";
        std::vector<Text> stacks;
        for (const Text& text : services->DialogTexts()) {
            stacks.push_back(text.starts_with(kHeading) ? text.substr(kHeading.size()) : text);
        }
        return stacks;
    }
};

}  // namespace tesl

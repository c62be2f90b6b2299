#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

#include <tessaline/readers/SurveyFactory.h>
#include "tests/host/HostFixture.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {

inline Text ExampleBytes(const Text& name) {
    std::ifstream file(Text(TESSALINE_TEST_DATA) + "/../../examples/" + name, std::ios::binary);
    return Text(std::istreambuf_iterator<char>(file), {});
}

// An example of one format: the file read, then the files it names.
struct ExampleFile {
    const char* format;
    std::vector<Text> files;
    bool traverse;
};

inline void PrintTo(const ExampleFile& example, std::ostream* out) { *out << example.format; }

// One example of every reader, for tests that read each the same way.
inline auto EveryReaderExample() {
    return testing::Values(ExampleFile{"QJ", {"AMT2107.qj", "AMT2107.bl"}, false},
                           ExampleFile{"Baseline", {"AMT2107.bl"}, true},
                           ExampleFile{"TXB830", {"sample.830"}, false}, ExampleFile{"PRO", {"sample.pro"}, false},
                           ExampleFile{"Traverse", {"AMT2107.83"}, true});
}

inline Text ExampleFormatName(const testing::TestParamInfo<ExampleFile>& info) { return info.param.format; }

// A file's name and the bytes written for it.
using WrittenFile = std::pair<Text, Text>;

class ExampleReport : public HostTest, public testing::WithParamInterface<ExampleFile> {
protected:
    // The report of the first of the files, written with the others to a new folder and read by
    // a new thread as the host reads, the folder named "{folder}" wherever it is printed.
    Text ReportOf(const std::vector<WrittenFile>& files) {
        ResetThreadState();
        services = PrintingServices::Install();
        ScratchFolder folder;
        for (const auto& [name, bytes] : files) folder.Write(name, bytes);
        const Text& read = files.front().first;
        const Text path = folder.Path(read);
        Text report = Report(read, [&]() -> Ref<IObject> {
            const Ref<ISurveyFactory> factory = SurveyFactory::Create();
            if (GetParam().traverse) return factory->OpenTraverseFile(path);
            return factory->OpenSurveyFile(path).AsObject();
        });
        for (std::size_t at; (at = report.find(folder.Path())) != Text::npos;) report.replace(at, folder.Path().size(), "{folder}");
        return report;
    }

    // The example's files, each made over by the given step.
    template <class Bytes>
    std::vector<WrittenFile> ExampleFiles(Bytes&& bytes) const {
        std::vector<WrittenFile> files;
        for (const Text& name : GetParam().files) files.emplace_back(name, bytes(name));
        return files;
    }
};

}  // namespace tesl

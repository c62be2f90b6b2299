#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/state/ThreadState.h>
#include <tessaline/host/PrintingServices.h>
#include <tessaline/host/SurveyPrinter.h>

namespace tesl {

// The lines of a text, without their line ends.
inline std::vector<Text> Lines(const Text& text) {
    std::vector<Text> lines;
    std::istringstream in(text);
    for (Text line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines of an expected report; "{data}" stands for the folder of the test data.
inline std::vector<Text> ExpectedLines(const char* name) {
    std::vector<Text> lines;
    LineReader file(Text(TESSALINE_TEST_DATA) + "/host/" + name);
    while (const auto line = file.NextLine()) {
        Text text = line->text;
        if (const auto at = text.find("{data}"); at != Text::npos) text.replace(at, 6, TESSALINE_TEST_DATA);
        lines.push_back(text);
    }
    return lines;
}

// A new thread's state with the host's services installed, and the report of one object
// opened by the test.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetThreadState();
        services = PrintingServices::Install();
    }
    void TearDown() override { ResetThreadState(); }

    // The report of an object that the open step makes, as the host prints it.
    template <class Open>
    Text Report(const Text& fileName, Open&& open) {
        std::ostringstream out;
        SurveyPrinter printer(out, fileName, *services);
        printer.Opened(open());
        printer.Print();
        return out.str();
    }

    std::shared_ptr<PrintingServices> services;
};

}  // namespace tesl

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/core/files/Utf16Bytes.h"
#include "tests/host/ExampleReportFixture.h"
#include "tests/host/HostProgramFixture.h"

namespace tesl {
namespace {

const Text kUtf8Mark = "\xEF\xBB\xBF";

// The example's bytes; a QJ survey from its version record on, so that the mark stands before
// the record whose reading it would spoil.
Text MarkedExampleBytes(const Text& name) {
    const Text bytes = ExampleBytes(name);
    return name.ends_with(".qj") ? bytes.substr(bytes.find("#H00 QJ09")) : bytes;
}

using MarkedFileReport = ExampleReport;

// Windows editors put a UTF-8 byte-order mark before the first line: the file reads as the same
// file without it, the same objects and the same problems at the same lines.
TEST_P(MarkedFileReport, AFileOpeningWithAUtf8MarkReadsAsWithoutIt) {
    const auto exampleFilesAfter = [&](const Text& before) {
        return ExampleFiles([&](const Text& name) { return before + MarkedExampleBytes(name); });
    };
    const Text plain = ReportOf(exampleFilesAfter(""));
    ASSERT_EQ(Lines(plain).front(), "File: " + GetParam().files.front());
    EXPECT_EQ(ReportOf(exampleFilesAfter(kUtf8Mark)), plain);
}

// A file saved as UTF-16, in either byte order, is read as nothing but one problem at line 1:
// the report is an empty file's, save that problem.
TEST_P(MarkedFileReport, AFileSavedAsUtf16GetsOneProblemAndNothingElseIsRead) {
    const Text& name = GetParam().files.front();
    const std::vector<Text> empty = Lines(ReportOf({{name, ""}}));
    const auto errors = std::find(empty.begin(), empty.end(), "Errors: 0");
    ASSERT_NE(errors, empty.end());
    for (const bool littleEndian : {true, false}) {
        SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
        std::vector<Text> expected(empty.begin(), errors);
        expected.push_back("Errors: 1");
        expected.push_back(Text("  1 1 Invalid Text Encoding : UTF-16, byte-order mark ") +
                           (littleEndian ? "FF FE" : "FE FF") + ". Save the file as 8-bit text.");
        expected.insert(expected.end(), errors + 1, empty.end());
        EXPECT_EQ(Lines(ReportOf({{name, AsUtf16(MarkedExampleBytes(name), littleEndian)}})), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, MarkedFileReport, EveryReaderExample(), ExampleFormatName);

using MarkedFolderShow = DataSourceProgram;

// What the host is shown of a folder of every format, each file opening with the mark: the
// same datasets, classes, coordinate systems, extents, rows and log as without the marks.
TEST_F(MarkedFolderShow, TheClassesExtentsAndRowsAreThoseOfTheFilesWithoutTheMark) {
    const auto shown = [&](const Text& before) {
        ScratchFolder folder;
        for (const char* name : {"AMT2107.qj", "AMT2107.bl", "AMT2107.83", "sample.830", "sample.pro"}) {
            folder.Write(name, before + MarkedExampleBytes(name));
        }
        return Host("show .", folder.Path());
    };
    const HostRun plain = shown("");
    ASSERT_EQ(plain.status, 0) << plain.output;
    ASSERT_NE(plain.output.find("SR: EPSG:3452"), Text::npos) << plain.output;
    const HostRun marked = shown(kUtf8Mark);
    EXPECT_EQ(Lines(marked.output), Lines(plain.output));
    EXPECT_EQ(marked.status, 0);
}

}  // namespace
}  // namespace tesl

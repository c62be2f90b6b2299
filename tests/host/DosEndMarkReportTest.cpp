#include <gtest/gtest.h>

#include "tests/host/ExampleReportFixture.h"

namespace tesl {
namespace {

using DosEndMarkReport = ExampleReport;

// DOS programs and `copy /b` end a file with a Ctrl-Z: as the file's last byte, glued to the
// last line or on a line of its own, it is no data, so the last field keeps its text and no
// line is reported. The report is that of the file without it.
TEST_P(DosEndMarkReport, AFileEndingInCtrlZReadsAsWithoutIt) {
    const Text plain = ReportOf(ExampleFiles(ExampleBytes));
    ASSERT_EQ(Lines(plain).front(), "File: " + GetParam().files.front());
    struct Ending {
        const char* name;
        Text (*bytes)(const Text& withLineEnd);
    };
    const Ending endings[] = {
        {"glued to the last line", [](const Text& b) { return b.substr(0, b.size() - 2) + "\x1A"; }},
        {"glued to the last line, before its line end", [](const Text& b) { return b.substr(0, b.size() - 2) + "\x1A\r\n"; }},
        {"on a line of its own", [](const Text& b) { return b + "\x1A"; }},
        {"on a line of its own, with a line end", [](const Text& b) { return b + "\x1A\r\n"; }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        EXPECT_EQ(ReportOf(ExampleFiles([&](const Text& name) {
                      const Text bytes = ExampleBytes(name);
                      EXPECT_TRUE(bytes.ends_with("\r\n")) << name;
                      return ending.bytes(bytes);
                  })),
                  plain);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, DosEndMarkReport, EveryReaderExample(), ExampleFormatName);

}  // namespace
}  // namespace tesl

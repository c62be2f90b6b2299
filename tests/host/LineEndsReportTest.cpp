#include <gtest/gtest.h>

#include <string_view>

#include "tests/host/ExampleReportFixture.h"

namespace tesl {
namespace {

// The bytes with every line end (CR LF, LF or a lone CR) made the given one.
Text WithLineEnds(const Text& bytes, std::string_view lineEnd) {
    Text converted;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            converted += lineEnd;
        } else {
            converted += bytes[i];
        }
    }
    return converted;
}

using LineEndsReport = ExampleReport;

// A file whose lines end in a lone CR, as old Macintosh files do, reads line for line as the
// same file with LF or CR LF line ends: the same objects, the same problems at the same lines.
TEST_P(LineEndsReport, ACROnlyFileReadsAsTheLFAndCRLFOnes) {
    const auto reportWithLineEnds = [&](std::string_view lineEnd) {
        return ReportOf(ExampleFiles([&](const Text& name) { return WithLineEnds(ExampleBytes(name), lineEnd); }));
    };
    const Text crLf = reportWithLineEnds("\r\n");
    ASSERT_EQ(Lines(crLf).front(), "File: " + GetParam().files.front());
    EXPECT_EQ(reportWithLineEnds("\n"), crLf);
    EXPECT_EQ(reportWithLineEnds("\r"), crLf);
}

INSTANTIATE_TEST_SUITE_P(EveryReader, LineEndsReport, EveryReaderExample(), ExampleFormatName);

}  // namespace
}  // namespace tesl

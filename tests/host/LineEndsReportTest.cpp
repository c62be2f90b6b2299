#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string_view>
#include <vector>

#include <tessaline/readers/SurveyFactory.h>
#include "tests/host/HostFixture.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

const Text kExamplesFolder = TESSALINE_TEST_DATA "/../../examples";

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

Text ExampleBytes(const Text& name) {
    std::ifstream file(kExamplesFolder + "/" + name, std::ios::binary);
    return Text(std::istreambuf_iterator<char>(file), {});
}

struct ExampleFile {
    const char* format;
    // The file read, then the files it names.
    std::vector<Text> files;
    bool traverse;
};

void PrintTo(const ExampleFile& example, std::ostream* out) { *out << example.format; }

class LineEndsReport : public HostTest, public testing::WithParamInterface<ExampleFile> {
protected:
    // The report of the example with its files' line ends made the given one, read by a new
    // thread as the host reads, the folder it was written to named "{folder}" wherever it is
    // printed.
    Text ReportWithLineEnds(std::string_view lineEnd) {
        ResetThreadState();
        services = PrintingServices::Install();
        ScratchFolder folder;
        for (const Text& name : GetParam().files) folder.Write(name, WithLineEnds(ExampleBytes(name), lineEnd));
        const Text& read = GetParam().files.front();
        const Text path = folder.Path(read);
        Text report = Report(read, [&]() -> Ref<IObject> {
            const Ref<ISurveyFactory> factory = SurveyFactory::Create();
            if (GetParam().traverse) return factory->OpenTraverseFile(path);
            return factory->OpenSurveyFile(path).AsObject();
        });
        for (std::size_t at; (at = report.find(folder.Path())) != Text::npos;) report.replace(at, folder.Path().size(), "{folder}");
        return report;
    }
};

// A file whose lines end in a lone CR, as old Macintosh files do, reads line for line as the
// same file with LF or CR LF line ends: the same objects, the same problems at the same lines.
TEST_P(LineEndsReport, ACROnlyFileReadsAsTheLFAndCRLFOnes) {
    const Text crLf = ReportWithLineEnds("\r\n");
    ASSERT_EQ(Lines(crLf).front(), "File: " + GetParam().files.front());
    EXPECT_EQ(ReportWithLineEnds("\n"), crLf);
    EXPECT_EQ(ReportWithLineEnds("\r"), crLf);
}

INSTANTIATE_TEST_SUITE_P(EveryReader, LineEndsReport,
                         testing::Values(ExampleFile{"QJ", {"AMT2107.qj", "AMT2107.bl"}, false},
                                         ExampleFile{"Baseline", {"AMT2107.bl"}, true},
                                         ExampleFile{"TXB830", {"sample.830"}, false},
                                         ExampleFile{"PRO", {"sample.pro"}, false},
                                         ExampleFile{"Traverse", {"AMT2107.83"}, true}),
                         [](const testing::TestParamInfo<ExampleFile>& info) { return Text(info.param.format); });

}  // namespace
}  // namespace tesl

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurvey.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/readers/SurveyFactory.h>
#include "tests/core/files/Utf16Bytes.h"
#include "tests/platform/system/ScratchFolder.h"
#include "tests/readers/Findings.h"
#include "tests/readers/lookup/LookupFixture.h"

namespace tesl {
namespace {

// A survey of a format whose reader loads custom codes, with what its reading needs beside it
// (the survey file first); a point of it has the code MH.
struct CodedSurvey {
    const char* format;
    const char* folder;
    std::vector<const char*> files;
};

void PrintTo(const CodedSurvey& survey, std::ostream* out) { *out << survey.format; }

// What a reading gave: its problems, and every point's code and description in survey order.
struct CodeReading {
    std::vector<Finding> findings;
    std::vector<Text> described;
};

CodeReading ReadDescribed(const Text& path) {
    const Ref<ISurvey> survey = query<ISurvey>(SurveyFactory::Create()->OpenSurveyFile(path).AsObject());
    CodeReading reading{DrainFindings(survey->Errors()), {}};
    const auto describe = [&](const Ref<ISurveyPoint>& point) {
        reading.described.push_back(point->Code() + ": " + point->CodeDescription());
    };
    const auto describeAll = [&](const Ref<ISurveyPointIterator>& points) {
        while (auto point = points->GetNext()) describe(point);
    };
    auto sections = survey->CrossSections();
    while (auto section = sections->GetNext()) describeAll(section->Points());
    auto profiles = survey->ProfileCenterlines();
    while (auto profile = profiles->GetNext()) describeAll(profile->Points());
    auto shots = survey->MiscShotPoints();
    while (auto shot = shots->GetNext()) describe(shot->Point());
    return reading;
}

class CodeTableSavedAsUtf16 : public LookupFixture, public testing::WithParamInterface<CodedSurvey> {};

// A CODES.DAT saved as UTF-16 is reported once on the survey's own queue, at no line of the
// survey, and read as absent: the points are described as without it. The QJ survey's reading
// of its baseline file, which loads the codes as well, adds nothing to the survey's queue.
TEST_P(CodeTableSavedAsUtf16, IsReportedOnceAndThePointsAreDescribedAsWithoutIt) {
    ScratchFolder folder;
    for (const char* name : GetParam().files) {
        std::filesystem::copy_file(Text(TESSALINE_TEST_DATA) + "/" + GetParam().folder + "/" + name,
                                   folder.Path(name));
    }
    const Text path = folder.Path(GetParam().files.front());
    const CodeReading without = ReadDescribed(path);
    const Text table = "MH;Custom manhole\r\n";
    folder.Write("CODES.DAT", table);
    ASSERT_NE(ReadDescribed(path).described, without.described);  // read, the table describes a point

    folder.Write("CODES.DAT", AsUtf16(table, true));
    const CodeReading wide = ReadDescribed(path);
    std::vector<Finding> expected = {{-1, 1,
                                      "Invalid Text Encoding : CODES.DAT is UTF-16, byte-order mark FF FE. Its point "
                                      "codes are not read. Save the file as 8-bit text."}};
    expected.insert(expected.end(), without.findings.begin(), without.findings.end());
    EXPECT_EQ(wide.findings, expected);
    EXPECT_EQ(wide.described, without.described);
}

INSTANTIATE_TEST_SUITE_P(EveryReaderOfCodes, CodeTableSavedAsUtf16,
                         testing::Values(CodedSurvey{"QJ", "qj/realistic", {"levee-survey.qj", "BDA.BL"}},
                                         CodedSurvey{"TXB830", "txb830", {"sections.830"}},
                                         CodedSurvey{"PRO", "pro", {"points.pro"}}),
                         [](const testing::TestParamInfo<CodedSurvey>& info) {
                             return std::string(info.param.format);
                         });

}  // namespace
}  // namespace tesl

// What the TXB830 and PRO readers share through the fixed-column survey: the header records
// and the survey's release, one table for both formats.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <tessaline/core/model/ICrewMemberIterator.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IEquipmentIterator.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IMonitor.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/model/IWeatherIterator.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/readers/pro/ProSurvey.h>
#include <tessaline/readers/txb830/TXB830Survey.h>
#include "tests/readers/txb830/SurveyFileFixture.h"

namespace tesl {
namespace {

// One row per format, and each test runs once for each row. A value that differs between the two
// readers belongs here, while a value written in a test body must hold for both.
struct Format {
    const char* name;
    const char* folder;
    // Gives back a survey whose OpenSurvey has already run. It is typed as ISurvey, so the tests
    // reach both readers through the interface alone.
    std::function<Ref<ISurvey>(const Text&)> open;
    // A file of header records only, and its own values.
    const char* headerOnly;
    const char* originalFileName;
    const char* title;
    // A file with data, and the objects its reading built that must go with the survey.
    const char* readings;
    // The result holds weak pointers because strong ones would themselves keep the objects alive
    // and defeat the release test.
    std::function<std::vector<std::weak_ptr<IObject>>(const Ref<ISurvey>&)> builtObjects;
};

// Fits a reader class that has a static Create and an OpenSurvey taking a path. An error raised by
// OpenSurvey leaves through here, and the half-opened survey goes with it.
template <typename Reader>
Ref<ISurvey> OpenWith(const Text& path) {
    auto survey = Reader::Create();
    survey->OpenSurvey(path);
    return survey;
}

// The data file must hold a cross-section with a point and a benchmark, and a gage at index 1. The
// strong references taken here end with the return, so afterwards only the survey side can keep
// these objects alive.
std::vector<std::weak_ptr<IObject>> SectionObjects(const Ref<ISurvey>& survey) {
    auto section = survey->CrossSections()->GetItem(0);
    return {section.shared(), section->Points()->GetItem(0).shared(), section->Benchmark().shared(),
            survey->Gages()->GetItem(1).shared()};
}

std::vector<std::weak_ptr<IObject>> ProfileObjects(const Ref<ISurvey>& survey) {
    auto profile = survey->ProfileCenterlines()->GetNext();
    return {profile.shared(), profile->Points()->GetItem(0).shared()};
}

// Values follow the member order of Format. The file name on disk differs from the expected
// original name (header-only.830 against BLF0412.830), so a reader that answered with its own path
// would fail.
const Format kFormats[] = {
    {"TXB830", "txb830", OpenWith<TXB830Survey>, "header-only.830", "BLF0412.830", "BAYOU LAFOURCHE CROSS SECTIONS MILE 32 TO 34",
     "readings.830", SectionObjects},
    {"PRO", "pro", OpenWith<ProSurvey>, "header-only.pro", "BLF0412.PRO", "BAYOU LAFOURCHE CENTERLINE PROFILE", "points.pro",
     ProfileObjects},
};

class FixedColumnSurveyTest : public SurveyFileTest, public testing::WithParamInterface<Format> {};

TEST_P(FixedColumnSurveyTest, AHeaderOnlyFileAnswersItsHeaderAndEmptyCollections) {
    const Format& format = GetParam();
    const Text path = DataFile(format.folder, format.headerOnly);
    auto survey = format.open(path);
    EXPECT_EQ(survey->OriginalFileName(), format.originalFileName);
    EXPECT_EQ(survey->SurveyOrder(), "2");
    EXPECT_EQ(survey->HorizontalDatum(), "NAD83");
    EXPECT_EQ(survey->JobNumber(), "2004-117");
    EXPECT_EQ(survey->Units(), "FEET");
    EXPECT_EQ(survey->VerticalDatum(), "NAVD88");
    EXPECT_EQ(survey->Projection(), "1702");
    EXPECT_EQ(survey->Epoch(), "2004.65");
    EXPECT_EQ(survey->SurveyDate(), DateSerial(2004, 3, 15));
    EXPECT_EQ(survey->SurveyStartDate(), DateSerial(2004, 3, 15));
    EXPECT_EQ(survey->SurveyEndDate(), DateSerial(2004, 3, 15));
    EXPECT_EQ(survey->Contractor(), "DELTA LAND SURVEYING, INC.");
    EXPECT_EQ(survey->Location(), "BAYOU LAFOURCHE AT RACELAND, LA");
    EXPECT_EQ(survey->Title(), format.title);
    EXPECT_TRUE(survey->Errors()->IsEmpty());

    auto profiles = survey->ProfileCenterlines();
    EXPECT_EQ(profiles->Size(), 0);
    // Walking an empty collection gives a null reference at once instead of raising.
    EXPECT_FALSE(profiles->GetNext());
    EXPECT_EQ(survey->CrossSections()->Size(), 0);
    EXPECT_EQ(survey->VerticalControls()->Size(), 0);
    EXPECT_EQ(survey->Gages()->Size(), 0);
    EXPECT_EQ(survey->MiscShotPoints()->Size(), 0);
    EXPECT_EQ(survey->Areas()->Size(), 0);
    EXPECT_EQ(survey->CrewMembers()->Size(), 0);
    EXPECT_EQ(survey->Equipment()->Size(), 0);
    EXPECT_EQ(survey->Weather()->Size(), 0);
    EXPECT_FALSE(survey->Baseline());
    // Absent numbers do not share one default: the scale factor reads as UndefinedValue, the two
    // accuracies as 0.
    EXPECT_EQ(survey->CombinedScaleFactor(), UndefinedValue);
    EXPECT_EQ(survey->VerticalAccuracy(), 0);
    EXPECT_EQ(survey->HorizontalAccuracy(), 0);
    EXPECT_EQ(survey->Comments(), "");
    EXPECT_EQ(survey->QuadName(), "");
    // Filename is the path given to OpenSurvey, unlike OriginalFileName, which the table expects
    // to be the recorded name.
    EXPECT_EQ(query<IMonitor>(survey)->Filename(), path);
}

TEST_P(FixedColumnSurveyTest, ReleasingTheSurveyClosesTheFileAndFreesEverythingItBuilt) {
    const Format& format = GetParam();
    const Text path = DataFile(format.folder, format.readings);
    std::weak_ptr<ISurvey> survey;
    std::vector<std::weak_ptr<IObject>> built;
    {
        // The only strong reference the test keeps. It must stay inside this block, since the
        // checks below depend on the block's end releasing it.
        auto opened = format.open(path);
        // The survey still holds its file open after OpenSurvey has returned, through exactly one
        // handle.
        EXPECT_EQ(OpenHandlesTo(path), 1);
        survey = opened.shared();
        built = format.builtObjects(opened);
        // An empty weak pointer also counts as expired, so without this check an object that was
        // never built would pass the final loop.
        for (const auto& object : built) ASSERT_FALSE(object.expired());
    }
    EXPECT_EQ(OpenHandlesTo(path), 0);
    EXPECT_TRUE(survey.expired());
    for (const auto& object : built) EXPECT_TRUE(object.expired());
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Formats, FixedColumnSurveyTest, testing::ValuesIn(kFormats),
                         [](const testing::TestParamInfo<Format>& info) { return Text(info.param.name); });

}  // namespace
}  // namespace tesl

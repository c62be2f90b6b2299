/*
 * Checks a survey reader from the outside: what it holds before a reading, after a file without
 * records, after a failed open and after files with content. ExpectNothingRead holds the values
 * that a new survey and a recordless reading share, and the tests add what differs. The survey is
 * also used through IMonitor, where both views lead to one error queue. Iterators are made anew
 * for each request while the objects behind them are shared, and the last test checks through weak
 * pointers that those objects do not keep the survey alive.
 */
#include <tessaline/readers/qj/QJSurvey.h>

#include <gtest/gtest.h>

#include <memory>

#include <tessaline/core/model/ICrewMemberIterator.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/IEquipmentIterator.h>
#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IProfileCenterlineIterator.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/core/model/IWeatherIterator.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

using QJSurveyTest = QJSurveyFixture;

// The end date, line number and file name are left to the callers, because a reading changes them
// even when it finds no record. Unset values have no single marker: texts are empty, dates and
// accuracies have their undefined constants, but the combined scale factor is 0.0.
void ExpectNothingRead(QJSurvey& survey) {
    EXPECT_EQ(survey.version(), "QJ06");
    EXPECT_EQ(survey.JobNumber(), "");
    EXPECT_EQ(survey.Title(), "");
    EXPECT_EQ(survey.FieldBook(), "");
    EXPECT_EQ(survey.SurveyDate(), UndefinedDate);
    EXPECT_EQ(survey.SurveyStartDate(), UndefinedDate);
    EXPECT_EQ(survey.CombinedScaleFactor(), 0.0);
    EXPECT_EQ(survey.VerticalAccuracy(), UndefinedValue);
    EXPECT_EQ(survey.HorizontalAccuracy(), UndefinedValue);
    EXPECT_EQ(survey.CrossSections()->Size(), 0);
    EXPECT_EQ(survey.ProfileCenterlines()->Size(), 0);
    EXPECT_EQ(survey.MiscShotPoints()->Size(), 0);
    EXPECT_EQ(survey.Areas()->Size(), 0);
    EXPECT_EQ(survey.VerticalControls()->Size(), 0);
    EXPECT_EQ(survey.Gages()->Size(), 0);
    EXPECT_EQ(survey.CrewMembers()->Size(), 0);
    EXPECT_EQ(survey.Equipment()->Size(), 0);
    EXPECT_EQ(survey.Weather()->Size(), 0);
    EXPECT_TRUE(survey.BaselinePoints()->empty());
    EXPECT_TRUE(survey.Errors()->IsEmpty());
}

TEST_F(QJSurveyTest, ANewSurveyHasReadNothing) {
    auto survey = QJSurvey::Create();
    ExpectNothingRead(*survey);
    // The end date is set only by a reading.
    EXPECT_EQ(survey->SurveyEndDate(), Date(0.0));
    EXPECT_EQ(survey->LineNumber(), 0);
    EXPECT_EQ(survey->Filename(), "");
}

TEST_F(QJSurveyTest, AFileWithoutRecordsStillEndsItsReading) {
    struct Case {
        const char* file;
        Long lines;
    };
    for (const Case& c : {Case{"empty.qj", 0}, Case{"comments-only.qj", 3}}) {
        SCOPED_TRACE(c.file);
        auto survey = OpenFixture(c.file);
        ExpectNothingRead(*survey);
        EXPECT_EQ(survey->SurveyEndDate(), UndefinedDate);
        EXPECT_EQ(survey->LineNumber(), c.lines);
        EXPECT_EQ(survey->Filename(), QJFixturePath(c.file));
    }
}

TEST_F(QJSurveyTest, AFileThatCannotBeOpenedRaisesAndQueuesNothing) {
    auto survey = QJSurvey::Create();
    // The failure reaches the caller as a raised error number; the queue is for problems found in
    // a file's content.
    EXPECT_EQ(ErrorNumberOf([&] { survey->OpenSurvey(QJFixturePath("missing.qj")); }), FileNotFound);
    EXPECT_TRUE(survey->Errors()->IsEmpty());
    // The name is kept although the open failed, so it has to be stored before the failure is
    // raised.
    EXPECT_EQ(survey->Filename(), QJFixturePath("missing.qj"));
}

TEST_F(QJSurveyTest, IsTheMonitorOfWhatItReads) {
    auto survey = OpenFixture("header-problems.qj");
    const Ref<IMonitor> monitor = survey;
    EXPECT_EQ(monitor->LineNumber(), 7);
    EXPECT_TRUE(monitor->errorQueue().Is(survey->Errors()));
    // The file's own findings go first, or Pop would return one of them instead of the message
    // appended below.
    DrainFindings(survey->Errors());
    monitor->put_LineNumber(57);
    // AppendError is given only a text: the line comes from the monitor's current line number,
    // here 57, and the file name from the survey.
    monitor->AppendError("a message of the caller's");
    const auto error = survey->Errors()->Pop();
    EXPECT_EQ(error->LineNumber(), 57);
    EXPECT_EQ(error->severity(), 1);
    EXPECT_EQ(error->Filename(), QJFixturePath("header-problems.qj"));
    EXPECT_EQ(error->Description(), "a message of the caller's");
}

TEST_F(QJSurveyTest, EveryRequestGivesANewIteratorOverTheSameObjects) {
    auto survey = OpenFixture("cross-sections.qj");
    auto first = survey->CrossSections();
    auto second = survey->CrossSections();
    EXPECT_FALSE(first.Is(second));
    // Each iterator keeps its own position, so the first GetNext of both gives the same first
    // section.
    EXPECT_TRUE(first->GetNext().Is(second->GetNext()));
    // The error queue, unlike the iterators, is one object for every request, so draining it
    // through one reference empties it for all holders.
    EXPECT_TRUE(survey->Errors().Is(survey->Errors()));
}

TEST_F(QJSurveyTest, WithoutCodesDatNoCodeIsCustom) {
    auto survey = OpenFixture("cross-sections.qj");
    // With no custom codes loaded, a lookup answers false or an empty text and raises nothing.
    EXPECT_FALSE(survey->HasCustomCode("MH"));
    EXPECT_EQ(survey->GetCustomCode("MH"), "");
}

// Cross sections and areas keep their reader only weakly.
TEST_F(QJSurveyTest, ReleasingTheSurveyReleasesWhatItRead) {
    std::weak_ptr<QJSurvey> released;
    std::weak_ptr<ICrossSection> section;
    {
        auto survey = OpenFixture("realistic/levee-survey.qj");
        section = survey->CrossSections()->GetNext().weak();
        released = survey.weak();
        // Without this check, a file that gave no section would leave the weak pointer empty from
        // the start and the test would pass without proving anything.
        ASSERT_FALSE(section.expired());
        ASSERT_EQ(survey->Areas()->Size(), 1);
    }
    // The block held the only strong reference to the survey; a strong reference back from a
    // section or an area would form a cycle and keep it alive here.
    EXPECT_TRUE(released.expired());
    EXPECT_TRUE(section.expired());
}

}  // namespace
}  // namespace tesl

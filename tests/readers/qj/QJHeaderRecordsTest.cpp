/*
 * Reads header, crew, equipment and weather records from fixture files and checks what the survey
 * holds afterwards. Each test opens one file and looks at the findings, the survey's values or
 * both; two tests share header.qj, one for the single values and one for which of several days,
 * books and pages counts. Crew, equipment and weather are read through iterators, with duplicates
 * reported and left out. Equipment and weather stay pending over several records, so the tests
 * also pin down when they are committed, including at the end of the file.
 */
#include <gtest/gtest.h>

#include <tessaline/core/model/ICrewMemberIterator.h>
#include <tessaline/core/model/IEquipmentIterator.h>
#include <tessaline/core/model/IWeatherIterator.h>
#include <tessaline/platform/automation/DateParts.h>
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

using QJHeaderRecords = QJSurveyFixture;

TEST_F(QJHeaderRecords, FillTheSurveysValues) {
    auto survey = OpenFixture("header.qj");
    EXPECT_EQ(DrainFindings(survey->Errors()), std::vector<Finding>{});
    EXPECT_EQ(survey->version(), "QJ09");
    EXPECT_EQ(survey->OriginalFileName(), "ORIGINAL.QJ");
    EXPECT_EQ(survey->HorizontalDatum(), "NAD83");
    EXPECT_EQ(survey->JobNumber(), "J-12");
    EXPECT_EQ(survey->Units(), "US Survey Feet");
    EXPECT_EQ(survey->Projection(), "1702");
    EXPECT_EQ(survey->Location(), "BAYOU DES ALLEMANDS");
    EXPECT_EQ(survey->Contractor(), "KORVA SURVEYING");
    EXPECT_EQ(survey->CombinedScaleFactor(), 0.99996);
    EXPECT_EQ(survey->ParishName(), "ST CHARLES");
    EXPECT_EQ(survey->QuadName(), "DES ALLEMANDS");
    EXPECT_EQ(survey->ContractNumber(), "C-2005-17");
    EXPECT_EQ(survey->HorizontalEpoch(), "1997.0");
    // The "+-" form gives the accuracy, any other text the class; each keeps the other.
    EXPECT_EQ(survey->VerticalAccuracy(), 0.05);
    EXPECT_EQ(survey->SurveyOrder(), "SECOND");
    EXPECT_EQ(survey->VerticalAccuracyClass(), "SECOND");
    EXPECT_EQ(survey->HorizontalAccuracy(), 0.02);
    EXPECT_EQ(survey->HorizontalAccuracyClass(), "B");
    // Title records are those whose code begins with 2, comments any other unknown code.
    EXPECT_EQ(survey->Title(), "FLOOD SURVEY OF 2005");
    EXPECT_EQ(survey->Comments(), "FIRST NOTE SECOND NOTE");
}

// The survey keeps the first values, B1, P7 and 3 May, while the weather recorded later carries
// the latest, B2, P8 and 4 May. Only the end date of the survey moves on with the working days.
TEST_F(QJHeaderRecords, TheFirstWorkingDayBookAndPageAreTheSurveysTheLatestStampWhatFollows) {
    auto survey = OpenFixture("header.qj");
    EXPECT_EQ(survey->FieldBook(), "B1");
    EXPECT_EQ(survey->PageNumber(), "P7");
    EXPECT_EQ(survey->SurveyDate(), DateSerial(2005, 5, 3));
    EXPECT_EQ(survey->SurveyStartDate(), DateSerial(2005, 5, 3));
    EXPECT_EQ(survey->SurveyEndDate(), DateSerial(2005, 5, 4));
    auto weather = survey->Weather()->GetNext();
    // Stops the test when there is no observation, before the null reference would be used below.
    ASSERT_TRUE(weather);
    EXPECT_EQ(weather->Temperature(), "70F");
    EXPECT_EQ(weather->FieldBook(), "B2");
    EXPECT_EQ(weather->PageNumber(), "P8");
    EXPECT_EQ(weather->TimeStamp(), DateSerial(2005, 5, 4));
}

// None of these problems ends the reading. The refused date does not take the place of the
// survey's first working day, so the date comes from a record that could be read.
TEST_F(QJHeaderRecords, InvalidValuesAreReportedAndLeaveTheirMarkers) {
    auto survey = OpenFixture("header-problems.qj");
    const std::vector<Finding> expected = {
        {1, 1, "Invalid File Format Version : QJ07"},
        {2, 1, "Invalid #H02 Record: Invalid Date Value : 13/45/2005"},
        {4, 1, "Invalid Numeric Value : x"},
        {5, 1, "Invalid Numeric Value : abc"},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    // A refused version is replaced by this marker text; the version as written, QJ07, appears
    // only in the finding.
    EXPECT_EQ(survey->version(), "INVALID_QJ_VERSION");
    EXPECT_EQ(survey->SurveyDate(), DateSerial(2005, 6, 1));
    EXPECT_EQ(survey->HorizontalAccuracy(), UndefinedValue);
    // The class stays empty too: text that failed as a number is not kept as a class instead.
    EXPECT_EQ(survey->HorizontalAccuracyClass(), "");
    EXPECT_EQ(survey->CombinedScaleFactor(), UndefinedValue);
    // An empty field book leaves the survey's for the next one to fill.
    EXPECT_EQ(survey->FieldBook(), "B3");
}

// Crew names are compared without regard to case: smith is a duplicate of SMITH, and the first
// entry stays. In the findings the second number is 0 where a duplicate is ignored or a record is
// not recognised, and 1 for the others.
TEST_F(QJHeaderRecords, CrewAndEquipment) {
    auto survey = OpenFixture("crew-equipment.qj");
    const std::vector<Finding> expected = {
        {3, 0, "Duplicate crew member ignored: smith"},
        {5, 1, "No Equipment initializer record (#E01) found"},
        {10, 0, "Unrecognized Equipment Record"},
        {11, 1, "Invalid survey code: #EAB"},
        {16, 0, "Duplicate equipment ignored"},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);

    std::vector<Text> crew;
    for (const auto& member : Items(survey->CrewMembers())) crew.push_back(member->Name() + "/" + member->Assignment());
    EXPECT_EQ(crew, (std::vector<Text>{"SMITH/Party Chief", "JONES/Instrument Man", "BROWN/Other"}));

    // Empty fields keep their slashes, so the rod, without serial number or model, reads
    // ROD///FIBERGLASS 25 FT.
    std::vector<Text> equipment;
    for (const auto& item : Items(survey->Equipment())) {
        equipment.push_back(item->Instrument() + "/" + item->SerialNumber() + "/" + item->Model() + "/" +
                            item->Description());
    }
    EXPECT_EQ(equipment, (std::vector<Text>{"LEVEL/SN-1/NA2/OLD", "ROD///FIBERGLASS 25 FT"}));
}

TEST_F(QJHeaderRecords, EquipmentPendingAtTheEndIsCommittedThere) {
    auto survey = OpenFixture("equipment-at-end.qj");
    EXPECT_EQ(DrainFindings(survey->Errors()), (std::vector<Finding>{{5, 0, "Duplicate equipment ignored"}}));
    EXPECT_EQ(survey->Equipment()->Size(), 1);
}

TEST_F(QJHeaderRecords, WeatherIsCommittedAtTheNextWorkingDayUnlessItHoldsNoText) {
    auto survey = OpenFixture("weather.qj");
    const std::vector<Finding> expected = {
        {7, 0, "Duplicate weather observation from line 6 ignored."},
        {8, 0, "Unrecognized Record"},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    auto weather = Items(survey->Weather());
    ASSERT_EQ(weather.size(), 2u);
    EXPECT_EQ(weather[0]->Temperature(), "70F");
    EXPECT_EQ(weather[0]->CloudConditions(), "Overcast");
    EXPECT_EQ(weather[0]->TimeStamp(), DateSerial(2005, 5, 3));
    // Begun by an unrecognised record on 5/4, it waited for a text and was stamped at the end.
    EXPECT_EQ(weather[1]->WindSpeed(), "5 mph");
    EXPECT_EQ(weather[1]->Temperature(), "");
    EXPECT_EQ(weather[1]->TimeStamp(), DateSerial(2005, 5, 5));
}

// The field book takes no part in the comparison, so the same weather noted in another book still
// counts as a duplicate. Here the message names no line, unlike the one for a commit at a working
// day.
TEST_F(QJHeaderRecords, WeatherAtTheEndEqualToAnEarlierOneIsADuplicateWhateverItsBook) {
    auto survey = OpenFixture("weather-at-end.qj");
    EXPECT_EQ(DrainFindings(survey->Errors()), (std::vector<Finding>{{5, 0, "Duplicate weather observation ignored"}}));
    EXPECT_EQ(survey->Weather()->Size(), 1);
}

}  // namespace
}  // namespace tesl

#include <gtest/gtest.h>

#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ICrossSectionIterator.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include "tests/readers/qj/QJFiles.h"

namespace tesl {
namespace {

using QJAreaRecords = QJSurveyFixture;

std::vector<Text> Tags(const Ref<IAreaRing>& ring) {
    std::vector<Text> tags;
    auto points = ring->SurveyPoints();
    while (auto point = points->GetNext()) tags.push_back(point->PointTag());
    return tags;
}

// An island before any hole, an island point outside its hole and a hole point outside the
// exterior ring: each is reported once, and the rest of its ring is skipped without joining
// any other ring.
TEST_F(QJAreaRecords, RingsThatDoNotLieInsideTheirParentAreDroppedWithTheirPoints) {
    auto survey = OpenFixture("areas.qj");
    const std::vector<Finding> expected = {
        {8, 1, "Invalid Survey Area Geometry: The island (#A03) is not inside a hole (#A02)"},
        {17, 1, "Invalid Survey Area Geometry: The island is not inside the hole: 11,20,20,1"},
        {20, 1, "Invalid Survey Area Geometry: The hole is not inside the external polygon: 13,50,50,1"},
        {24, 1, "Prior Survey Area external ring must have at least three points."},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    EXPECT_TRUE(services->DialogTexts().empty());

    auto areas = Items(survey->Areas());
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->AltName(), "POND");
    EXPECT_EQ(areas[0]->Description(), "OLD POND");
    const auto exterior = areas[0]->AreaRing();
    EXPECT_EQ(Tags(exterior), (std::vector<Text>{"1", "2", "3", "4"}));
    auto holes = Items(exterior->InternalRings());
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_EQ(Tags(holes[0]), (std::vector<Text>{"6", "7", "8", "9"}));
    EXPECT_EQ(holes[0]->InternalRings()->Size(), 0);
}

TEST_F(QJAreaRecords, WithoutAHorizontalAccuracyAndWithAThinHole) {
    auto survey = OpenFixture("area-thin-hole.qj");
    const std::vector<Finding> expected = {
        {1, 0,
         "Survey Area Features (#A01, #A02, #A03) specified without Horizontal Accuray Record (#H17). Last point "
         "will be included in polygon rendering and may result in incorrect topology."},
        {9, 1, "Prior Survey Area internal rings should have at least three points."},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    auto areas = Items(survey->Areas());
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->AreaRing()->InternalRings()->Size(), 2);
}

// A hole record with no open area is refused at its line, after the feature open before it is
// closed as a declaration closes it; the records after it are read as usual.
TEST_F(QJAreaRecords, AHoleWithNoOpenAreaIsRefused) {
    auto survey = OpenFixture("area-without-open.qj");
    const std::vector<Finding> expected = {
        {7, 1, "Prior Cross-section must have at least two points."},
        {7, 1, "#A02 (hole) needs an open survey area: no #A01 before it"},
    };
    EXPECT_EQ(DrainFindings(survey->Errors()), expected);
    EXPECT_TRUE(services->DialogTexts().empty());
    EXPECT_EQ(survey->LineNumber(), 11);
    EXPECT_EQ(survey->JobNumber(), "READ ON");
    EXPECT_EQ(survey->SurveyEndDate(), survey->SurveyDate());
    std::vector<Text> sections;
    for (const auto& section : Items(survey->CrossSections())) sections.push_back(section->AltName());
    EXPECT_EQ(sections, (std::vector<Text>{"A", "C"}));
}

}  // namespace
}  // namespace tesl

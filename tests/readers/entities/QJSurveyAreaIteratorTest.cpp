/*
 * Checks that the survey area iterator skips areas without exterior points, and that its errors
 * end up as reported dialog texts and an empty result instead of reaching the caller. The fixture
 * records those texts, so a test can check both the answer and the report.
 */
#include <tessaline/readers/entities/QJSurveyAreaIterator.h>

#include <gtest/gtest.h>

#include <vector>

#include <tessaline/readers/entities/QJSurveyArea.h>
#include "tests/core/errors/RecordingFixture.h"
#include "tests/readers/entities/AreaDialog.h"

namespace tesl {
namespace {

// The points lie on the curve y = x * x, so three of them are not in one line. A count of 0 gives
// an area whose exterior ring is empty.
Ref<QJSurveyArea> AreaWithPoints(int count) {
    auto area = QJSurveyArea::Create();
    for (int i = 0; i < count; ++i) {
        auto point = QJSurveyPoint::Create();
        point->Initialize("1", i, i * i, 0, 0, "", "", 0, 0);
        area->AddExteriorPoint(point);
    }
    return area;
}

using QJSurveyAreaIteratorTest = RecordingFixture;

TEST_F(QJSurveyAreaIteratorTest, LeavesOutAreasWhoseExteriorRingHasNoPoint) {
    std::vector<Ref<ISurveyArea>> areas{AreaWithPoints(0), AreaWithPoints(1), AreaWithPoints(0), AreaWithPoints(3)};
    auto it = QJSurveyAreaIterator::Create();
    it->InitAreas(areas);
    areas.push_back(AreaWithPoints(3));

    ASSERT_EQ(it->Size(), 2);
    EXPECT_TRUE(it->GetNext().Is(areas[1]));
    EXPECT_TRUE(it->GetNext().Is(areas[3]));
    EXPECT_TRUE(it->GetNext().IsNothing());
    EXPECT_TRUE(it->GetItem(0).Is(areas[1]));
    // Leaving out an empty area is normal and reports nothing.
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(QJSurveyAreaIteratorTest, IndexOutOfRangeIsReportedAndGivesNoObject) {
    auto it = QJSurveyAreaIterator::Create();
    it->InitAreas({AreaWithPoints(1)});
    // With one area only position 0 exists. Both bad calls return normally with nothing, and each
    // adds one dialog text.
    EXPECT_TRUE(it->GetItem(1).IsNothing());
    EXPECT_TRUE(it->GetItem(-1).IsNothing());

    ASSERT_EQ(services->DialogTexts().size(), 2u);
    EXPECT_EQ(services->DialogTexts()[0],
              TopLevelReport("ISurveyAreaIterator_GetItem QJSurveyAreaIterator ", "9", "Subscript out of range"));
}

TEST_F(QJSurveyAreaIteratorTest, NoAreaInTheListIsReportedAndTheFillLeavesTheIteratorAsItWas) {
    auto it = QJSurveyAreaIterator::Create();
    it->InitAreas({AreaWithPoints(1), nullptr});
    // The valid area stood before the empty reference, yet it is not listed either: the fill takes
    // effect as a whole or not at all.
    EXPECT_EQ(it->Size(), 0);
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_EQ(services->DialogTexts()[0], TopLevelReport("InitAreas QJSurveyAreaIterator ", "91",
                                                         "Object variable or With block variable not set"));
}

}  // namespace
}  // namespace tesl

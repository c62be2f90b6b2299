/*
 * Tests an area ring: its points, its containment test and its stack of interior rings. Points are
 * stored as clones, while interior rings are kept as the very objects passed in. A point iterator
 * shows points added to the ring after it was handed out. Misuse raises nothing to the caller; it
 * is reported in a dialog, which is why the tests of normal use also check that no dialog
 * appeared.
 */
#include <tessaline/readers/entities/QJAreaRing.h>

#include <gtest/gtest.h>

#include <utility>

#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include "tests/core/errors/RecordingFixture.h"
#include "tests/readers/entities/AreaDialog.h"

namespace tesl {
namespace {

// Z is left undefined, which a ring accepts; only X and Y matter to these tests.
Ref<QJSurveyPoint> RingPointAt(const Text& tag, Double x, Double y) {
    auto point = QJSurveyPoint::Create();
    point->Initialize(tag, x, y, UndefinedValue, 0.0, "", "", UndefinedValue, UndefinedValue);
    return point;
}

using QJAreaRingTest = RecordingFixture;

TEST_F(QJAreaRingTest, SurveyPointsListsClonesInOrderAndShowsLaterAdditions) {
    auto ring = QJAreaRing::Create();
    auto first = RingPointAt("A", 0, 0);
    ring->AddSurveyPoint(first);
    auto points = ring->SurveyPoints();
    // Added after the iterator was taken and still counted by it, unlike the lists a cross-section
    // hands out.
    ring->AddSurveyPoint(RingPointAt("B", 1, 0));

    ASSERT_EQ(points->Size(), 2);
    auto a = points->GetNext();
    EXPECT_EQ(a->PointTag(), "A");
    EXPECT_FALSE(a.Is(first));
    EXPECT_EQ(points->GetNext()->PointTag(), "B");
}

TEST_F(QJAreaRingTest, PointIteratorOutlivesItsRing) {
    Ref<ISurveyPointIterator> points;
    {
        // The ring goes out of scope at the closing brace, so the iterator itself must keep the
        // points alive.
        auto ring = QJAreaRing::Create();
        ring->AddSurveyPoint(RingPointAt("A", 0, 0));
        points = ring->SurveyPoints();
    }
    ASSERT_EQ(points->Size(), 1);
    EXPECT_EQ(points->GetNext()->PointTag(), "A");
}

// Each question takes the points as they stand, those added since the last question too.
TEST_F(QJAreaRingTest, ContainsTakesThePointsAsTheyStandNow) {
    auto ring = QJAreaRing::Create();
    // A ring without points contains nothing, and asking is not an error.
    EXPECT_FALSE(ring->Contains(2, 8));
    // The three points form a triangle below the diagonal y = x, so (2, 8) lies outside and (8, 2)
    // inside. The corner (0, 10) added later completes the square and takes in (2, 8), while (12,
    // 8) stays out because its x is beyond 10. The first question must therefore not fix the
    // outline for the later ones.
    for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}}) ring->AddSurveyPoint(RingPointAt("", x, y));
    EXPECT_FALSE(ring->Contains(2, 8));
    EXPECT_TRUE(ring->Contains(8, 2));
    ring->AddSurveyPoint(RingPointAt("", 0, 10));
    EXPECT_TRUE(ring->Contains(2, 8));
    EXPECT_FALSE(ring->Contains(12, 8));
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(QJAreaRingTest, LastInteriorRingAddedIsCurrentAndRemovingItRestoresTheOneBefore) {
    auto ring = QJAreaRing::Create();
    auto first = QJAreaRing::Create();
    auto second = QJAreaRing::Create();
    EXPECT_FALSE(ring->HasCurrentInteriorRing());
    ring->AddInteriorRing(first);
    ring->AddInteriorRing(second);
    // The newest ring is the current one, as on a stack.
    EXPECT_TRUE(ring->GetCurrentInteriorRing().Is(second));

    ring->RemoveCurrentInteriorRing();
    EXPECT_TRUE(ring->GetCurrentInteriorRing().Is(first));
    auto interior = ring->InternalRings();
    ASSERT_EQ(interior->Size(), 1);
    // The ring removed was the second, so the remaining entry must be the first ring itself and
    // not a copy.
    EXPECT_TRUE(interior->GetItem(0).Is(first));

    ring->RemoveCurrentInteriorRing();
    EXPECT_FALSE(ring->HasCurrentInteriorRing());
    EXPECT_EQ(ring->InternalRings()->Size(), 0);
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(QJAreaRingTest, NoCurrentInteriorRingIsReportedAndGivesNoObject) {
    auto ring = QJAreaRing::Create();
    // Both calls find no interior ring. Each makes its own report, in the order of the calls, and
    // the get also returns an empty reference.
    EXPECT_TRUE(ring->GetCurrentInteriorRing().IsNothing());
    ring->RemoveCurrentInteriorRing();

    ASSERT_EQ(services->DialogTexts().size(), 2u);
    EXPECT_EQ(services->DialogTexts()[0],
              TopLevelReport("GetCurrentInteriorRing QJAreaRing ", "9", "Subscript out of range"));
    EXPECT_EQ(services->DialogTexts()[1],
              TopLevelReport("RemoveCurrentInteriorRing QJAreaRing ", "9", "Subscript out of range"));
}

TEST_F(QJAreaRingTest, AddingNoPointIsReported) {
    auto ring = QJAreaRing::Create();
    // A missing point is reported and not stored, so the count stays at zero.
    ring->AddSurveyPoint(nullptr);
    EXPECT_EQ(ring->SurveyPoints()->Size(), 0);
    ASSERT_EQ(services->DialogTexts().size(), 1u);
    EXPECT_EQ(services->DialogTexts()[0], TopLevelReport("AddSurveyPoint QJAreaRing ", "91",
                                                         "Object variable or With block variable not set"));
}

}  // namespace
}  // namespace tesl

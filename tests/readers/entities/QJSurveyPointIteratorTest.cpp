/*
 * Checks the survey point iterator in its two ways of being filled. InitPoints walks the owner's
 * shared list, so later additions show up. InitPointsSorted projects the points onto a line,
 * writes station and lateral offset into the point objects themselves, and lists them by station.
 * Because the points are shared and not copied, a later sort along another line changes what an
 * earlier iterator hands out.
 */
#include <tessaline/readers/entities/QJSurveyPointIterator.h>

#include <gtest/gtest.h>

#include <vector>

#include <tessaline/readers/entities/QJSurveyPoint.h>
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

using List = QJSurveyPointIterator::List;

// Station and lateral offset start undefined, so values found later must come from the sort.
Ref<QJSurveyPoint> IteratedPointAt(const Text& tag, Double x, Double y) {
    auto point = QJSurveyPoint::Create();
    point->Initialize(tag, x, y, 0.0, 0.0, "", "", UndefinedValue, UndefinedValue);
    return point;
}

std::vector<Text> IteratedTagsInOrder(const Ref<ISurveyPointIterator>& it) {
    std::vector<Text> tags;
    // Moves the cursor back to the start, so the whole list is read wherever earlier calls left
    // it.
    it->Initialize();
    while (auto point = it->GetNext()) tags.push_back(point->PointTag());
    return tags;
}

// Any point that is not the common one.
class ForeignPoint final : public ISurveyPoint {
public:
    // The values returned do not matter. What counts is that this class is not QJSurveyPoint, the
    // type the sort writes its results to.
    Double X() override { return 1.0; }
    Double Y() override { return 1.0; }
    Double Z() override { return 0.0; }
    Text Code() override { return {}; }
    Text CodeDescription() override { return {}; }
    Long Id() override { return 1; }
    Double VerticalAdjustment() override { return 0.0; }
    Double Station() override { return 0.0; }
    Text PointTag() override { return {}; }
    Double LateralOffset() override { return 0.0; }
    Double BaselineOffset() override { return 0.0; }
};

TEST(QJSurveyPointIterator, UnfilledIsEmpty) {
    auto it = QJSurveyPointIterator::Create();
    EXPECT_EQ(it->Size(), 0);
    EXPECT_TRUE(it->GetNext().IsNothing());
    it->Initialize();
    EXPECT_TRUE(it->GetNext().IsNothing());

    // A missing list is treated as an empty one.
    it->InitPoints(nullptr);
    EXPECT_EQ(it->Size(), 0);
}

TEST(QJSurveyPointIterator, InitPointsWalksTheOwnersListItself) {
    auto list = std::make_shared<List>(List{IteratedPointAt("A", 0, 0)});
    auto it = QJSurveyPointIterator::Create();
    it->InitPoints(list);
    // Steps past the only point, so that the cursor stands at the end when the list grows. The
    // next call must then find the new point.
    it->GetNext();

    list->push_back(IteratedPointAt("B", 1, 1));
    EXPECT_EQ(it->Size(), 2);
    EXPECT_TRUE(it->GetNext().Is(list->at(1)));
    EXPECT_TRUE(it->GetItem(0).Is(list->at(0)));
}

TEST(QJSurveyPointIterator, SortedProjectionSetsStationAndUnsignedLateralOffset) {
    struct Case {
        const char* tag;
        Double x, y;
        Double station, lateral;
    };
    // Along (0,0) to (10,0), and along (0,0) to (3,4) for a line that is not axis-aligned.
    const Case alongX[] = {{"A", 5, 3, 5, 3}, {"B", -2, 1, -2, 1}, {"C", 12, -4, 12, 4}};
    // The line has length 5 and direction (0.6, 0.8). For E at (-4, 3) the station is -2.4 + 2.4 =
    // 0 and the distance from the line is 5; F at (6, 8) gives 3.6 + 6.4 = 10 and lies on the
    // line. In the set along x, B shows that a point before the start has a negative station, and
    // C that a point on the other side keeps a positive offset.
    const Case diagonal[] = {{"D", 3, 4, 5, 0}, {"E", -4, 3, 0, 5}, {"F", 6, 8, 10, 0}};
    struct Line {
        const char* name;
        Double stopX, stopY;
        const Case* cases;
        std::vector<Text> order;
    };
    const Line lines[] = {{"along x", 10, 0, alongX, {"B", "A", "C"}}, {"diagonal", 3, 4, diagonal, {"E", "D", "F"}}};
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        List points;
        for (int i = 0; i < 3; ++i) points.push_back(IteratedPointAt(line.cases[i].tag, line.cases[i].x, line.cases[i].y));
        auto it = QJSurveyPointIterator::Create();
        it->InitPointsSorted(points, 0, 0, line.stopX, line.stopY);

        EXPECT_EQ(IteratedTagsInOrder(it), line.order);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(line.cases[i].tag);
            // The sort orders the iterator's list and not the caller's, so points[i] still belongs
            // to cases[i].
            EXPECT_EQ(points[i]->Station(), line.cases[i].station);
            EXPECT_EQ(points[i]->LateralOffset(), line.cases[i].lateral);
        }
    }
}

TEST(QJSurveyPointIterator, LateralOffsetIsRoundedAndStationIsNot) {
    List points{IteratedPointAt("A", 1.23456789, 1.23449), IteratedPointAt("B", 2, 1.2346)};
    // The iterator is discarded at once, as the results remain in the points.
    QJSurveyPointIterator::Create()->InitPointsSorted(points, 0, 0, 10, 0);

    // Rounded to three decimals: 1.23449 goes down to 1.234 and 1.2346 up to 1.235.
    EXPECT_EQ(points[0]->LateralOffset(), 1.234);
    EXPECT_EQ(points[1]->LateralOffset(), 1.235);
    EXPECT_NEAR(points[0]->Station(), 1.23456789, 1e-12);
    // Rounding the station in the same way would have given 1.235.
    EXPECT_NE(points[0]->Station(), 1.235);
}

TEST(QJSurveyPointIterator, HandsOutTheSamePointObjectsAndRewritesThemOnEverySort) {
    auto point = IteratedPointAt("A", 5, 3);
    List points{point};
    auto it = QJSurveyPointIterator::Create();
    it->InitPointsSorted(points, 0, 0, 10, 0);
    EXPECT_TRUE(it->GetItem(0).Is(point));

    // The new line runs along y, so the point at (5, 3) now has station 3 and offset 5, the
    // reverse of the first sort. The first iterator holds this same object and so sees the new
    // values too.
    QJSurveyPointIterator::Create()->InitPointsSorted(points, 0, 0, 0, 10);
    EXPECT_EQ(point->Station(), 3.0);
    EXPECT_EQ(point->LateralOffset(), 5.0);
}

// Records sorted from position 1: two equal keys keep their order (from position 0 they
// would swap), and with three the first partition step swaps the last two.
TEST(QJSurveyPointIterator, EqualStationsComeOutInTheKeySortsOrder) {
    struct Case {
        std::vector<Text> tags;
        std::vector<Text> order;
    };
    // With three equal keys the last two come out exchanged, so code that uses the order must not
    // expect ties to keep their input order.
    const Case cases[] = {{{"A", "B"}, {"A", "B"}}, {{"A", "B", "C"}, {"A", "C", "B"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tags.size());
        List points;
        // Every point is placed at (5, 1), so all stations are 5 and only the sort decides the
        // order.
        for (const Text& tag : c.tags) points.push_back(IteratedPointAt(tag, 5, 1));
        auto it = QJSurveyPointIterator::Create();
        it->InitPointsSorted(points, 0, 0, 10, 0);
        EXPECT_EQ(IteratedTagsInOrder(it), c.order);
    }
}

TEST(QJSurveyPointIterator, SortedProjectionRaisesOnWhatItIsNeverGiven) {
    auto it = QJSurveyPointIterator::Create();
    // Sorting an empty list raises, whereas InitPoints accepts a missing one.
    EXPECT_EQ(ErrorNumberOf([&] { it->InitPointsSorted({}, 0, 0, 10, 0); }), SubscriptOutOfRange);
    // Start and stop are the same point, so the line has neither length nor direction to project
    // onto.
    EXPECT_EQ(ErrorNumberOf([&] { it->InitPointsSorted({IteratedPointAt("A", 1, 1)}, 2, 2, 2, 2); }), Overflow);
    // The point implements the interface, but the station and offset can only be stored in a
    // QJSurveyPoint.
    EXPECT_EQ(ErrorNumberOf([&] { it->InitPointsSorted({MakeRef<ForeignPoint>()}, 0, 0, 10, 0); }), TypeMismatch);
}

}  // namespace
}  // namespace tesl

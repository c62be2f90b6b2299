/*
 * Tests how a cross-section stores points, measures them along its range line and reports bad
 * input. Points are cloned on entry, and a request returns them sorted by station, with station
 * and lateral offset filled in. Later changes to the line or the points lead to new stations and a
 * new order, but a list already handed out keeps its length and order. Initialize reports a line
 * without length through the monitor, which the section does not own. Water surface values come
 * from a gage until one is set directly.
 */
#include <tessaline/readers/entities/QJCrossSection.h>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/ReaderMonitor.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/platform/automation/DateParts.h>
#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/readers/entities/WaterSurfaceGage.h"

namespace tesl {
namespace {

const char* const kNoLength = "Cross-section range line end points must have different coordinates";

// Station and offsets start undefined, so any value seen later was written by the section. Z has a
// defined default because a point with an undefined Z would be skipped.
Ref<QJSurveyPoint> SectionPointAt(const Text& tag, Double x, Double y, Double z = 10.0) {
    auto point = QJSurveyPoint::Create();
    point->Initialize(tag, x, y, z, 0.0, "GR", "", UndefinedValue, UndefinedValue);
    return point;
}

// Walks the iterator to its end. A caller that wants to use GetNext on it afterwards must call
// Initialize first; GetItem works regardless.
std::vector<Text> SectionTagsInOrder(const Ref<ISurveyPointIterator>& it) {
    std::vector<Text> tags;
    while (auto point = it->GetNext()) tags.push_back(point->PointTag());
    return tags;
}

class QJCrossSectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A line number other than a default, so that the error test can tell that the report took
        // it from the monitor.
        monitor->put_LineNumber(57);
        section->put_monitor(monitor.weak());
    }

    // The queue is declared before the monitor because members are initialized in this order and
    // the monitor is created from the queue.
    Ref<GenericSurveyErrorQueue> queue = GenericSurveyErrorQueue::Create();
    Ref<ReaderMonitor> monitor = ReaderMonitor::Create("reach.qj", queue);
    Ref<QJCrossSection> section = QJCrossSection::Create();
    const Date surveyDay = DateSerial(2004, 5, 31);
};

TEST_F(QJCrossSectionTest, NewSectionHoldsItsStartingValues) {
    // Coordinates and station start at plain zero, whereas values that have to be measured or
    // supplied start as undefined.
    EXPECT_EQ(section->StartX(), 0.0);
    EXPECT_EQ(section->StopY(), 0.0);
    EXPECT_EQ(section->Station(), 0.0);
    EXPECT_EQ(section->SurveyDate(), UndefinedDate);
    EXPECT_EQ(section->GridAzimuth(), UndefinedValue);
    EXPECT_EQ(section->BaselineIntersectX(), UndefinedValue);
    EXPECT_EQ(section->BaselineIntersectY(), UndefinedValue);
    EXPECT_TRUE(section->Benchmark().IsNothing());
    EXPECT_EQ(section->Points()->Size(), 0);
}

// Stations are worked out when the line or the points have changed since they were last
// written; in between, every request shows the same points with the same values.
TEST_F(QJCrossSectionTest, PointsComeSortedAlongTheRangeLineAndAreStationedAfterEveryChange) {
    // The line runs along the x axis, so a station is simply the point's x. B at (-5, -1) gets
    // station -5, before the start of the line, and offset 1, since the right-hand side of the
    // line counts as positive.
    section->Initialize(0, 0, 100, 0, surveyDay, 1250, "XS-3");
    section->AddPoint(SectionPointAt("A", 30, 2));
    section->AddPoint(SectionPointAt("B", -5, -1));
    section->AddPoint(SectionPointAt("C", 12, 0));

    auto points = section->Points();
    EXPECT_EQ(SectionTagsInOrder(points), (std::vector<Text>{"B", "C", "A"}));
    // This reference to B is kept through the whole test; the later checks read new stations from
    // the same object.
    auto first = points->GetItem(0);
    EXPECT_EQ(first->Station(), -5.0);
    EXPECT_EQ(first->LateralOffset(), 1.0);

    EXPECT_EQ(section->ShownPointCount(), 3u);
    auto again = section->Points();
    EXPECT_EQ(SectionTagsInOrder(again), (std::vector<Text>{"B", "C", "A"}));
    // The second list holds the same point objects, so a request does not clone the points again.
    EXPECT_TRUE(again->GetItem(0).Is(first));
    EXPECT_EQ(first->Station(), -5.0);

    // The reversed line starts at x = 100, so B at -5 now has station 105, C 88 and A 70, which
    // turns the order round. B's station is checked before any new list is requested, so asking
    // for the count must be enough to bring it up to date.
    section->Initialize(100, 0, 0, 0, surveyDay, 1250, "XS-3");
    EXPECT_EQ(section->ShownPointCount(), 3u);
    EXPECT_EQ(first->Station(), 105.0);
    EXPECT_EQ(SectionTagsInOrder(section->Points()), (std::vector<Text>{"A", "C", "B"}));

    // At x = 101 this point lies one unit before the start, at station -1, and so comes first.
    section->AddPoint(SectionPointAt("D", 101, 0));
    EXPECT_EQ(SectionTagsInOrder(section->Points()), (std::vector<Text>{"D", "A", "C", "B"}));
    EXPECT_EQ(first->Station(), 105.0);
}

// Points already in order along the line are handed out as the section keeps them; a point
// added later must not show in a list handed out before.
TEST_F(QJCrossSectionTest, AListHandedOutStaysAsItWasWhenPointsAreAdded) {
    section->Initialize(0, 0, 100, 0, surveyDay, 0, "XS-4");
    section->AddPoint(SectionPointAt("A", 10, 0));
    section->AddPoint(SectionPointAt("B", 20, 0));
    // A and B were added in order, so no sorting was needed for this list. C would show at its end
    // and D, at station 5, at its front if it shared storage with the section.
    auto held = section->Points();
    section->AddPoint(SectionPointAt("C", 30, 0));
    section->AddPoint(SectionPointAt("D", 5, 0));
    EXPECT_EQ(SectionTagsInOrder(held), (std::vector<Text>{"A", "B"}));
    EXPECT_EQ(SectionTagsInOrder(section->Points()), (std::vector<Text>{"D", "A", "B", "C"}));
}

// The points of a section as they come, with the station and offset each was given.
struct ShownPoint {
    Text tag;
    Double station;
    Double lateralOffset;
    // The comparison is exact, without a tolerance: a kept station must equal a freshly computed
    // one to the last bit.
    bool operator==(const ShownPoint&) const = default;
};

// Copies the values at once, because the points are shared objects whose stations the section
// rewrites when the line changes.
std::vector<ShownPoint> Shown(const Ref<ISurveyPointIterator>& it) {
    std::vector<ShownPoint> shown;
    while (auto point = it->GetNext()) shown.push_back({point->PointTag(), point->Station(), point->LateralOffset()});
    return shown;
}

// A section keeps its order between requests; after new points or a new range line it must
// show what a section given the same line and points sorts anew, equal stations included.
TEST_F(QJCrossSectionTest, KeptOrderMatchesAFreshSortAfterEveryChange) {
    struct Line {
        Double startX, startY, stopX, stopY;
    };
    // The fixed seed gives the same steps in every run, so the step number in a failure message
    // can be reproduced.
    std::mt19937 random(31);
    // The remainder 0 to 8 becomes a whole number from -4 to 4. On so small a grid many points
    // share a station, which is what puts the order of ties to the test. The cast to int comes
    // before the subtraction because the generator's result is unsigned.
    const auto coordinate = [&] { return Double(static_cast<int>(random() % 9) - 4); };
    Line line{0, 0, 10, 0};
    std::vector<Ref<QJSurveyPoint>> given;
    section->Initialize(line.startX, line.startY, line.stopX, line.stopY, surveyDay, 0, "");
    Ref<ISurveyPointIterator> previous;
    for (int step = 0; step < 400; ++step) {
        // Of the six values, 0 adds a point, 1 moves the line and the other four compare. Several
        // changes can therefore pile up before a request, and requests can also follow each other
        // without a change.
        const unsigned action = random() % 6;
        if (action == 0) {
            // The list keeps the points in the order they were added, so the fresh section below
            // receives them in that order too and can settle ties the same way.
            given.push_back(SectionPointAt("P" + std::to_string(given.size()), coordinate(), coordinate()));
            section->AddPoint(given.back());
        } else if (action == 1) {
            // Draws again while both ends coincide, since points on a line without length are not
            // measured. The braces fix the order of the four draws from left to right, which keeps
            // the sequence repeatable.
            do line = {coordinate(), coordinate(), coordinate(), coordinate()};
            while (line.startX == line.stopX && line.startY == line.stopY);
            section->Initialize(line.startX, line.startY, line.stopX, line.stopY, surveyDay, 0, "");
        } else {
            // The reference section gets the final line first and is asked once, so nothing in it
            // is left over from earlier steps.
            auto fresh = QJCrossSection::Create();
            fresh->put_monitor(monitor.weak());
            fresh->Initialize(line.startX, line.startY, line.stopX, line.stopY, surveyDay, 0, "");
            for (const auto& point : given) fresh->AddPoint(point);
            const std::vector<ShownPoint> expected = Shown(fresh->Points());

            const auto points = section->Points();
            ASSERT_EQ(Shown(points), expected) << "step " << step;
            // Every request must give an iterator of its own, with its own position. Keeping the
            // last one in previous also ensures that its address cannot be used again for the new
            // one.
            EXPECT_FALSE(points.Is(previous));
            previous = points;
        }
    }
}

TEST_F(QJCrossSectionTest, OverflowInTheProjectionRaisesOnEveryRequest) {
    // The line is 1e10 long and B lies at 1e300, so their product would be 1e310, beyond the
    // largest Double of about 1.8e308.
    section->Initialize(0, 0, 1e10, 0, surveyDay, 0, "");
    section->AddPoint(SectionPointAt("A", 5, 0));
    section->AddPoint(SectionPointAt("B", 1e300, 0));
    // The second request shows that a failed attempt does not leave the section marked as up to
    // date; otherwise it would return points with unfinished stations.
    for (int request = 0; request < 2; ++request) {
        EXPECT_EQ(ErrorNumberOf([&] { section->Points(); }), Overflow) << "request " << request;
    }
}

TEST_F(QJCrossSectionTest, StoresClonesAndSkipsPointsMissingAValue) {
    struct Case {
        const char* name;
        const char* tag;
        Double x, y, z, adjustment;
        bool stored;
    };
    // The adjusted Z is what counts: 0 with an undefined adjustment is skipped, while an undefined
    // Z adjusted by 1 is stored. A tag that is not a number does no harm, but the tag "9999999"
    // makes the Id undefined and the point is skipped.
    const Case cases[] = {
        {"undefined X", "1", UndefinedValue, 5, 10, 0, false},
        {"undefined Y", "1", 5, UndefinedValue, 10, 0, false},
        {"undefined Z", "1", 5, 5, UndefinedValue, 0, false},
        {"Z undefined once adjusted", "1", 5, 5, 0, UndefinedValue, false},
        {"undefined Id", "9999999", 5, 5, 10, 0, false},
        {"X just above the marker", "1", 0.00011, 5, 10, 0, true},
        {"Z the marker before adjustment", "1", 5, 5, UndefinedValue, 1, true},
        {"text id", "PT1", 5, 5, 10, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto crossSection = QJCrossSection::Create();
        crossSection->put_monitor(monitor.weak());
        crossSection->Initialize(0, 0, 10, 10, surveyDay, 0, "");
        auto given = QJSurveyPoint::Create();
        given->Initialize(c.tag, c.x, c.y, c.z, c.adjustment, "", "", 0, 0);
        crossSection->AddPoint(given);
        // A section with a single point shows none. This second, valid point makes the outcome
        // visible: size 2 if the given point was stored, 0 if it was skipped.
        crossSection->AddPoint(SectionPointAt("other", 1, 1));

        auto points = crossSection->Points();
        ASSERT_EQ(points->Size(), c.stored ? 2 : 0);
        while (auto point = points->GetNext()) EXPECT_FALSE(point.Is(given));
    }
}

// Nothing can be measured along a range line without length: the section is reported once and
// keeps its points in the order they came, with no station, offset or azimuth.
TEST_F(QJCrossSectionTest, RangeLineWithoutLengthIsReportedAndKeepsItsPointsUnmeasured) {
    // Two points arrive before the line is set and one after it, so both orders of calls are
    // covered.
    section->AddPoint(SectionPointAt("B", 100, 202));
    section->AddPoint(SectionPointAt("A", 100, 201));
    section->Initialize(100, 200, 100, 200, surveyDay, 0, "");
    section->AddPoint(SectionPointAt("C", 90, 200));

    ASSERT_FALSE(queue->IsEmpty());
    // Takes the one report off the queue. The check after the loop then shows that neither the
    // later AddPoint nor the repeated requests added another.
    auto error = queue->Pop();
    EXPECT_EQ(error->Description(), kNoLength);
    EXPECT_EQ(error->LineNumber(), 57);
    EXPECT_EQ(error->Filename(), "reach.qj");
    EXPECT_EQ(error->severity(), 1);
    EXPECT_EQ(section->GridAzimuth(), UndefinedValue);
    for (int request = 0; request < 2; ++request) {
        SCOPED_TRACE(request);
        auto points = section->Points();
        ASSERT_EQ(points->Size(), 3);
        EXPECT_EQ(SectionTagsInOrder(points), (std::vector<Text>{"B", "A", "C"}));
        // SectionTagsInOrder has used up the iterator; without this rewind the loop below would
        // check no point at all.
        points->Initialize();
        while (auto point = points->GetNext()) {
            EXPECT_EQ(point->Station(), UndefinedValue);
            EXPECT_EQ(point->LateralOffset(), UndefinedValue);
            EXPECT_EQ(point->BaselineOffset(), UndefinedValue);
        }
    }
    EXPECT_TRUE(queue->IsEmpty());

    // Given a length again, the same points are measured along it.
    section->Initialize(100, 200, 100, 300, surveyDay, 0, "");
    // The line now runs due north from (100, 200), so stations are y - 200: C at 0, A at 1 and B
    // at 2. The points kept unmeasured were not lost or spoiled by the bad line.
    auto points = section->Points();
    EXPECT_EQ(SectionTagsInOrder(points), (std::vector<Text>{"C", "A", "B"}));
    EXPECT_EQ(points->GetItem(1)->Station(), 1);
    EXPECT_EQ(section->GridAzimuth(), 0.0);
}

TEST_F(QJCrossSectionTest, OnePointShowsNoPoints) {
    section->Initialize(0, 0, 10, 0, surveyDay, 0, "");
    section->AddPoint(SectionPointAt("A", 5, 0));
    // A single point is not shown, yet this is no error, so the queue stays empty.
    EXPECT_EQ(section->Points()->Size(), 0);
    EXPECT_TRUE(queue->IsEmpty());
}

TEST_F(QJCrossSectionTest, GridAzimuthIsRoundedToThreeDecimals) {
    struct Case {
        Double stopX, stopY;
        Double azimuth;
    };
    // Angles are in degrees, clockwise from north: (10, 10) gives 45, due west 270. For (20, 10)
    // the angle is atan(20 / 10) = 63.4349..., rounded to 63.435.
    const Case cases[] = {{10, 10, 45}, {-10, 0, 270}, {0, -10, 0}, {20, 10, 63.435}, {-10, -10, 225}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to (" << c.stopX << ", " << c.stopY << ")");
        // The same section takes each line in turn, so the azimuth must follow every new
        // Initialize.
        section->Initialize(0, 0, c.stopX, c.stopY, surveyDay, 0, "");
        EXPECT_EQ(section->GridAzimuth(), c.azimuth);
        EXPECT_EQ(section->GeodeticAzimuth(), UndefinedValue);
    }
}

TEST_F(QJCrossSectionTest, GageSuppliesTheWaterSurfaceUntilOneIsGivenExplicitly) {
    // Gage time, survey day and set time fall on three different days, so each check shows which
    // source the time came from.
    const Date gageTime = DateSerial(2004, 5, 30);
    const Date setTime = CombineDateTime(DateSerial(2004, 6, 1), TimeSerial(14, 30, 0));
    auto gage = MakeRef<WaterSurfaceGage>(4.5, gageTime);

    // Setting a value directly detaches the gage, so each variant starts from a new section.
    auto fresh = [&] {
        auto crossSection = QJCrossSection::Create();
        crossSection->put_monitor(monitor.weak());
        crossSection->Initialize(0, 0, 10, 0, surveyDay, 0, "");
        return crossSection;
    };

    auto none = fresh();
    EXPECT_EQ(none->WaterSurfaceElevation(), UndefinedValue);
    EXPECT_EQ(none->WaterSurfaceTime(), UndefinedDate);

    auto gaged = fresh();
    gaged->put_Gage(gage);
    EXPECT_TRUE(gaged->Gage().Is(gage));
    EXPECT_EQ(gaged->WaterSurfaceElevation(), 4.5);
    EXPECT_EQ(gaged->WaterSurfaceTime(), gageTime);

    auto elevationSet = fresh();
    elevationSet->put_Gage(gage);
    // Giving an elevation drops the gage altogether. Its time goes with it, and the water surface
    // time falls back to the survey day.
    elevationSet->put_WaterSurfaceElevation(3.25);
    EXPECT_TRUE(elevationSet->Gage().IsNothing());
    EXPECT_EQ(elevationSet->WaterSurfaceElevation(), 3.25);
    EXPECT_EQ(elevationSet->WaterSurfaceTime(), surveyDay);

    auto timeSet = fresh();
    timeSet->put_Gage(gage);
    // Giving a time also drops the gage and moves the survey date to that time. The gage's 4.5 is
    // not carried over, so the elevation becomes undefined.
    timeSet->put_WaterSurfaceTime(setTime);
    EXPECT_TRUE(timeSet->Gage().IsNothing());
    EXPECT_EQ(timeSet->WaterSurfaceTime(), setTime);
    EXPECT_EQ(timeSet->SurveyDate(), setTime);
    EXPECT_EQ(timeSet->WaterSurfaceElevation(), UndefinedValue);
}

TEST_F(QJCrossSectionTest, HoldsTheMonitorWithoutOwningIt) {
    std::weak_ptr<ReaderMonitor> held = monitor.weak();
    // The fixture holds the owning reference, so after this reset the weak one must have expired,
    // although the section was given the monitor in SetUp.
    monitor.reset();
    EXPECT_TRUE(held.expired());
    // Both ends are (1, 1), so Initialize has to report and finds no monitor. The missing object
    // is raised as an error to the caller.
    EXPECT_EQ(ErrorNumberOf([&] { section->Initialize(1, 1, 1, 1, surveyDay, 0, ""); }), ObjectNotSet);
}

}  // namespace
}  // namespace tesl

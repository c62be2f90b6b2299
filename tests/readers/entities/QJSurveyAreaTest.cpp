/*
 * Checks how a survey area builds nested rings while its points arrive one at a time: an exterior
 * ring, holes inside it, and islands inside holes. The area remembers which hole or island is
 * current, and a point falling outside the enclosing ring drops that whole ring and moves the
 * state one level back. Exterior points must therefore come before hole points, and a hole before
 * its islands. Ordinary drops are silent, while a call that lacks its ring is reported through the
 * fixture's recorded dialogs. The remaining tests cover the gage, the description, the date and
 * the monitor reference.
 */
#include <tessaline/readers/entities/QJSurveyArea.h>

#include <gtest/gtest.h>

#include <vector>

#include <tessaline/core/errors/GenericSurveyErrorQueue.h>
#include <tessaline/core/errors/ReaderMonitor.h>
#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/platform/automation/DateParts.h>
#include "tests/core/errors/RecordingFixture.h"
#include "tests/readers/entities/AreaDialog.h"
#include "tests/readers/entities/WaterSurfaceGage.h"

namespace tesl {
namespace {

Ref<QJSurveyPoint> AreaPointAt(Double x, Double y) {
    auto point = QJSurveyPoint::Create();
    point->Initialize("1", x, y, 0, 0, "", "", 0, 0);
    return point;
}

// Writes each point as "x,y" so that a ring can be compared in one step. The cast cuts off
// fractions, so it suits whole coordinates only.
std::vector<Text> Coordinates(const Ref<IAreaRing>& ring) {
    std::vector<Text> coordinates;
    auto points = ring->SurveyPoints();
    while (auto point = points->GetNext()) {
        coordinates.push_back(std::to_string(static_cast<int>(point->X())) + "," +
                              std::to_string(static_cast<int>(point->Y())));
    }
    return coordinates;
}

std::vector<Ref<IAreaRing>> Rings(const Ref<IAreaRingIterator>& it) {
    std::vector<Ref<IAreaRing>> rings;
    while (auto ring = it->GetNext()) rings.push_back(ring);
    return rings;
}

class QJSurveyAreaTest : public RecordingFixture {
protected:
    // An area whose exterior ring is the square (0,0), (10,0), (10,10), (0,10).
    void SetUp() override {
        // The base fixture is set up first, because it provides the services that record the
        // dialog texts.
        RecordingFixture::SetUp();
        // The corners follow the outline in order; the inside tests depend on that, since another
        // order would give a ring that crosses itself.
        for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}}) area->AddExteriorPoint(AreaPointAt(x, y));
    }

    Ref<IAreaRing> Exterior() { return area->AreaRing(); }
    // Asks the area anew on each call, so a test sees holes added or dropped since the last one.
    std::vector<Ref<IAreaRing>> Holes() { return Rings(Exterior()->InternalRings()); }

    Ref<QJSurveyArea> area = QJSurveyArea::Create();
};

TEST_F(QJSurveyAreaTest, HolePointsInsideTheExteriorJoinTheHoleAndAnOutsidePointDropsIt) {
    EXPECT_FALSE(area->InHole());
    area->AddNewHole();
    EXPECT_TRUE(area->InHole());
    EXPECT_TRUE(area->AddPointToHole(AreaPointAt(5, 5)));
    EXPECT_TRUE(area->AddPointToHole(AreaPointAt(6, 5)));
    ASSERT_EQ(Holes().size(), 1u);
    EXPECT_EQ(Coordinates(Holes()[0]), (std::vector<Text>{"5,5", "6,5"}));

    // x = 15 is beyond the square's edge at 10. The hole disappears with the two points it had
    // already accepted, and the rejected point does not end up in the exterior ring, which keeps
    // its four corners.
    EXPECT_FALSE(area->AddPointToHole(AreaPointAt(15, 5)));
    EXPECT_FALSE(area->InHole());
    EXPECT_TRUE(Holes().empty());
    EXPECT_EQ(Coordinates(Exterior()).size(), 4u);
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(QJSurveyAreaTest, SecondHoleDroppedMakesTheFirstCurrentAgain) {
    area->AddNewHole();
    area->AddPointToHole(AreaPointAt(2, 2));
    const Ref<IAreaRing> first = Holes()[0];
    area->AddNewHole();
    // x = -1 lies outside the square, so the second hole goes and only the first remains.
    EXPECT_FALSE(area->AddPointToHole(AreaPointAt(-1, 5)));

    ASSERT_EQ(Holes().size(), 1u);
    EXPECT_TRUE(Holes()[0].Is(first));
    // The first hole is current again: a new island goes into it.
    EXPECT_TRUE(area->AddNewIsland());
    // Looking into the first hole itself proves where the island went.
    EXPECT_EQ(Rings(first->InternalRings()).size(), 1u);
}

TEST_F(QJSurveyAreaTest, HoleBegunBeforeAnyExteriorPointIsDroppedAtItsFirstPoint) {
    auto bare = QJSurveyArea::Create();
    bare->AddNewHole();
    // An exterior ring without points contains nothing, so even the first hole point counts as
    // outside. This is handled as an ordinary drop, without a report.
    EXPECT_FALSE(bare->AddPointToHole(AreaPointAt(5, 5)));
    EXPECT_FALSE(bare->InHole());
    EXPECT_TRUE(Rings(bare->AreaRing()->InternalRings()).empty());
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(QJSurveyAreaTest, IslandPointsAreTestedAgainstTheirHole) {
    area->AddNewHole();
    // The hole is the square from 2 to 8 in both directions, leaving a margin of 2 to the exterior
    // ring where a point is in the area but not in the hole.
    for (auto [x, y] : {std::pair{2, 2}, {8, 2}, {8, 8}, {2, 8}}) area->AddPointToHole(AreaPointAt(x, y));
    EXPECT_TRUE(area->AddNewIsland());
    EXPECT_TRUE(area->InIsland());
    // Both flags hold at once, because an island is always within the current hole.
    EXPECT_TRUE(area->InHole());

    EXPECT_TRUE(area->AddPointToIsland(AreaPointAt(5, 5)));
    const Ref<IAreaRing> hole = Holes()[0];
    auto islands = Rings(hole->InternalRings());
    ASSERT_EQ(islands.size(), 1u);
    EXPECT_EQ(Coordinates(islands[0]), (std::vector<Text>{"5,5"}));
    EXPECT_TRUE(Rings(islands[0]->InternalRings()).empty());

    // Inside the exterior ring but outside the hole: the island goes, the hole stays.
    EXPECT_FALSE(area->AddPointToIsland(AreaPointAt(9, 9)));
    EXPECT_FALSE(area->InIsland());
    EXPECT_TRUE(area->InHole());
    EXPECT_TRUE(Rings(hole->InternalRings()).empty());
    ASSERT_EQ(Holes().size(), 1u);
    // Only the island was removed. The rejected point did not join the hole, which still has its
    // four corners.
    EXPECT_EQ(Coordinates(Holes()[0]).size(), 4u);
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(QJSurveyAreaTest, NewHoleLeavesIslandMode) {
    area->AddNewHole();
    area->AddNewIsland();
    // Starting a hole while an island is current begins a sibling of the first hole, not something
    // nested in the island.
    area->AddNewHole();
    EXPECT_TRUE(area->InHole());
    EXPECT_FALSE(area->InIsland());
    EXPECT_EQ(Holes().size(), 2u);
}

// The reader queues a line error for such an island and skips its points, which must never
// reach the exterior ring.
TEST_F(QJSurveyAreaTest, IslandWithoutACurrentHoleIsRefusedQuietly) {
    struct Case {
        const char* name;
        void (*prepare)(QJSurveyArea&);
    };
    const Case cases[] = {
        {"no hole ever", [](QJSurveyArea&) {}},
        {"only hole dropped",
         [](QJSurveyArea& a) {
             // The exterior ring has the single point (0, 0), so (50, 50) is outside it and the
             // hole just begun is dropped. The area is then back to having no current hole, as in
             // the first case.
             a.AddNewHole();
             a.AddPointToHole(AreaPointAt(50, 50));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fresh = QJSurveyArea::Create();
        fresh->AddExteriorPoint(AreaPointAt(0, 0));
        c.prepare(*fresh);

        EXPECT_FALSE(fresh->AddNewIsland());
        EXPECT_FALSE(fresh->InIsland());
        EXPECT_TRUE(Rings(fresh->AreaRing()->InternalRings()).empty());
        // The exterior ring still has just the point added above, so neither the refused island
        // nor the dropped hole left anything in it.
        EXPECT_EQ(Coordinates(fresh->AreaRing()).size(), 1u);
    }
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(QJSurveyAreaTest, PointForAMissingHoleIsReportedAndRefused) {
    // No hole was begun. Unlike a point that misses an existing hole, this is an error, but the
    // caller still only gets false.
    EXPECT_FALSE(area->AddPointToHole(AreaPointAt(5, 5)));
    EXPECT_EQ(Coordinates(Exterior()).size(), 4u);
    // One call gives two reports, the inner one first: looking up the current ring fails with 9
    // and yields nothing, and using that missing ring then fails with 91.
    ASSERT_EQ(services->DialogTexts().size(), 2u);
    EXPECT_EQ(services->DialogTexts()[0],
              TopLevelReport("GetCurrentInteriorRing QJAreaRing ", "9", "Subscript out of range"));
    EXPECT_EQ(services->DialogTexts()[1], TopLevelReport("AddPointToHole QJSurveyArea ", "91",
                                                         "Object variable or With block variable not set"));
}

TEST_F(QJSurveyAreaTest, WaterSurfaceComesFromTheGageOnly) {
    EXPECT_EQ(area->WaterSurfaceElevation(), UndefinedValue);
    EXPECT_EQ(area->WaterSurfaceTime(), UndefinedDate);
    EXPECT_TRUE(area->Gage().IsNothing());

    const Date measured = DateSerial(2004, 6, 1);
    auto gage = MakeRef<WaterSurfaceGage>(4.5, measured);
    area->put_Gage(gage);
    EXPECT_TRUE(area->Gage().Is(gage));
    // The area answers with the gage's reading and time; before a gage was set, both were the
    // undefined markers.
    EXPECT_EQ(area->WaterSurfaceElevation(), 4.5);
    EXPECT_EQ(area->WaterSurfaceTime(), measured);
}

TEST_F(QJSurveyAreaTest, DescriptionIsBuiltFromTheTextsAppended) {
    EXPECT_EQ(area->Description(), "");
    area->AddDescription("Riprap along ");
    area->AddDescription("the left bank  ");
    // The blank at the end of the first piece is kept because text follows it; only the blanks at
    // the very end are dropped.
    EXPECT_EQ(area->Description(), "Riprap along the left bank");
    area->ClearDescription();
    EXPECT_EQ(area->Description(), "");
}

TEST_F(QJSurveyAreaTest, SurveyDateStartsAtTheZeroDate) { EXPECT_EQ(area->SurveyDate(), Date(0.0)); }

TEST_F(QJSurveyAreaTest, HoldsTheMonitorWithoutOwningIt) {
    auto monitor = ReaderMonitor::Create("reach.qj", GenericSurveyErrorQueue::Create());
    std::weak_ptr<ReaderMonitor> held = monitor.weak();
    area->InitSurveyArea(monitor.weak());
    // Releases the only owning reference. If the area held the monitor by an owning reference of
    // its own, the monitor would outlive this line and the weak reference would not expire.
    monitor.reset();
    EXPECT_TRUE(held.expired());
}

}  // namespace
}  // namespace tesl

/*
 * Checks that a miscellaneous shot point takes its water surface from its gage, keeps a private
 * copy of its survey point, and shares its benchmark and gage with its clones. The tests set
 * values through the concrete class and read them back, changing one object to see whether another
 * follows. The last test covers the iterator, which lists the shots it was filled with by
 * positions from zero.
 */
#include <tessaline/readers/entities/QJMiscShotPoint.h>

#include <gtest/gtest.h>

#include <vector>

#include <tessaline/readers/entities/QJGage.h>
#include <tessaline/readers/entities/QJMiscShotPointIterator.h>
#include <tessaline/readers/entities/QJVerticalControl.h>
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

// The point has elevation 5 and adjustment 0.5, so its Z reads 5.5, and it starts at station 12.
// No gage or benchmark is set.
Ref<QJMiscShotPoint> Shot(const char* tag) {
    Ref<QJSurveyPoint> point = QJSurveyPoint::Create();
    point->Initialize(tag, 100, 200, 5, 0.5, "MS", "Misc", 12, UndefinedValue);
    Ref<QJMiscShotPoint> shot = QJMiscShotPoint::Create();
    shot->SetPoint(point);
    shot->SetDescription("Top of pier");
    shot->put_FieldBook("FB3");
    shot->put_PageNumber("14");
    shot->put_SurveyDate(Date(40000.5));
    return shot;
}

TEST(QJMiscShotPointTest, WaterSurfaceIsTheGagesOrUndefined) {
    const Ref<QJMiscShotPoint> shot = Shot("1");
    EXPECT_EQ(shot->WaterSurfaceElevation(), UndefinedValue);
    EXPECT_EQ(shot->WaterSurfaceTime(), UndefinedDate);

    const Ref<QJGage> gage = QJGage::Create();
    gage->put_WaterSurfaceElevation(3.5);
    gage->put_MeasurementDate(Date(40000.25));
    shot->put_Gage(gage);
    // These values are the gage's own. Without a gage the same calls give the undefined markers,
    // as checked above.
    EXPECT_EQ(shot->WaterSurfaceElevation(), 3.5);
    EXPECT_EQ(shot->WaterSurfaceTime(), Date(40000.25));
}

TEST(QJMiscShotPointTest, KeepsAPointOfItsOwn) {
    const Ref<QJMiscShotPoint> fresh = QJMiscShotPoint::Create();
    EXPECT_EQ(fresh->Point()->X(), UndefinedValue);
    EXPECT_EQ(fresh->SurveyDate(), UndefinedDate);

    Ref<QJSurveyPoint> point = QJSurveyPoint::Create();
    point->Initialize("7", 1, 2, 3, 0, "", "", UndefinedValue, UndefinedValue);
    fresh->SetPoint(point);
    // The caller's point changes after it was handed over. The shot must not follow, so SetPoint
    // has to copy.
    point->put_Station(99);
    EXPECT_EQ(fresh->Point()->PointTag(), "7");
    EXPECT_EQ(fresh->Point()->Station(), UndefinedValue);
}

TEST(QJMiscShotPointTest, CloneSharesBenchmarkAndGageButNotThePoint) {
    const Ref<QJMiscShotPoint> source = Shot("12");
    source->put_Benchmark(QJVerticalControl::Create());
    source->put_Gage(QJGage::Create());
    const Ref<IMiscShotPoint> copy = source->Clone();

    EXPECT_TRUE(copy->Benchmark().Is(source->Benchmark()));
    EXPECT_TRUE(copy->Gage().Is(source->Gage()));
    EXPECT_EQ(copy->Description(), "Top of pier");
    EXPECT_EQ(copy->FieldBook(), "FB3");
    EXPECT_EQ(copy->PageNumber(), "14");
    EXPECT_EQ(copy->SurveyDate(), Date(40000.5));
    EXPECT_EQ(copy->Point()->PointTag(), "12");
    EXPECT_EQ(copy->Point()->Z(), 5.5);

    // Setting a station needs the concrete point class, hence the query. Had the clone shared the
    // point, the source would now read 1 instead of 12.
    query<QJSurveyPoint>(copy->Point())->put_Station(1);
    EXPECT_EQ(source->Point()->Station(), 12);
}

TEST(QJMiscShotPointIteratorTest, ListsEveryShotInOrder) {
    std::vector<Ref<QJMiscShotPoint>> shots = {Shot("1"), Shot("2")};
    const Ref<QJMiscShotPointIterator> iterator = QJMiscShotPointIterator::Create();
    iterator->InitShotPoints(shots);
    // Added after the fill, so the iterator must still count two shots; valid positions are 0 and
    // 1, and 2 raises.
    shots.push_back(Shot("3"));
    ASSERT_EQ(iterator->Size(), 2);
    EXPECT_EQ(iterator->GetItem(1)->Point()->PointTag(), "2");
    EXPECT_EQ(ErrorNumberOf([&] { iterator->GetItem(2); }), SubscriptOutOfRange);
}

}  // namespace
}  // namespace tesl

/*
 * Checks how a survey point is filled, read back, copied and asked for its elevation. Initialize
 * takes the tag, the coordinates, the raw elevation with its adjustment, the code texts, the
 * station and the baseline offset; the numeric id is derived from the tag. Z answers the raw
 * elevation plus the adjustment. The lateral offset is set apart through its own setter, so
 * neither Initialize nor Clone carries it.
 */
#include <tessaline/readers/entities/QJSurveyPoint.h>

#include <gtest/gtest.h>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

Ref<QJSurveyPoint> PointWithTag(const Text& idText) {
    auto point = QJSurveyPoint::Create();
    point->Initialize(idText, 1.0, 2.0, 3.0, 0.0, "GR", "Ground", 4.0, 5.0);
    return point;
}

TEST(QJSurveyPoint, NewPointHoldsTheNoValueMarkers) {
    auto point = QJSurveyPoint::Create();
    EXPECT_EQ(point->Id(), UndefinedId);
    EXPECT_EQ(point->X(), UndefinedValue);
    EXPECT_EQ(point->Y(), UndefinedValue);
    EXPECT_EQ(point->Z(), UndefinedValue);
    EXPECT_EQ(point->Station(), UndefinedValue);
    EXPECT_EQ(point->BaselineOffset(), UndefinedValue);
    EXPECT_EQ(point->VerticalAdjustment(), 0.0);
    EXPECT_EQ(point->LateralOffset(), 0.0);
    EXPECT_EQ(point->PointTag(), "");
}

// An id of 0 is ambiguous: "000000000" really reads as 0, while "PT17" and the empty text fall
// back to it. "1E10" is short enough to pass the length limit, yet its value exceeds 2147483647
// and so also gives 0. The tag keeps the original text in every case.
TEST(QJSurveyPoint, IdComesFromShortNumericTextsThatFit32Bits) {
    struct Case {
        const char* text;
        Long id;
    };
    const Case cases[] = {
        {"17", 17},
        {"0017", 17},
        {"-5", -5},
        {"12.5", 12},   // halves go to the even neighbour
        {"13.5", 14},
        {"999999999", 999999999},
        {"000000000", 0},
        {" 17", 17},
        {"2147483647", 2147483647},
        {"PT17", 0},
        {"", 0},
        {"12345678901", 0},  // longer than ten characters
        {"9999999999", 0},   // ten digits beyond 32 bits: no overflow ends the read
        {"1E10", 0},
        {"1E400", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto point = PointWithTag(c.text);
        EXPECT_EQ(point->Id(), c.id);
        EXPECT_EQ(point->PointTag(), c.text);
    }
}

TEST(QJSurveyPoint, InitializeSetsEveryValueButTheLateralOffset) {
    auto point = QJSurveyPoint::Create();
    point->put_LateralOffset(7.5);
    point->Initialize("P1", 100.5, 200.25, 10.0, 0.25, "GR", "Ground shot", 12.0, -3.0);

    EXPECT_EQ(point->X(), 100.5);
    EXPECT_EQ(point->Y(), 200.25);
    EXPECT_EQ(point->Z(), 10.25);
    EXPECT_EQ(point->VerticalAdjustment(), 0.25);
    EXPECT_EQ(point->Code(), "GR");
    EXPECT_EQ(point->CodeDescription(), "Ground shot");
    EXPECT_EQ(point->Station(), 12.0);
    EXPECT_EQ(point->BaselineOffset(), -3.0);
    EXPECT_EQ(point->LateralOffset(), 7.5);
}

TEST(QJSurveyPoint, CloneKeepsRawElevationAndStartsWithoutLateralOffset) {
    auto point = QJSurveyPoint::Create();
    point->Initialize("0017", 1.0, 2.0, 10.0, 0.25, "GR", "Ground", 4.0, 5.0);
    point->put_LateralOffset(3.0);

    auto clone = point->Clone();
    EXPECT_FALSE(clone.Is(point));
    // Raw 10.0 plus 0.25 gives 10.25. A clone built from the adjusted elevation would add 0.25
    // twice and answer 10.5.
    EXPECT_EQ(clone->Z(), 10.25);
    EXPECT_EQ(clone->VerticalAdjustment(), 0.25);
    EXPECT_EQ(clone->Id(), 17);
    EXPECT_EQ(clone->PointTag(), "0017");
    EXPECT_EQ(clone->X(), 1.0);
    EXPECT_EQ(clone->Y(), 2.0);
    EXPECT_EQ(clone->Code(), "GR");
    EXPECT_EQ(clone->CodeDescription(), "Ground");
    EXPECT_EQ(clone->Station(), 4.0);
    EXPECT_EQ(clone->BaselineOffset(), 5.0);
    EXPECT_EQ(clone->LateralOffset(), 0.0);
}

TEST(QJSurveyPoint, AdjustedElevationThatOverflowsRaises) {
    auto point = QJSurveyPoint::Create();
    point->Initialize("1", 0.0, 0.0, 1e308, 1e308, "", "", 0.0, 0.0);
    // Each 1e308 fits a Double but their sum does not. Initialize stands outside the lambda, so
    // the error has to come from Z.
    EXPECT_EQ(ErrorNumberOf([&] { point->Z(); }), Overflow);
}

}  // namespace
}  // namespace tesl

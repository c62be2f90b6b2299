/*
 * Compares the texts the host prints for row values, spatial references, envelopes and type
 * numbers with exact expected strings. Fixed inputs go straight to the text functions, with no
 * survey file or fixture between, so a change of printed format fails here first. The tests share
 * no state.
 */
#include <tessaline/host/ShownValues.h>

#include <gtest/gtest.h>

#include <limits>

#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>

namespace tesl {
namespace {

// The data source has made its markers Null already: a marker value left is printed as is.
TEST(RowValueText, PrintsEachKindOfValueAsWritten) {
    // Date 45027.5 is day 45027, 2023-04-11, plus half a day, hence 12:00:00. The Windows-1252
    // byte E9 must come out as the two UTF-8 bytes C3 A9.
    const std::pair<Variant, const char*> cases[] = {
        {Variant(), "UNSET"},
        {Variant::Null(), "NULL"},
        {Variant(Long{-42}), "-42"},
        {Variant(Integer{7}), "7"},
        {Variant(0.1), "0.1"},
        {Variant(0.0001), "0.0001"},
        {Variant(3200050.0), "3200050"},
        {Variant(Date(45027.5)), "2023-04-11 12:00:00"},
        {Variant(Text("Caf\xE9 \"A\"\r\n")), "\"Caf\xC3\xA9 \\\"A\\\"\\r\\n\""},
        {Variant(true), "True"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(RowValueText(value), expected) << expected;
}

TEST(SpatialReferenceText, NamesTheAuthorityAndCodeOrUnknown) {
    EXPECT_EQ(SpatialReferenceText(CreateSpatialReferenceFromCode(26915)), "EPSG:26915");
    EXPECT_EQ(SpatialReferenceText(CreateUndefinedSpatialReference()), "UNKNOWN");
    EXPECT_EQ(SpatialReferenceText(nullptr), "UNKNOWN");
}

TEST(EnvelopeText, GivesTheBoundsOrEmpty) {
    const Ref<Envelope> envelope = Envelope::Create();
    // Until PutCoords sets its bounds, a new envelope prints like a null one.
    EXPECT_EQ(EnvelopeText(envelope), "EMPTY");
    EXPECT_EQ(EnvelopeText(nullptr), "EMPTY");
    envelope->PutCoords(-1.5, 2, 3200100, 700100.25);
    EXPECT_EQ(EnvelopeText(envelope), "-1.5 2 3200100 700100.25");
}

TEST(TypeTexts, NameTheTypesTheHostKnowsAndNumberTheOthers) {
    EXPECT_EQ(FieldTypeText(FieldTypeDouble), "Double");
    EXPECT_EQ(FieldTypeText(FieldTypeOID), "OID");
    EXPECT_EQ(FieldTypeText(static_cast<FieldType>(12)), "12");
    EXPECT_EQ(GeometryTypeText(GeometryPolyline), "LINESTRING");
    EXPECT_EQ(GeometryTypeText(GeometryPolygon), "POLYGON");
    // A ring has an enumerator but no printed name, so its number is expected.
    EXPECT_EQ(GeometryTypeText(GeometryRing), "11");
}

}  // namespace
}  // namespace tesl

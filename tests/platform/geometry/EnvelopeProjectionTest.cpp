/*
 * Checks how an envelope is carried from one coordinate system to another in place, in both
 * directions between WGS 84 degrees and UTM zone 15 metres. One table of matching bounds serves
 * both directions. The other tests cover the cases around it: boxes whose edges curve when
 * projected, references that are missing, undefined or equal, a different axis order, and
 * envelopes that are empty or cannot be projected. In each case where it is checked, the envelope
 * ends up with the reference object it was given.
 */
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>

#include <gtest/gtest.h>

#include "tests/platform/geometry/Shapes.h"

namespace tesl {
namespace {

using namespace shapes;

// Geographic bounds hold the longitude in x and the latitude in y, so {-93, 45, -93, 45} is the
// single point 93 W, 45 N.
struct Bounds {
    Double xMin, yMin, xMax, yMax;
};

// The reference says which system the numbers are in, so it has to be set before Project is
// called.
Ref<Envelope> Box(const Bounds& b, const Ref<ISpatialReference>& reference) {
    Ref<Envelope> envelope = MakeBox(b.xMin, b.yMin, b.xMax, b.yMax);
    envelope->put_SpatialReference(reference);
    return envelope;
}

// The tolerance is in the units of the envelope's system after projection: metres for UTM, degrees
// for WGS 84.
void ExpectBounds(const Ref<Envelope>& envelope, const Bounds& b, Double tolerance, const char* name) {
    EXPECT_NEAR(envelope->XMin(), b.xMin, tolerance) << name;
    EXPECT_NEAR(envelope->YMin(), b.yMin, tolerance) << name;
    EXPECT_NEAR(envelope->XMax(), b.xMax, tolerance) << name;
    EXPECT_NEAR(envelope->YMax(), b.yMax, tolerance) << name;
}

// Transverse Mercator on WGS 84, zone 15 (central meridian 93 W, scale 0.9996, false easting
// 500 km): the central meridian is easting 500000; the zone's edges 3 degrees off it on the
// equator are 500000 -+ 333978.557; on the meridian at 45 N the northing is 0.9996 times the
// meridian arc of 4984944.378 m.
struct Case {
    const char* name;
    Bounds geographic;
    Bounds projected;
};

// The first two boxes have no size, so a single point must survive projection too. In the third,
// 500000 - 333978.557 gives 166021.443 and 500000 + 333978.557 gives 833978.557.
const Case cases[] = {
    {"equator on the central meridian", {-93, 0, -93, 0}, {500000, 0, 500000, 0}},
    {"45 N on the central meridian", {-93, 45, -93, 45}, {500000, 4982950.400, 500000, 4982950.400}},
    {"equator across the zone", {-96, 0, -90, 0}, {166021.443, 0, 833978.557, 0}},
};

TEST(EnvelopeProjection, GeographicToUtmZoneInPlace) {
    const Ref<ISpatialReference> wgs84 = CreateSpatialReferenceFromCode(4326);
    const Ref<ISpatialReference> utm15 = CreateSpatialReferenceFromCode(32615);
    for (const Case& c : cases) {
        const Ref<Envelope> envelope = Box(c.geographic, wgs84);
        // Project changes the envelope itself. The const covers only the reference to it.
        envelope->Project(utm15);
        ExpectBounds(envelope, c.projected, 1e-3, c.name);
        // Is compares identity: the envelope holds the very object it was given, not an equal one.
        EXPECT_TRUE(envelope->SpatialReference().Is(utm15)) << c.name;
    }
}

TEST(EnvelopeProjection, UtmZoneToGeographic) {
    const Ref<ISpatialReference> wgs84 = CreateSpatialReferenceFromCode(4326);
    const Ref<ISpatialReference> utm15 = CreateSpatialReferenceFromCode(32615);
    for (const Case& c : cases) {
        const Ref<Envelope> envelope = Box(c.projected, utm15);
        envelope->Project(wgs84);
        // A hundred-millionth of a degree is about a millimetre on the ground, so both directions
        // are held to about the same accuracy.
        ExpectBounds(envelope, c.geographic, 1e-8, c.name);
    }
}

TEST(EnvelopeProjection, TheWholeBoxIsCoveredNotOnlyItsCorners) {
    // On the projection the parallel of 44 N bulges south of its ends along the central
    // meridian, so the box's southern bound is the meridian's point, not a corner.
    Ref<Envelope> envelope = Box({-94, 44, -92, 45}, CreateSpatialReferenceFromCode(4326));
    // Boxes of no size serve as single projected points, so the expected bounds come from the same
    // projection and not from typed numbers.
    Ref<Envelope> meridian = Box({-93, 44, -93, 44}, CreateSpatialReferenceFromCode(4326));
    Ref<Envelope> corner = Box({-94, 44, -94, 44}, CreateSpatialReferenceFromCode(4326));
    const Ref<ISpatialReference> utm15 = CreateSpatialReferenceFromCode(32615);
    envelope->Project(utm15);
    meridian->Project(utm15);
    corner->Project(utm15);
    EXPECT_NEAR(envelope->YMin(), meridian->YMin(), 1e-3);
    // Makes sure the two points really differ. Without this, an envelope built from its corners
    // alone could pass the check above.
    EXPECT_LT(envelope->YMin(), corner->YMin());
    // The western bound does come from a corner: meridians draw together towards the north, so 94
    // W lies farthest from the central meridian at the box's southern end.
    EXPECT_NEAR(envelope->XMin(), corner->XMin(), 1e-3);
}

TEST(EnvelopeProjection, WithoutTwoDefinedDifferentReferencesOnlyTheReferenceChanges) {
    const Bounds bounds{500000, 4982950, 500100, 4983000};
    const Ref<ISpatialReference> utm15 = CreateSpatialReferenceFromCode(32615);
    const Ref<ISpatialReference> undefined = CreateUndefinedSpatialReference();
    struct Step {
        const char* name;
        Ref<ISpatialReference> from;
        Ref<ISpatialReference> to;
    };
    // The first four steps lack a defined system on one side, so there is nothing to compute. The
    // last two name the same system twice, once as the same object and once as a separate one.
    const Step steps[] = {
        {"from no reference", {}, utm15},
        {"from the undefined one", undefined, utm15},
        {"into the undefined one", utm15, undefined},
        {"into no reference", utm15, {}},
        {"into the same object", utm15, utm15},
        {"into an equal one made anew", utm15, CreateSpatialReferenceFromCode(32615)},
    };
    for (const Step& step : steps) {
        const Ref<Envelope> envelope = Box(bounds, step.from);
        envelope->Project(step.to);
        // Compared exactly, without a tolerance, because the numbers must not pass through a
        // computation that could round them.
        EXPECT_EQ(envelope->XMin(), bounds.xMin) << step.name;
        EXPECT_EQ(envelope->YMin(), bounds.yMin) << step.name;
        EXPECT_EQ(envelope->XMax(), bounds.xMax) << step.name;
        EXPECT_EQ(envelope->YMax(), bounds.yMax) << step.name;
        // In the last step the new object replaces the old one although the two are equal.
        EXPECT_TRUE(envelope->SpatialReference().Is(step.to)) << step.name;
    }
}

TEST(EnvelopeProjection, TheSameSystemWithItsAxesInAnotherOrderLeavesTheCoordinates) {
    // ESRI writes geographic systems longitude first; EPSG 4326 declares latitude first.
    const Ref<ISpatialReference> esriWgs84 = CreateSpatialReferenceFromPrjText(
        "GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID[\"WGS_1984\",6378137.0,298.257223563]],"
        "PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]]");
    // A swap of axes would be plain to see: x would start at 45.2 instead of -93.1.
    const Bounds bounds{-93.1, 45.2, -92.3, 46.7};
    const Ref<Envelope> envelope = Box(bounds, CreateSpatialReferenceFromCode(4326));
    envelope->Project(esriWgs84);
    ExpectBounds(envelope, bounds, 0, "EPSG 4326 into ESRI's GCS_WGS_1984");
}

TEST(EnvelopeProjection, AnEmptyEnvelopeStaysEmptyAndTakesTheReference) {
    // A newly created envelope is empty until it is given coordinates.
    const Ref<Envelope> envelope = Envelope::Create();
    envelope->put_SpatialReference(CreateSpatialReferenceFromCode(4326));
    const Ref<ISpatialReference> utm15 = CreateSpatialReferenceFromCode(32615);
    envelope->Project(utm15);
    EXPECT_TRUE(envelope->IsEmpty());
    EXPECT_TRUE(envelope->SpatialReference().Is(utm15));
}

TEST(EnvelopeProjection, AnEnvelopeThatCannotBeCarriedBecomesEmpty) {
    // No place on the earth has such UTM coordinates. Project raises no error for them, so a
    // caller learns of the failure only by asking IsEmpty, and the reference has changed all the
    // same.
    const Ref<Envelope> envelope = Box({1e300, 1e300, 2e300, 2e300}, CreateSpatialReferenceFromCode(32615));
    const Ref<ISpatialReference> wgs84 = CreateSpatialReferenceFromCode(4326);
    envelope->Project(wgs84);
    EXPECT_TRUE(envelope->IsEmpty());
    EXPECT_TRUE(envelope->SpatialReference().Is(wgs84));
}

}  // namespace
}  // namespace tesl

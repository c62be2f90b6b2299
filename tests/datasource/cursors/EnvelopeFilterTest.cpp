#include <gtest/gtest.h>

#include <tessaline/datasource/cursors/SvyCrossSectionCursorHelper.h>
#include <tessaline/datasource/cursors/SvyCrossSectionPointCursorHelper.h>
#include <tessaline/datasource/cursors/SvyProfileCursorHelper.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>
#include "tests/datasource/cursors/CursorFakes.h"
#include "tests/datasource/cursors/CursorFixture.h"

namespace tesl {
namespace {

using fakes::MakePoints;
using fakes::SectionThrough;

// Hand-placed lines: the first lies outside every box below, and so shows that the first
// record is handed over untested.
Ref<ICrossSectionIterator> PlacedSections() {
    return fakes::Sections({
        SectionThrough(MakePoints(1, {{0, 0, 1}, {10, 0, 1}})),                      // 0: the first
        SectionThrough(MakePoints(11, {{100, 100, 1}, {110, 100, 1}})),              // 1: inside box A
        SectionThrough(MakePoints(21, {{0, 50, 1}, {200, 50, 1}})),                  // 2: through box B
        SectionThrough(MakePoints(31, {{500, 500, 1}, {510, 510, 1}})),              // 3: far away
        SectionThrough(MakePoints(41, {{120, 100, 1}, {130, 100, 1}})),              // 4: touches box A's edge
        SectionThrough(MakePoints(51, {{95, 95, 1}, {95, 115, 1}, {115, 115, 1}})),  // 5: inside box A
    });
}

Ref<Envelope> Box(Double xMin, Double yMin, Double xMax, Double yMax) {
    Ref<Envelope> box = Envelope::Create();
    box->PutCoords(xMin, yMin, xMax, yMax);
    return box;
}

// The object ids a cursor answers from where it stands to its end.
std::vector<Long> Oids(IPlugInCursorHelper& cursor) {
    return FetchRest(cursor, MakeFields({{"OBJECTID", FieldTypeOID}})).oids;
}

struct BoxCase {
    const char* name;
    Double xMin, yMin, xMax, yMax;
    std::vector<Long> lineOids;
};

class EnvelopeFilterTest : public CursorFixture {
protected:
    template <class Cursor, class Items>
    Ref<Cursor> Filtering(const Items& items, const Ref<IEnvelope>& box) {
        Ref<Cursor> cursor = Cursor::Create();
        cursor->put_FieldMap(FieldMap({0}));
        cursor->Initialize(items, 0);
        cursor->putref_QueryEnvelope(box);
        return cursor;
    }
};

TEST_F(EnvelopeFilterTest, LinesMeetABoxWithinItContainingItOrCrossingIt) {
    const BoxCase cases[] = {
        {"box A holds two lines whole", 90, 90, 120, 120, {0, 1, 5}},
        {"box B is crossed by one line", 90, 40, 120, 60, {0, 2}},
        {"a box of no height lies on one line", 100, 50, 110, 50, {0, 2}},
        {"a box around everything", -10, -10, 600, 600, {0, 1, 2, 3, 4, 5}},
        {"a box that nothing meets", 1000, 1000, 1001, 1001, {0}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto cursor = Filtering<SvyCrossSectionCursorHelper>(PlacedSections(), Box(c.xMin, c.yMin, c.xMax, c.yMax));
        EXPECT_EQ(Oids(*cursor), c.lineOids);
    }
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(EnvelopeFilterTest, PointsMeetABoxOnlyStrictlyWithinIt) {
    // Point object ids count along the walk: section 0 has 0 and 1, section 1 has 2 and 3, ...
    struct Case {
        const char* name;
        Double xMin, yMin, xMax, yMax;
        std::vector<Long> oids;
    };
    const Case cases[] = {
        {"box A holds the points of two lines; one on its edge is left out", 90, 90, 120, 120, {0, 2, 3, 10, 11, 12}},
        {"a box around one point", 199, 49, 201, 51, {0, 5}},
        {"a box that nothing meets", 1000, 1000, 1001, 1001, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto cursor =
            Filtering<SvyCrossSectionPointCursorHelper>(PlacedSections(), Box(c.xMin, c.yMin, c.xMax, c.yMax));
        EXPECT_EQ(Oids(*cursor), c.oids);
    }
}

TEST_F(EnvelopeFilterTest, AFilteredCursorEndsWithTheEndSignalAndHasCountedEveryRecord) {
    auto cursor = Filtering<SvyCrossSectionCursorHelper>(PlacedSections(), Box(90, 40, 120, 60));
    cursor->NextRecord();
    EXPECT_EQ(OidNow(*cursor), 2);
    try {
        cursor->NextRecord();
        FAIL() << "no end signal";
    } catch (const ComError& error) {
        EXPECT_EQ(error.Number(), -200010);
        EXPECT_EQ(error.Source(), "SvyCrossSectionCursorHelper");
        EXPECT_STREQ(error.what(), "No next record");
    }
    EXPECT_TRUE(cursor->IsFinished());
    // The three records after the accepted one and the end itself were counted: the object id
    // is 6 already, so asking for 6 moves nothing and the cursor stays finished.
    cursor->put_OID(Variant(Long{6}));
    EXPECT_TRUE(cursor->IsFinished());
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(EnvelopeFilterTest, AValueThatIsNoEnvelopeIsReportedAndFiltersNothing) {
    auto cursor = Filtering<SvyCrossSectionCursorHelper>(PlacedSections(), Box(1000, 1000, 1001, 1001));
    cursor->putref_QueryEnvelope(Variant(Long{3}));
    EXPECT_EQ(Dialog(),
              (std::vector<Text>{Reported("Set QueryEnvelope", "SvyCrossSectionCursorHelper", "13", "Type mismatch")}));
    EXPECT_EQ(Oids(*cursor), (std::vector<Long>{0, 1, 2, 3, 4, 5}));
}

TEST_F(EnvelopeFilterTest, TheCursorFiltersByACopyAndNeverChangesTheHostsEnvelope) {
    // The cursor's coordinate system (Louisiana South, feet) differs from the envelope's, so
    // the cursor projects; the host's envelope keeps its bounds and its spatial reference.
    Ref<ISpatialReference> geographic = CreateSpatialReferenceFromCode(4326);
    Ref<Envelope> host = Box(-91.0, 30.2, -90.9, 30.3);
    host->put_SpatialReference(geographic);

    Ref<SvyCrossSectionCursorHelper> cursor = SvyCrossSectionCursorHelper::Create();
    cursor->put_FieldMap(FieldMap({0}));
    cursor->Initialize(PlacedSections(), 3452);
    cursor->putref_QueryEnvelope(host);

    EXPECT_EQ(host->XMin(), -91.0);
    EXPECT_EQ(host->YMin(), 30.2);
    EXPECT_EQ(host->XMax(), -90.9);
    EXPECT_EQ(host->YMax(), 30.3);
    EXPECT_TRUE(host->SpatialReference().Is(geographic));
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(EnvelopeFilterTest, AnEnvelopeSetTwiceReplacesTheFirst) {
    Ref<SvyProfileCursorHelper> cursor = SvyProfileCursorHelper::Create();
    cursor->put_FieldMap(FieldMap({0}));
    Ref<fakes::Profile> first = MakeRef<fakes::Profile>();
    first->points = MakePoints(1, {{0, 0, 1}, {10, 0, 1}});
    Ref<fakes::Profile> second = MakeRef<fakes::Profile>();
    second->points = MakePoints(11, {{100, 100, 1}, {110, 100, 1}});
    cursor->Initialize(fakes::Profiles({first, second}), 0);
    cursor->putref_QueryEnvelope(Box(1000, 1000, 1001, 1001));
    cursor->putref_QueryEnvelope(Box(90, 90, 120, 120));
    EXPECT_EQ(Oids(*cursor), (std::vector<Long>{0, 1}));
}

}  // namespace
}  // namespace tesl

/*
 * Checks how CreateCursor turns a class word, a survey source and the cursor settings into a
 * cursor. Two tests run over kWords, which ties each word to a registered name, a record count and
 * a type check. The others start a cursor by object id or envelope, or use words that match no
 * class. Rows are drained through FetchRest, and the recorded dialog texts show errors that were
 * reported instead of thrown.
 */
#include <gtest/gtest.h>

#include <tessaline/datasource/cursors/CursorFactory.h>
#include <tessaline/datasource/cursors/SvyAreaCursorHelper.h>
#include <tessaline/datasource/cursors/SvyAreaPointCursorHelper.h>
#include <tessaline/datasource/cursors/SvyBenchmarkCursorHelper.h>
#include <tessaline/datasource/cursors/SvyCrossSectionCursorHelper.h>
#include <tessaline/datasource/cursors/SvyCrossSectionPointCursorHelper.h>
#include <tessaline/datasource/cursors/SvyGageCursorHelper.h>
#include <tessaline/datasource/cursors/SvyMiscShotPointCursorHelper.h>
#include <tessaline/datasource/cursors/SvyProfileCursorHelper.h>
#include <tessaline/datasource/cursors/SvyProfilePointCursorHelper.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/geometry/Envelope.h>
#include "tests/datasource/cursors/CursorFixture.h"

namespace tesl {
namespace {

struct WordCase {
    const char* word;
    const char* progId;
    // The object ids of the class's records in the example survey.
    Long count;
    // Holds an instantiation of Is, so one loop can test for a different cursor type in each row.
    bool (*isClass)(const Ref<IPlugInCursorHelper>&);
};

const WordCase kWords[] = {
    {"CrossSections", "Tesl.SvyCrossSectionCursorHelper", 3, Is<SvyCrossSectionCursorHelper>},
    {"CrossSectionPoints", "Tesl.SvyCrossSectionPointCursorHelper", 39, Is<SvyCrossSectionPointCursorHelper>},
    {"Profiles", "Tesl.SvyProfileCursorHelper", 1, Is<SvyProfileCursorHelper>},
    {"ProfilePoints", "Tesl.SvyProfilePointCursorHelper", 9, Is<SvyProfilePointCursorHelper>},
    {"Areas", "Tesl.SvyAreaCursorHelper", 1, Is<SvyAreaCursorHelper>},
    {"AreaPoints", "Tesl.SvyAreaPointCursorHelper", 16, Is<SvyAreaPointCursorHelper>},
    {"MiscellaneousShotPoints", "Tesl.SvyMiscShotPointCursorHelper", 5, Is<SvyMiscShotPointCursorHelper>},
    {"Benchmarks", "Tesl.SvyBenchmarkCursorHelper", 2, Is<SvyBenchmarkCursorHelper>},
    {"Gages", "Tesl.SvyGageCursorHelper", 2, Is<SvyGageCursorHelper>},
};

// The single field pairs with the one-element FieldMap({0}) used below; the tests here need object
// ids, not values.
const Ref<Fields> kOidOnly() { return MakeFields({{"OBJECTID", FieldTypeOID}}); }

using CursorFactoryTest = CursorFixture;

TEST_F(CursorFactoryTest, EachClassWordGivesItsCursorStandingOnTheFirstRecord) {
    const CursorSource source{OpenExample(), 0};
    for (const WordCase& c : kWords) {
        SCOPED_TRACE(c.word);
        Ref<IPlugInCursorHelper> cursor = CreateCursor(c.word, source, {FieldMap({0})});
        ASSERT_TRUE(c.isClass(cursor));
        // FetchRest reads from the cursor's present position, so a cursor already moved one record
        // on would give 2 instead of 3 for CrossSections.
        EXPECT_EQ(FetchRest(*cursor, kOidOnly()).oids.size(), static_cast<std::size_t>(c.count));

        // The same class is registered for other programs.
        Ref<IObject> created = CreateObject(c.progId);
        EXPECT_TRUE(c.isClass(query<IPlugInCursorHelper>(created)));
    }
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(CursorFactoryTest, AFetchByIdOrByEnvelopePreparesTheCursor) {
    const CursorSource source{OpenExample(), 0};
    // Object ids count from 0, so 30 is the 31st of the 39 points.
    Ref<IPlugInCursorHelper> byId = CreateCursor("CrossSectionPoints", source, {FieldMap({0}), 30});
    EXPECT_EQ(FetchRest(*byId, kOidOnly()).oids.front(), 30);

    // Around the third cross section only; the envelope given stays as it was.
    Ref<Envelope> third = Envelope::Create();
    third->PutCoords(3432700, 666600, 3433400, 666800);
    Ref<IPlugInCursorHelper> byEnvelope = CreateCursor("CrossSections", source, {FieldMap({0}), {}, third});
    // The first record is handed over without being tested against the envelope, so id 0 comes
    // before id 2, the third section.
    EXPECT_EQ(FetchRest(*byEnvelope, kOidOnly()).oids, (std::vector<Long>{0, 2}));
    EXPECT_EQ(third->XMin(), 3432700.0);
    EXPECT_EQ(third->YMax(), 666800.0);
    EXPECT_TRUE(third->SpatialReference().IsNothing());
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(CursorFactoryTest, WithoutASurveyTheCursorIsLeftUninitialisedWithItsFieldMap) {
    for (const WordCase& c : kWords) {
        SCOPED_TRACE(c.word);
        // Each pass expects exactly one dialog text, so the texts of the previous word must not
        // carry over.
        FreshServices();
        // A plain long is not a valid field map, so the resulting report proves that the setter
        // ran even with no survey.
        Ref<IPlugInCursorHelper> cursor = CreateCursor(c.word, {}, {Variant(Long{0}), 2});
        ASSERT_TRUE(c.isClass(cursor));
        EXPECT_TRUE(cursor->IsFinished());
        // The field map was set (and reported); the object id was not, since nothing was read.
        ASSERT_EQ(Dialog().size(), 1u);
        EXPECT_NE(Dialog()[0].find("FieldMap received not an array of longs"), Text::npos);
    }
}

TEST_F(CursorFactoryTest, AWordThatNamesNoCursorClassGivesNoCursor) {
    EXPECT_TRUE(CreateCursor("Bogus", {OpenExample(), 0}, {FieldMap({0})}).IsNothing());
    // This differs from a valid word only in case, so it pins the match as case-sensitive.
    EXPECT_TRUE(CreateCursor("crosssections", {OpenExample(), 0}, {FieldMap({0})}).IsNothing());
}

}  // namespace
}  // namespace tesl

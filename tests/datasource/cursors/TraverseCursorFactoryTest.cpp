/*
 * Checks that CreateCursor turns a class word and a source into the right traverse cursor and
 * applies the fetch options to it. Each test fills a CursorSource, asks for a cursor by word, and
 * then walks it or looks at where it stands. Where the source does not suit the word, a cursor
 * still comes back, but finished and with object id -1. The table of words gives both traverse
 * classes the same checks.
 */
#include <gtest/gtest.h>

#include <tessaline/datasource/cursors/CursorFactory.h>
#include <tessaline/datasource/cursors/TrvLineCursorHelper.h>
#include <tessaline/datasource/cursors/TrvPointCursorHelper.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/geometry/Envelope.h>
#include "tests/datasource/cursors/TraverseCursorFixture.h"

namespace tesl {
namespace {

struct TraverseWordCase {
    const char* word;
    const char* progId;
    // The records of the class in the example traverse and baseline.
    std::size_t traverseCount;
    std::size_t baselineCount;
    bool (*isClass)(const Ref<IPlugInCursorHelper>&);
};

const TraverseWordCase kTraverseWords[] = {
    {"Traverses", "Tesl.TrvLineCursorHelper", 1, 1, Is<TrvLineCursorHelper>},
    {"TraversePoints", "Tesl.TrvPointCursorHelper", 6, 4, Is<TrvPointCursorHelper>},
};

// One field only, to match the FieldMap({0}) the cursors are given; the tests here look at ids,
// not values.
Ref<Fields> OidOnly() { return MakeFields({{"OBJECTID", FieldTypeOID}}); }

using TraverseCursorFactoryTest = TraverseCursorFixture;

TEST_F(TraverseCursorFactoryTest, EachTraverseWordGivesItsCursorOverTheTraverseItself) {
    for (const TraverseWordCase& c : kTraverseWords) {
        SCOPED_TRACE(c.word);
        CursorSource source;
        source.traverse = OpenExampleTraverse();
        Ref<IPlugInCursorHelper> cursor = CreateCursor(c.word, source, {FieldMap({0})});
        ASSERT_TRUE(c.isClass(cursor));
        EXPECT_EQ(FetchRest(*cursor, OidOnly()).oids.size(), c.traverseCount);

        source.traverse = OpenExampleBaseline();
        EXPECT_EQ(FetchRest(*CreateCursor(c.word, source, {FieldMap({0})}), OidOnly()).oids.size(), c.baselineCount);

        // The same class is registered for other programs.
        EXPECT_TRUE(c.isClass(query<IPlugInCursorHelper>(CreateObject(c.progId))));
    }
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(TraverseCursorFactoryTest, AFetchByIdOrByEnvelopePreparesTheCursor) {
    CursorSource source;
    source.traverse = OpenExampleTraverse();
    // Id 4 starts the walk at the fifth of six points, so ids 4 and 5 are left. The line cursor
    // has a single record and stands on it whatever id is asked for, hence the 0 below.
    EXPECT_EQ(FetchRest(*CreateCursor("TraversePoints", source, {FieldMap({0}), 4}), OidOnly()).oids,
              (std::vector<Long>{4, 5}));
    EXPECT_EQ(FetchRest(*CreateCursor("Traverses", source, {FieldMap({0}), 4}), OidOnly()).oids,
              (std::vector<Long>{0}));

    // Around the third point (3432851.37, 665860.12) only.
    Ref<Envelope> third = Envelope::Create();
    // Point 2 lies inside this box. Id 0 comes back as well, because the point cursor hands over
    // its first point unfiltered and applies the envelope from the next move on.
    third->PutCoords(3432850, 665860, 3432852, 665861);
    EXPECT_EQ(FetchRest(*CreateCursor("TraversePoints", source, {FieldMap({0}), {}, third}), OidOnly()).oids,
              (std::vector<Long>{0, 2}));
    EXPECT_EQ(third->XMin(), 3432850.0);
    EXPECT_TRUE(Dialog().empty());
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(TraverseCursorFactoryTest, WithoutATraverseTheCursorIsLeftUninitialisedWithItsFieldMap) {
    // A survey alone does not start a traverse cursor.
    const CursorSource sources[] = {{}, {OpenExample()}};
    for (const CursorSource& source : sources) {
        for (const TraverseWordCase& c : kTraverseWords) {
            SCOPED_TRACE(c.word);
            FreshServices();
            // The id 2 must not reach the cursor: setting an id on a point cursor without a
            // traverse puts up a message box, and none is expected here.
            Ref<IPlugInCursorHelper> cursor = CreateCursor(c.word, source, {FieldMap({0}), 2});
            ASSERT_TRUE(c.isClass(cursor));
            EXPECT_TRUE(cursor->IsFinished());
            EXPECT_EQ(OidNow(*cursor), -1);
            EXPECT_TRUE(Dialog().empty());
            EXPECT_TRUE(services->MessageBoxes().empty());
        }
    }
}

TEST_F(TraverseCursorFactoryTest, ATraverseAloneStartsNoSurveyCursor) {
    CursorSource source;
    source.traverse = OpenExampleTraverse();
    Ref<IPlugInCursorHelper> cursor = CreateCursor("CrossSections", source, {FieldMap({0})});
    EXPECT_TRUE(cursor->IsFinished());
    EXPECT_EQ(OidNow(*cursor), -1);
}

}  // namespace
}  // namespace tesl

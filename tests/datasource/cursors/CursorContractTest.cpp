/*
 * Runs one set of rules against four cursor classes: those for cross sections and profiles, and
 * those for the points of each. A table of subjects holds, for each class, the functions that
 * create and drive it and the error texts it uses, so a test loops over the table and works
 * through the common cursor interface. The tests cover starting, field maps, object ids and the
 * end of the walk. Errors reach the caller in two ways: NextRecord throws, while the setters and
 * queries report to the dialog and return. The last tests check rules that differ between line and
 * point cursors.
 */
#include <gtest/gtest.h>

#include <functional>

#include <tessaline/datasource/cursors/SvyCrossSectionCursorHelper.h>
#include <tessaline/datasource/cursors/SvyCrossSectionPointCursorHelper.h>
#include <tessaline/datasource/cursors/SvyProfileCursorHelper.h>
#include <tessaline/datasource/cursors/SvyProfilePointCursorHelper.h>
#include <tessaline/platform/geometry/Point.h>
#include "tests/datasource/cursors/CursorFakes.h"
#include "tests/datasource/cursors/CursorFixture.h"

namespace tesl {
namespace {

using fakes::MakePoints;
using fakes::PointList;

// Keeps the order of the lines, since a section's position becomes its index in the cursor. An
// empty list of points still makes a section.
Ref<ICrossSectionIterator> SectionsOf(const std::vector<PointList>& lines) {
    std::vector<Ref<ICrossSection>> sections;
    for (const PointList& points : lines) sections.push_back(fakes::SectionThrough(points));
    return fakes::Sections(sections);
}

// Has the same parameter as SectionsOf, so either can be handed to SubjectOf as the function that
// makes the lines.
Ref<IProfileCenterlineIterator> ProfilesOf(const std::vector<PointList>& lines) {
    std::vector<Ref<IProfileCenterline>> profiles;
    for (const PointList& points : lines) {
        Ref<fakes::Profile> profile = MakeRef<fakes::Profile>();
        profile->points = points;
        profiles.push_back(profile);
    }
    return fakes::Profiles(profiles);
}

// One cursor class, driven through its own members.
struct Subject {
    // Serves as the trace text and also as the source name expected in errors and reports, so it
    // must match what the class itself gives.
    const char* name;
    // The text reported when an object id is set before Initialize.
    const char* notInitialized;
    // What NextRecord raises when never initialised; nullptr: error 91 of the missing iterator.
    const char* noIterator;
    // Chooses the expected values: a point cursor has four records over TwoLines and writes
    // PointTag, a line cursor has two and writes AltName.
    bool pointCursor;
    std::function<Ref<IPlugInCursorHelper>()> create;
    // Initialises it over lines of the given points (cross sections or profiles).
    std::function<void(IPlugInCursorHelper&, const std::vector<PointList>&)> initialize;
    // The field map and the object id are set on the concrete class, so these wrappers take the
    // common interface and cast down.
    std::function<void(IPlugInCursorHelper&, const Variant&)> fieldMap;
    std::function<void(IPlugInCursorHelper&, const Variant&)> oid;
};

// The cursor class and the line maker are template arguments, so the lambdas capture nothing.
template <class Cursor, auto LinesOf>
Subject SubjectOf(const char* name, const char* notInitialized, const char* noIterator, bool pointCursor) {
    return {name,
            notInitialized,
            noIterator,
            pointCursor,
            [] { return Ref<IPlugInCursorHelper>(Cursor::Create()); },
            [](IPlugInCursorHelper& cursor, const std::vector<PointList>& lines) {
                // A cast to a reference throws if the cursor is of another class, so a mix-up of
                // subjects fails the test at once.
                dynamic_cast<Cursor&>(cursor).Initialize(LinesOf(lines), 0);
            },
            [](IPlugInCursorHelper& cursor, const Variant& map) { dynamic_cast<Cursor&>(cursor).put_FieldMap(map); },
            [](IPlugInCursorHelper& cursor, const Variant& oid) { dynamic_cast<Cursor&>(cursor).put_OID(oid); }};
}

// Within each pair the line and the point cursor share the text for a missing initialisation. Only
// the point cursors have a text of their own for a missing iterator.
const Subject kSubjects[] = {
    SubjectOf<SvyCrossSectionCursorHelper, SectionsOf>(
        "SvyCrossSectionCursorHelper", "Cross Section Cursor has not been initialized.", nullptr, false),
    SubjectOf<SvyCrossSectionPointCursorHelper, SectionsOf>("SvyCrossSectionPointCursorHelper",
                                                            "Cross Section Cursor has not been initialized.",
                                                            "No Cross Section Iterator", true),
    SubjectOf<SvyProfileCursorHelper, ProfilesOf>(
        "SvyProfileCursorHelper", "Profile Centerline Cursor has not been initialized.", nullptr, false),
    SubjectOf<SvyProfilePointCursorHelper, ProfilesOf>("SvyProfilePointCursorHelper",
                                                       "Profile Centerline Cursor has not been initialized.",
                                                       "No Profile Centerline Iterator", true),
};

// Two lines of two points each: two records for a line cursor, four for a point cursor.
std::vector<PointList> TwoLines() {
    // The first point carries the tag 1, which the tests expect in PointTag on record 0.
    return {MakePoints(1, {{0, 0, 1}, {10, 0, 1}}), MakePoints(3, {{0, 10, 1}, {10, 10, 1}})};
}

// Neither field is written by a line cursor, and a point cursor writes only the second, so a row
// tells the two kinds apart.
Ref<Fields> OidAndTag() { return MakeFields({{"OBJECTID", FieldTypeOID}, {"PointTag", FieldTypeString}}); }

using CursorContractTest = CursorFixture;

TEST_F(CursorContractTest, ACursorNeverInitialisedIsFinishedAndWritesNothing) {
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE(s.name);
        // Clears what earlier subjects reported, because the dialog is compared with a complete
        // list for each subject.
        FreshServices();
        Ref<IPlugInCursorHelper> cursor = s.create();
        s.fieldMap(*cursor, FieldMap({0, 0}));
        EXPECT_TRUE(cursor->IsFinished());

        Ref<RowBuffer> row = RowBuffer::Create(OidAndTag());
        // With no record to stand on, the answer is -1 and not an object id.
        EXPECT_EQ(cursor->QueryValues(row), -1);
        EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", "-"}));

        Ref<Point> shape = Point::Create();
        // Placed first, so an empty point afterwards shows that QueryShape clears it even without
        // a record.
        shape->PutCoords(1, 2);
        cursor->QueryShape(shape);
        EXPECT_TRUE(shape->IsEmpty());

        // Setting the object id does not throw here. The failure goes to the dialog, and it is the
        // one report the calls so far have made.
        s.oid(*cursor, Variant(Long{1}));
        EXPECT_EQ(Dialog(), (std::vector<Text>{Reported("Let OID", s.name, "-200010", s.notInitialized)}));

        // NextRecord has no handler: the caller gets the error, never a crash.
        const ComError error = NextRecordError(*cursor);
        if (s.noIterator) {
            EXPECT_EQ(error.Number(), -200010);
            EXPECT_EQ(error.Source(), s.name);
            EXPECT_STREQ(error.what(), s.noIterator);
        } else {
            // Number 91 is the automation runtime's own error for using an object variable that is
            // not set.
            EXPECT_EQ(error.Number(), 91);
        }
        EXPECT_TRUE(cursor->IsFinished());
    }
}

TEST_F(CursorContractTest, ACursorOverNothingIsFinishedAtOnceAndSignalsTheEndAgainAndAgain) {
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE(s.name);
        Ref<IPlugInCursorHelper> cursor = s.create();
        s.fieldMap(*cursor, FieldMap({0, 0}));
        // Initialised, but with no lines. This must differ from the case without Initialize: the
        // end is signalled with its own text and nothing is reported.
        s.initialize(*cursor, {});
        EXPECT_TRUE(cursor->IsFinished());
        EXPECT_EQ(cursor->QueryValues(RowBuffer::Create(OidAndTag())), -1);
        // Twice, because the end must be a lasting state: a second call raises the same error
        // rather than another one.
        for (int i = 0; i < 2; ++i) {
            const ComError error = NextRecordError(*cursor);
            EXPECT_EQ(error.Number(), -200010);
            EXPECT_EQ(error.Source(), s.name);
            EXPECT_STREQ(error.what(), "No next record");
        }
    }
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(CursorContractTest, AFieldMapNotOfLongsOrNotFromZeroIsReportedAndKept) {
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE(s.name);
        FreshServices();
        Ref<IPlugInCursorHelper> cursor = s.create();
        s.initialize(*cursor, TwoLines());

        // Doubles: reported, yet the map serves.
        s.fieldMap(*cursor, VariantArray(vbDouble, 0, {Variant(0.0), Variant(0.0)}));
        Ref<RowBuffer> row = RowBuffer::Create(OidAndTag());
        EXPECT_EQ(cursor->QueryValues(row), 0);
        // Object id fields are not written, so the tag is what shows that the map of doubles was
        // used. A line cursor has no PointTag and leaves it alone.
        const Text expectedTag = s.pointCursor ? "\"1\"" : "-";
        EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", expectedTag}));

        // From 1: reported, and reading it from 0 fails inside QueryValues.
        s.fieldMap(*cursor, VariantArray(vbLong, 1, {Variant(Long{0}), Variant(Long{0})}));
        // The failure stays inside QueryValues, which still answers 0 rather than the -1 of a
        // finished cursor.
        EXPECT_EQ(cursor->QueryValues(RowBuffer::Create(OidAndTag())), 0);

        // Three reports in the order of the calls. The first QueryValues adds none, since a map of
        // doubles from zero can be read; the second fails at index 0, which an array starting at 1
        // does not have.
        EXPECT_EQ(
            Dialog(),
            (std::vector<Text>{
                Reported("Let FieldMap", s.name, "-200010",
                         "Unexepected situation: FieldMap received not an array of longs"),
                Reported("Let FieldMap", s.name, "-200010", "Unexepected situation: FieldMap array not based on zero"),
                Reported("IPlugInCursorHelper_QueryValues", s.name, "9", "Subscript out of range"),
            }));
    }
}

TEST_F(CursorContractTest, AFieldMapOfAnotherLengthWritesNothingAndAnswersZero) {
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE(s.name);
        FreshServices();
        Ref<IPlugInCursorHelper> cursor = s.create();
        // Three elements for two fields. The setter accepts this, as the fields become known only
        // with a row, so the mismatch is reported by QueryValues.
        s.fieldMap(*cursor, FieldMap({0, 0, 0}));
        s.initialize(*cursor, TwoLines());
        Ref<RowBuffer> row = RowBuffer::Create(OidAndTag());
        EXPECT_EQ(cursor->QueryValues(row), 0);
        // The length is checked before anything is written, so the row is not left half filled.
        EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", "-"}));
        EXPECT_EQ(Dialog(),
                  (std::vector<Text>{Reported("IPlugInCursorHelper_QueryValues", s.name, "-200010",
                                              "Number of elements in Fieldmap does not match number of fields")}));
    }
}

TEST_F(CursorContractTest, OnlyWantedFieldsOfTheTableAreWritten) {
    // A point cursor's PointTag and a line cursor's AltName are both in their tables.
    const Ref<Fields> fields = MakeFields({{"OBJECTID", FieldTypeOID},
                                           {"Shape", FieldTypeGeometry},
                                           {"PointTag", FieldTypeString},
                                           {"AltName", FieldTypeString},
                                           {"Bogus", FieldTypeString},
                                           {"PointId", FieldTypeInteger}});
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE(s.name);
        Ref<IPlugInCursorHelper> cursor = s.create();
        // The OID and shape fields are asked for and never written; PointId is not wanted.
        s.fieldMap(*cursor, FieldMap({0, 1, 2, 3, 4, -1}));
        s.initialize(*cursor, TwoLines());
        Ref<RowBuffer> row = RowBuffer::Create(fields);
        EXPECT_EQ(cursor->QueryValues(row), 0);
        // Every kind skips Bogus, which is in no table, without a report. A point cursor could
        // write PointId, but its map element is -1, so it stays untouched.
        const std::vector<Text> expected = s.pointCursor ? std::vector<Text>{"-", "-", "\"1\"", "-", "-", "-"}
                                                         : std::vector<Text>{"-", "-", "-", "\"\"", "-", "-"};
        EXPECT_EQ(Shown(*row), expected);
    }
    EXPECT_TRUE(Dialog().empty());
}

// The fields a cursor writes are worked out once for a field collection and a field map: a row
// of another collection, or a new map, must be written by its own fields, and a map element that
// is not a number must fail at its field on every row, after the fields before it.
TEST_F(CursorContractTest, RowsFollowTheirOwnFieldsAndTheLatestFieldMap) {
    const Ref<Fields> tagFirst =
        MakeFields({{"OBJECTID", FieldTypeOID}, {"PointTag", FieldTypeString}, {"AltName", FieldTypeString}});
    // The same three fields in reverse, with PointTag in the middle both times, so a write by
    // stale positions would put AltName into the object id's place.
    const Ref<Fields> tagLast =
        MakeFields({{"AltName", FieldTypeString}, {"PointTag", FieldTypeString}, {"OBJECTID", FieldTypeOID}});
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE(s.name);
        FreshServices();
        // A dash stands for the field that the subject's table lacks, so the same expectations
        // serve line and point cursors.
        const Text tag = s.pointCursor ? "\"1\"" : "-";
        const Text altName = s.pointCursor ? "-" : "\"\"";
        Ref<IPlugInCursorHelper> cursor = s.create();
        s.fieldMap(*cursor, FieldMap({0, 0, 0}));
        s.initialize(*cursor, TwoLines());

        Ref<RowBuffer> row = RowBuffer::Create(tagFirst);
        cursor->QueryValues(row);
        EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", tag, altName}));
        // Only the row's fields change here, not the map, so the cursor has to notice the new
        // collection by itself.
        row = RowBuffer::Create(tagLast);
        cursor->QueryValues(row);
        EXPECT_EQ(Shown(*row), (std::vector<Text>{altName, tag, "-"}));

        // Now the map changes while the fields stay. The first element drops AltName, which comes
        // first in this collection.
        s.fieldMap(*cursor, FieldMap({-1, 0, 0}));
        row = RowBuffer::Create(tagLast);
        cursor->QueryValues(row);
        EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", tag, "-"}));

        // The text in the middle element makes the setter report an array not of longs, but the
        // map is kept, and the trouble appears when a row reaches that element.
        s.fieldMap(*cursor, VariantArray(vbVariant, 0, {Variant(Long{0}), Variant(Text("x")), Variant(Long{0})}));
        // Two rounds, so that a list of fields worked out in the first cannot let the second pass
        // without the error.
        for (int again = 0; again < 2; ++again) {
            row = RowBuffer::Create(tagFirst);
            EXPECT_EQ(cursor->QueryValues(row), 0);
            // The walk over the fields stops at index 1, so AltName at index 2 is not reached.
            // Line cursors fail here too, although PointTag is not in their table.
            EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", "-", "-"}));
            row = RowBuffer::Create(tagLast);
            EXPECT_EQ(cursor->QueryValues(row), 0);
            // With the fields reversed, AltName comes before the failing element and has already
            // been written when the error occurs.
            EXPECT_EQ(Shown(*row), (std::vector<Text>{altName, "-", "-"}));
        }
        const Text mismatch = Reported("IPlugInCursorHelper_QueryValues", s.name, "13", "Type mismatch");
        const Text notLongs = Reported("Let FieldMap", s.name, "-200010",
                                       "Unexepected situation: FieldMap received not an array of longs");
        // One report from the setter, then four from QueryValues: two rounds with two rows each.
        EXPECT_EQ(Dialog(), (std::vector<Text>{notLongs, mismatch, mismatch, mismatch, mismatch}));
    }
}

TEST_F(CursorContractTest, SettingTheObjectIdMovesOnOrRestartsAndPastTheEndLeavesTheCursorFinished) {
    for (const Subject& s : kSubjects) {
        SCOPED_TRACE(s.name);
        FreshServices();
        // The highest object id over TwoLines, from four points or two lines.
        const Long last = s.pointCursor ? 3 : 1;
        Ref<IPlugInCursorHelper> cursor = s.create();
        s.fieldMap(*cursor, FieldMap({0}));
        s.initialize(*cursor, TwoLines());

        s.oid(*cursor, Variant(last));
        EXPECT_EQ(OidNow(*cursor), last);
        // Asking for the id the cursor already has must not move it on or restart it.
        s.oid(*cursor, Variant(last));
        EXPECT_EQ(OidNow(*cursor), last);
        // A smaller id cannot be reached by moving on, so the cursor starts its walk again.
        s.oid(*cursor, Variant(Long{0}));
        EXPECT_EQ(OidNow(*cursor), 0);
        // A double is taken as the automation language converts it.
        s.oid(*cursor, Variant(last + 0.4));
        // The conversion rounds to the nearest whole number: 3.4 gives 3 and 1.4 gives 1.
        EXPECT_EQ(OidNow(*cursor), last);
        EXPECT_TRUE(Dialog().empty());

        // Past the end: reported, finished, and the object id kept, so asking for it again
        // moves nothing.
        s.oid(*cursor, Variant(Long{7}));
        EXPECT_EQ(Dialog(), (std::vector<Text>{Reported("Let OID", s.name, "-200010", "No next record")}));
        EXPECT_TRUE(cursor->IsFinished());
        // The walk towards 7 ended on the last record, whose id the cursor kept. The same id
        // counts as no change, so the cursor stays finished although that record exists.
        s.oid(*cursor, Variant(last));
        EXPECT_TRUE(cursor->IsFinished());
        // Smaller than the kept id, so this restarts the walk and brings the cursor back from its
        // finished state.
        s.oid(*cursor, Variant(Long{0}));
        EXPECT_FALSE(cursor->IsFinished());
        EXPECT_EQ(OidNow(*cursor), 0);
    }
}

TEST_F(CursorContractTest, ObjectIdMinusOneStandsBeforeTheFirstRecordOfARecordCursor) {
    Ref<SvyCrossSectionCursorHelper> cursor = SvyCrossSectionCursorHelper::Create();
    cursor->put_FieldMap(FieldMap({0}));
    cursor->Initialize(SectionsOf(TwoLines()), 0);
    // Moves to record 1 first, so that the object id set next is a step back and causes a restart.
    cursor->NextRecord();
    cursor->put_OID(Variant(Long{-1}));
    // After the restart no record has been taken yet, so this step leads to record 0 and not to
    // record 1.
    cursor->NextRecord();
    EXPECT_EQ(OidNow(*cursor), 0);
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(CursorContractTest, APointCursorCountsParentsWithoutPointsInItsParentIndex) {
    const Ref<Fields> fields = MakeFields({{"OBJECTID", FieldTypeOID}, {"CrossSectionOID", FieldTypeInteger}});
    // Sections without points at the start, in the middle and at the end. They yield no records
    // but still take up an index, so the sections with points have the indexes 1 and 3.
    const std::vector<PointList> lines = {{},
                                          MakePoints(1, {{0, 0, 1}, {1, 0, 1}, {2, 0, 1}}),
                                          {},
                                          MakePoints(4, {{0, 5, 1}, {1, 5, 1}, {2, 5, 1}, {3, 5, 1}}),
                                          {}};
    Ref<SvyCrossSectionPointCursorHelper> cursor = SvyCrossSectionPointCursorHelper::Create();
    cursor->put_FieldMap(WantEvery(fields));
    cursor->Initialize(SectionsOf(lines), 0);

    std::vector<Text> parents;
    for (const Ref<RowBuffer>& row : FetchRest(*cursor, fields).rows) parents.push_back(Shown(row->Value(1)));
    // Three points of section 1, then four of section 3, with object ids 0 to 6. The empty section
    // at the end neither adds a record nor causes a report.
    EXPECT_EQ(parents, (std::vector<Text>{"#1", "#1", "#1", "#3", "#3", "#3", "#3"}));

    // Restarted by a smaller object id, the walk counts the same way.
    cursor->put_OID(Variant(Long{4}));
    Ref<RowBuffer> row = RowBuffer::Create(fields);
    // Ids 0 to 2 belong to section 1, so id 4 is the second point of section 3. A section count
    // that was not reset on the restart would give a number above 3.
    EXPECT_EQ(cursor->QueryValues(row), 4);
    EXPECT_EQ(Shown(*row), (std::vector<Text>{"-", "#3"}));
    EXPECT_TRUE(Dialog().empty());
}

TEST_F(CursorContractTest, APointCursorsNegativeObjectIdWalksToTheEnd) {
    Ref<SvyProfilePointCursorHelper> cursor = SvyProfilePointCursorHelper::Create();
    cursor->put_FieldMap(FieldMap({0}));
    cursor->Initialize(ProfilesOf(TwoLines()), 0);
    // Lower than the current id 0, so the walk restarts, and since no point has the id -2 it runs
    // through all four points. A record cursor, by contrast, can be placed before its first record
    // with -1.
    cursor->put_OID(Variant(Long{-2}));
    EXPECT_EQ(Dialog(),
              (std::vector<Text>{Reported("Let OID", "SvyProfilePointCursorHelper", "-200010", "No next record")}));
    // The setter returns normally after its report, so the finished state is what tells the caller
    // that no record was found.
    EXPECT_TRUE(cursor->IsFinished());
}

}  // namespace
}  // namespace tesl

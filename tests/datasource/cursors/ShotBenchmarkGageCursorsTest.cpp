/*
 * Runs the same checks over the shot, benchmark and gage cursors, with tables instead of a test
 * per class. The first test opens survey files, lists the expected records from the survey's own
 * objects and compares them with what a cursor made by class name returns. The others work on
 * ItemSubject entries, which wrap each concrete cursor in functions so that one loop can create,
 * initialise and set it. They cover a cursor without an iterator, one over an empty iterator, and
 * setters given bad input. Setters log their errors, while NextRecord throws them.
 */
#include <gtest/gtest.h>

#include <functional>

#include <tessaline/core/model/IGageIterator.h>
#include <tessaline/core/model/IMiscShotPointIterator.h>
#include <tessaline/core/model/IVerticalControlIterator.h>
#include <tessaline/datasource/cursors/CursorFactory.h>
#include <tessaline/datasource/cursors/SvyBenchmarkCursorHelper.h>
#include <tessaline/datasource/cursors/SvyGageCursorHelper.h>
#include <tessaline/datasource/cursors/SvyMiscShotPointCursorHelper.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/readers/SurveyFactory.h>
#include <tessaline/readers/entities/QJMiscShotPoint.h>
#include "tests/datasource/cursors/CursorFakes.h"
#include "tests/datasource/cursors/CursorFixture.h"

namespace tesl {
namespace {

// What a record is known by and where it lies, as the survey's own objects give it.
struct Expected {
    Text label;
    bool placed;
    Double x, y;
};

std::vector<Expected> ShotsOf(ISurvey& survey) {
    std::vector<Expected> shots;
    Ref<IMiscShotPointIterator> items = survey.MiscShotPoints();
    while (Ref<IMiscShotPoint> shot = items->GetNext()) {
        // The shot's point is used without a null check, so the survey files listed below must
        // give each shot a point.
        shots.push_back({shot->Point()->PointTag(), true, shot->Point()->X(), shot->Point()->Y()});
    }
    return shots;
}

template <class Item>
Expected Positioned(Item& item) {
    // One undefined coordinate is enough to make the item unplaced. Both are still copied, but the
    // test compares them for placed items alone.
    const bool placed = item.Easting() != UndefinedValue && item.Northing() != UndefinedValue;
    return {item.Name(), placed, item.Easting(), item.Northing()};
}

std::vector<Expected> BenchmarksOf(ISurvey& survey) {
    std::vector<Expected> benchmarks;
    Ref<IVerticalControlIterator> items = survey.VerticalControls();
    while (Ref<IVerticalControl> benchmark = items->GetNext()) benchmarks.push_back(Positioned(*benchmark));
    return benchmarks;
}

std::vector<Expected> GagesOf(ISurvey& survey) {
    std::vector<Expected> gages;
    Ref<IGageIterator> items = survey.Gages();
    while (Ref<IGage> gage = items->GetNext()) gages.push_back(Positioned(*gage));
    return gages;
}

struct ClassCase {
    const char* word;
    // The field the record is known by.
    const char* labelField;
    // Reads the records without a cursor, to have something to compare the cursor with.
    std::vector<Expected> (*expected)(ISurvey&);
};

// The order has to match the counts in SurveyCase, which are looked up by the same index.
const ClassCase kClasses[] = {
    {"MiscellaneousShotPoints", "PointTag", ShotsOf},
    {"Benchmarks", "Name", BenchmarksOf},
    {"Gages", "Name", GagesOf},
};

struct SurveyCase {
    Text file;
    // How many shots, benchmarks and gages the file holds.
    std::size_t counts[3];
};

using ShotBenchmarkGageCursorsTest = CursorFixture;

TEST_F(ShotBenchmarkGageCursorsTest, EverySurveyFileGivesEveryShotBenchmarkAndGageThroughItsCursor) {
    const Text data = TESSALINE_TEST_DATA;
    // The counts are written out because the expected list and the cursor draw on the same opened
    // survey: a record lost in reading would be missing from both, and comparing them would not
    // show it. The first entry means 5 shots, 2 benchmarks and 2 gages.
    const SurveyCase surveys[] = {
        {examples + "/AMT2107.qj", {5, 2, 2}},
        {examples + "/sample.830", {0, 3, 6}},
        {examples + "/sample.pro", {0, 0, 0}},
        {data + "/qj/benchmarks.qj", {1, 2, 0}},
        {data + "/qj/gages.qj", {0, 1, 2}},
        {data + "/qj/misc-shots.qj", {4, 0, 0}},
        {data + "/qj/vertical-adjustment.qj", {2, 2, 0}},
        {data + "/qj/realistic/levee-survey.qj", {2, 2, 1}},
        {data + "/txb830/lafourche.830", {0, 2, 3}},
        {data + "/txb830/readings.830", {0, 3, 2}},
        {data + "/txb830/duplicates.830", {0, 2, 2}},
    };
    for (const SurveyCase& s : surveys) {
        const Ref<ISurvey> survey = query<ISurvey>(SurveyFactory::Create()->OpenSurveyFile(s.file).AsObject());
        ASSERT_TRUE(survey) << s.file;
        for (std::size_t k = 0; k < std::size(kClasses); ++k) {
            const ClassCase& c = kClasses[k];
            SCOPED_TRACE(s.file + " " + c.word);
            const std::vector<Expected> expected = c.expected(*survey);
            ASSERT_EQ(expected.size(), s.counts[k]);

            const Ref<Fields> fields = MakeFields({{"OBJECTID", FieldTypeOID}, {c.labelField, FieldTypeString}});
            Ref<IPlugInCursorHelper> cursor = CreateCursor(c.word, {.survey = survey}, {WantEvery(fields)});
            for (std::size_t i = 0; i < expected.size(); ++i) {
                Ref<RowBuffer> row = RowBuffer::Create(fields);
                ASSERT_FALSE(cursor->IsFinished()) << i;
                EXPECT_EQ(cursor->QueryValues(row), static_cast<Long>(i));
                EXPECT_EQ(row->Value(1).AsText(), expected[i].label);
                Ref<Point> shape = Point::Create();
                cursor->QueryShape(shape);
                // An item without a position still has its record, id and label; just its shape is
                // empty. The ids therefore keep in step with the expected list.
                EXPECT_EQ(shape->IsEmpty(), !expected[i].placed) << i;
                if (expected[i].placed) {
                    EXPECT_EQ(shape->X(), expected[i].x);
                    EXPECT_EQ(shape->Y(), expected[i].y);
                }
                // Stops on the last record, so that the throwing call stays outside the loop. For
                // a class without records, as in sample.pro, the loop does not run and that call
                // is the first one the cursor gets.
                if (i + 1 < expected.size()) cursor->NextRecord();
            }
            EXPECT_THROW(cursor->NextRecord(), ComError);
            EXPECT_TRUE(cursor->IsFinished());
        }
    }
    EXPECT_TRUE(Dialog().empty());
}

// One of the three cursor classes, driven through its own members.
struct ItemSubject {
    const char* name;
    // Logged by the OID setter when the cursor has no iterator; the next text is what NextRecord
    // throws in the same state.
    const char* notInitialized;
    const char* noIterator;
    const char* fieldMapProcedure;
    const char* oidProcedure;
    std::function<Ref<IPlugInCursorHelper>()> create;
    // Initialises it over the given number of records.
    std::function<void(IPlugInCursorHelper&, int)> initialize;
    std::function<void(IPlugInCursorHelper&, const Variant&)> fieldMap;
    std::function<void(IPlugInCursorHelper&, const Variant&)> oid;
};

// Shot i has the id i + 1 and lies at (i, i), so a count of 2 gives ids 1 and 2 at (0, 0) and (1,
// 1). The point is needed because the shot cursor cannot read values or a shape without one.
Ref<IMiscShotPointIterator> ShotsCounting(int count) {
    std::vector<Ref<IMiscShotPoint>> shots;
    for (int i = 0; i < count; ++i) {
        Ref<QJMiscShotPoint> shot = QJMiscShotPoint::Create();
        Ref<QJSurveyPoint> point = QJSurveyPoint::Create();
        point->Initialize(std::to_string(i + 1), i, i, 1, 0, "", "", UndefinedValue, UndefinedValue);
        shot->SetPoint(point);
        shots.push_back(shot);
    }
    return MakeRef<fakes::List<IMiscShotPointIterator, IMiscShotPoint>>(std::move(shots));
}

// A count of 0 gives an empty iterator, which the cursors tell apart from having none.
Ref<IVerticalControlIterator> BenchmarksCounting(int count) {
    std::vector<Ref<IVerticalControl>> benchmarks;
    for (int i = 0; i < count; ++i) benchmarks.push_back(fakes::MakeBenchmark("B" + std::to_string(i)));
    return MakeRef<fakes::List<IVerticalControlIterator, IVerticalControl>>(std::move(benchmarks));
}

Ref<IGageIterator> GagesCounting(int count) {
    std::vector<Ref<IGage>> gages;
    for (int i = 0; i < count; ++i) gages.push_back(fakes::MakeGage("G" + std::to_string(i)));
    return MakeRef<fakes::List<IGageIterator, IGage>>(std::move(gages));
}

template <class Cursor, auto Counting>
ItemSubject ItemSubjectOf(const char* name, const char* notInitialized, const char* noIterator, const char* fieldMapProcedure,
                  const char* oidProcedure) {
    // Counting is a template argument, so the lambdas can call it without capturing anything. The
    // casts lead to the concrete class whose members are under test; a cursor of another class
    // would make them throw std::bad_cast.
    return {
        name,
        notInitialized,
        noIterator,
        fieldMapProcedure,
        oidProcedure,
        [] { return Ref<IPlugInCursorHelper>(Cursor::Create()); },
        [](IPlugInCursorHelper& cursor, int count) { dynamic_cast<Cursor&>(cursor).Initialize(Counting(count), 0); },
        [](IPlugInCursorHelper& cursor, const Variant& map) { dynamic_cast<Cursor&>(cursor).put_FieldMap(map); },
        [](IPlugInCursorHelper& cursor, const Variant& oid) { dynamic_cast<Cursor&>(cursor).put_OID(oid); }};
}

// The texts are compared whole and must match the cursors' own letter for letter. The shot
// cursor's procedure names begin with Let, those of the other two do not.
const ItemSubject kItemSubjects[] = {
    ItemSubjectOf<SvyMiscShotPointCursorHelper, ShotsCounting>(
        "SvyMiscShotPointCursorHelper", "Miscellaneous Shot Point Cursor has not been initialized.",
        "No Miscellaneous Shot Point Iterator", "Let FieldMap", "Let OID"),
    ItemSubjectOf<SvyBenchmarkCursorHelper, BenchmarksCounting>("SvyBenchmarkCursorHelper",
                                                            "Benchmark Cursor has not been initialized.",
                                                            "No Benchmark Iterator", "FieldMap", "OID"),
    ItemSubjectOf<SvyGageCursorHelper, GagesCounting>("SvyGageCursorHelper", "Gage Cursor has not been initialized.",
                                                  "No Gage Iterator", "FieldMap", "OID"),
};

// Without an iterator the cursor acts like a finished one: the object id is -1 and a shape is
// emptied, with nothing logged. Moving it is an error, which the OID setter logs and NextRecord
// throws.
TEST_F(ShotBenchmarkGageCursorsTest, ACursorNeverInitialisedNamesItsMissingIteratorInNextRecord) {
    for (const ItemSubject& s : kItemSubjects) {
        SCOPED_TRACE(s.name);
        // Gives each subject an empty log, since the log is compared whole and would otherwise
        // still hold the previous subject's entry.
        FreshServices();
        Ref<IPlugInCursorHelper> cursor = s.create();
        s.fieldMap(*cursor, FieldMap({0}));
        EXPECT_TRUE(cursor->IsFinished());
        EXPECT_EQ(OidNow(*cursor), -1);
        Ref<Point> shape = Point::Create();
        shape->PutCoords(1, 2);
        cursor->QueryShape(shape);
        EXPECT_TRUE(shape->IsEmpty());

        s.oid(*cursor, Variant(Long{0}));
        EXPECT_EQ(Dialog(), (std::vector<Text>{Reported(s.oidProcedure, s.name, "-200010", s.notInitialized)}));

        // The second round shows that the failed call changed nothing: the same error comes again.
        for (int i = 0; i < 2; ++i) {
            const ComError error = NextRecordError(*cursor);
            EXPECT_EQ(error.Number(), -200010);
            EXPECT_EQ(error.Source(), s.name);
            EXPECT_STREQ(error.what(), s.noIterator);
        }
        EXPECT_TRUE(cursor->IsFinished());
    }
}

TEST_F(ShotBenchmarkGageCursorsTest, TheSettersReportUnderTheirClassesOwnProcedureTexts) {
    for (const ItemSubject& s : kItemSubjects) {
        SCOPED_TRACE(s.name);
        FreshServices();
        Ref<IPlugInCursorHelper> cursor = s.create();
        s.initialize(*cursor, 2);
        // The doubles fail on their element type, and the longs of the next line on a lower bound
        // of 1. Both are logged, and the good map set afterwards is accepted.
        s.fieldMap(*cursor, VariantArray(vbDouble, 0, {Variant(0.0)}));
        s.fieldMap(*cursor, VariantArray(vbLong, 1, {Variant(Long{0})}));

        s.fieldMap(*cursor, FieldMap({0}));
        // Of two records, id 1 is the last one that can be reached; the id 5 set next runs off the
        // end.
        s.oid(*cursor, Variant(Long{1}));
        EXPECT_EQ(OidNow(*cursor), 1);
        // Past the last record: reported, and finished.
        s.oid(*cursor, Variant(Long{5}));
        EXPECT_TRUE(cursor->IsFinished());

        // Five setter calls leave three entries, as the good map and the id 1 log nothing. The
        // last entry has NextRecord's text under the setter's name: the setter does not let that
        // error out to its caller.
        EXPECT_EQ(Dialog(), (std::vector<Text>{
                                Reported(s.fieldMapProcedure, s.name, "-200010",
                                         "Unexepected situation: FieldMap received not an array of longs"),
                                Reported(s.fieldMapProcedure, s.name, "-200010",
                                         "Unexepected situation: FieldMap array not based on zero"),
                                Reported(s.oidProcedure, s.name, "-200010", "No next record"),
                            }));
    }
}

TEST_F(ShotBenchmarkGageCursorsTest, ACursorOverNothingIsFinishedAtOnce) {
    for (const ItemSubject& s : kItemSubjects) {
        SCOPED_TRACE(s.name);
        Ref<IPlugInCursorHelper> cursor = s.create();
        s.fieldMap(*cursor, FieldMap({0}));
        s.initialize(*cursor, 0);
        EXPECT_TRUE(cursor->IsFinished());
        EXPECT_EQ(OidNow(*cursor), -1);
        // The text tells an empty iterator from a missing one: here there is no next record,
        // whereas a cursor never initialised names the iterator it lacks.
        const ComError error = NextRecordError(*cursor);
        EXPECT_EQ(error.Source(), s.name);
        EXPECT_STREQ(error.what(), "No next record");
    }
    // One check after the loop is enough, because no subject is expected to log anything.
    EXPECT_TRUE(Dialog().empty());
}

}  // namespace
}  // namespace tesl

/*
 * Exercises the table that turns four words into a coordinate system id, together with the
 * bounding box kept per id and the projection file named after it. Nearly every test builds a CSV
 * from kCoordSysHeader and some records, loads it through Loaded and then queries the domain.
 * Creating a domain reads COORDSYS.csv by itself, so a test that puts a broken file there must do
 * so after Loaded has returned. Load errors are raised, not shown, and LoadFailure turns them into
 * one line of text to compare. The box tests run one list of positions through four kinds of
 * placed object by way of kBoxTests.
 */
#include <tessaline/core/reference/SurveyCoordinateSystemDomain.h>

#include <filesystem>
#include <functional>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/reference/ReferenceGuids.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include "tests/core/files/Utf16Bytes.h"
#include "tests/core/reference/PlacedObjects.h"
#include "tests/core/reference/ReferenceFixture.h"
#include "tests/platform/automation/ErrorNumberOf.h"

namespace tesl {
namespace {

// This line is not read as a record: if it were, the word CSID would stand in the id field and
// raise a type mismatch.
const char* const kCoordSysHeader = "FIPS,DATUM,EPOCH,UNITS,MINX,MINY,MAXX,MAXY,CSID\r\n";

// The first record has blanks and small letters to be folded away. The second shares id 3452 but
// has no bounds, which neither raises an error nor drops the box of the first. Id 4326.5 comes
// back as 4326, and the x among the bounds of 6479 costs it its box but not its id. The blank line
// and the lines of eight and ten fields are passed over, and the last record has no line end.
const char* const kTable =
    " 1702 , nad83 , 1986 , ft ,2446298,127290,4107899,943948,3452\r\n"
    "LA SOUTH,NAD83,1986,FT,,,,,3452\r\n"
    "1701,NAD83,1986,FT,,,,,3451\r\n"
    "UTM15,NAD83,,M,100,200,300.5,400,26915\r\n"
    "GEOGRAPHIC,WGS84,,DEG,-180,-90,180,90,4326.5\r\n"
    "1702,NAD83,2011,FT,1,2,3,x,6479\r\n"
    "\r\n"
    "SHORT,NAD83,1986,FT,1,2,3,4\r\n"
    "LONG,NAD83,1986,FT,1,2,3,4,5,6\r\n"
    "UTM16,NAD83,1986,M,1,2,3,4,26916";

class SurveyCoordinateSystemDomainTest : public ReferenceFixture {
protected:
    // Create already performs a load of the configured table, so an error in COORDSYS.csv surfaces
    // here before the given records are read.
    Ref<SurveyCoordinateSystemDomain> Loaded(const Text& records) {
        auto domain = SurveyCoordinateSystemDomain::Create();
        domain->LoadTable(tables.Write("table.csv", kCoordSysHeader + records));
        return domain;
    }

    // The description a load error is raised with, or "no error".
    static Text LoadFailure(const std::function<void()>& load) {
        // Number, source and description are joined by single blanks, as in "53 Tesl File not
        // found : ()". An exception of another type is not caught and fails the test.
        try {
            load();
        } catch (const ComError& error) {
            return std::to_string(error.Number()) + " " + error.Source() + " " + error.Description();
        }
        return "no error";
    }
};

// Loading trims and upper-cases the words, while a lookup only upper-cases them. So "nad83" finds
// NAD83, but " 1702" and "NAD83 " find nothing and give 0, the answer for unknown words.
TEST_F(SurveyCoordinateSystemDomainTest, FindsIdsByTheFourWordsUpperCasedButNotTrimmed) {
    auto domain = Loaded(kTable);
    struct Case {
        const char* fips;
        const char* datum;
        const char* epoch;
        const char* units;
        Long id;
    };
    // The record with the unusable bound is still found as 6479. SHORT and LONG give 0 because
    // their lines do not have nine fields, and an empty epoch is a word like the others, needed to
    // match UTM15.
    const Case cases[] = {
        {"1702", "NAD83", "1986", "FT", 3452},  {"1702", "nad83", "1986", "ft", 3452},
        {"la south", "nad83", "1986", "ft", 3452}, {"1701", "NAD83", "1986", "FT", 3451},
        {"utm15", "NAD83", "", "m", 26915},     {"GEOGRAPHIC", "WGS84", "", "DEG", 4326},
        {"1702", "NAD83", "2011", "FT", 6479},  {"UTM16", "NAD83", "1986", "M", 26916},
        {" 1702", "NAD83", "1986", "FT", 0},    {"1702", "NAD83 ", "1986", "FT", 0},
        {"SHORT", "NAD83", "1986", "FT", 0},    {"LONG", "NAD83", "1986", "FT", 0},
        {"", "", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.fips) + "," + c.datum + "," + c.epoch + "," + c.units);
        EXPECT_EQ(domain->LookupCoordinateSystemId(c.fips, c.datum, c.epoch, c.units), c.id);
    }
}

// The four lookups answer 0 for an id without a box, and 0 is also a valid bound, so
// HasBoundingBox is what tells the two apart.
TEST_F(SurveyCoordinateSystemDomainTest, KeepsABoxOnlyWhenAllFourBoundsAreNumeric) {
    auto domain = Loaded(kTable);
    struct Case {
        Long id;
        bool hasBox;
        Double minX, minY, maxX, maxY;
    };
    // Id 3451 has four blank bounds. Id 6479 has 1, 2, 3 and x, and the three good numbers are
    // dropped along with the bad one. Id 0 belongs to no record.
    const Case cases[] = {
        {3452, true, 2446298, 127290, 4107899, 943948},
        {26915, true, 100, 200, 300.5, 400},
        {4326, true, -180, -90, 180, 90},
        {3451, false, 0, 0, 0, 0},
        {6479, false, 0, 0, 0, 0},
        {0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(domain->HasBoundingBox(c.id), c.hasBox);
        EXPECT_EQ(domain->LookupMinX(c.id), c.minX);
        EXPECT_EQ(domain->LookupMinY(c.id), c.minY);
        EXPECT_EQ(domain->LookupMaxX(c.id), c.maxX);
        EXPECT_EQ(domain->LookupMaxY(c.id), c.maxY);
    }
}

// Each kind of placed object, asked through its own test.
using BoxTest = std::function<Boolean(ISurveyCoordinateSystemDomain&, Long, Double, Double)>;

// The lambdas give four differently named methods one signature, so the tests below can loop over
// them. Each builds its object at x, y, and the name beside it goes into the trace of a failure.
const std::pair<const char*, BoxTest> kBoxTests[] = {
    {"point", [](ISurveyCoordinateSystemDomain& d, Long id, Double x, Double y) {
         return d.IsPointInBoundingBox(id, MakeRef<PlacedPoint>(x, y));
     }},
    {"gage", [](ISurveyCoordinateSystemDomain& d, Long id, Double x, Double y) {
         return d.IsGageInBoundingBox(id, MakeRef<PlacedGage>(x, y));
     }},
    {"benchmark", [](ISurveyCoordinateSystemDomain& d, Long id, Double x, Double y) {
         return d.IsVerticalControlInBoundingBox(id, MakeRef<PlacedBenchmark>(x, y));
     }},
    {"traverse point", [](ISurveyCoordinateSystemDomain& d, Long id, Double x, Double y) {
         return d.IsTraversePointInBoundingBox(id, MakeRef<PlacedTraversePoint>(x, y));
     }},
};

TEST_F(SurveyCoordinateSystemDomainTest, BoxTestsIncludeTheBoundsAndTellEastingFromNorthing) {
    auto domain = Loaded(kTable);
    struct Case {
        Double x, y;
        bool inside;
    };
    // The box of 26915 runs from 100 to 300.5 in x and from 200 to 400 in y. Its two corners count
    // as inside, and a tenth beyond a side is outside. The last position, 250,150, is outside
    // because 150 is below 200; with x and y exchanged it would be 150,250 and inside, so a
    // mixed-up pair of coordinates fails here.
    const Case cases[] = {
        {100, 200, true},   {300.5, 400, true},  {200, 300, true},    {300.6, 300, false},
        {99.9, 300, false}, {200, 400.1, false}, {200, 199.9, false}, {250, 150, false},
    };
    for (const auto& [kind, isInBox] : kBoxTests) {
        for (const Case& c : cases) {
            SCOPED_TRACE(Text(kind) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
            EXPECT_EQ(isInBox(*domain, 26915, c.x, c.y), c.inside);
        }
    }
}

// Asking about an id without a box is an error, not a plain "outside". It makes no difference
// whether the bounds were blank (3451), partly unusable (6479) or the id unknown (0).
TEST_F(SurveyCoordinateSystemDomainTest, BoxTestsOfAnIdWithoutABoxRaise909125) {
    auto domain = Loaded(kTable);
    for (const auto& [kind, isInBox] : kBoxTests) {
        // The lambda below captures this plain reference because not every compiler accepts the
        // capture of a structured binding.
        const auto& boxTest = isInBox;
        for (const Long id : {3451, 6479, 0}) {
            SCOPED_TRACE(Text(kind) + " " + std::to_string(id));
            EXPECT_EQ(LoadFailure([&] { boxTest(*domain, id, 0, 0); }),
                      "909125 Tesl.SurveyCoordinateSystemDomain Coordinate Reference System has no Bounding Box");
        }
    }
    // Ties the constant to the number spelled out in the text above, so that changing one without
    // the other is noticed.
    EXPECT_EQ(kErrNoBoundingBox, 909125);
}

// Words are listed once, in the order they first appear, and not sorted. The epochs of the stored
// records run 1986, 1986, 1986, blank, blank, 2011, 1986, which gives 1986, the empty word and
// 2011. The skipped lines add nothing.
TEST_F(SurveyCoordinateSystemDomainTest, ListsTheDistinctWordsOfEachPlaceInOrder) {
    auto domain = Loaded(kTable);
    EXPECT_EQ(domain->GetProjections(),
              (std::vector<Text>{"1702", "LA SOUTH", "1701", "UTM15", "GEOGRAPHIC", "UTM16"}));
    EXPECT_EQ(domain->GetDatums(), (std::vector<Text>{"NAD83", "WGS84"}));
    EXPECT_EQ(domain->GetHorizontalEpochs(), (std::vector<Text>{"1986", "", "2011"}));
    EXPECT_EQ(domain->GetUnits(), (std::vector<Text>{"FT", "M", "DEG"}));
}

TEST_F(SurveyCoordinateSystemDomainTest, ALoadErrorStopsTheLoadAndNamesTheKeyBeingLoaded) {
    const Text duplicateKey = "457 Tesl This key is already associated with an element of this collection";
    struct Case {
        const char* name;
        const char* record;  // between a first and a last good one
        Text failure;
    };
    // The first record folds to A,B,C,D and so clashes with the good one before it. The second has
    // a new key, but id 1 already has a box. 3000000000 is beyond the 2147483647 a 32-bit Long can
    // hold. 1e999 is beyond a Double and raises an overflow, whereas a bound that is no number
    // merely leaves the box out.
    const Case cases[] = {
        {"repeated key", " a ,b ,C,d,,,,,2", duplicateKey + " : (A,B,C,D)"},
        {"repeated boxed id", "E,F,G,H,5,6,7,8,1", duplicateKey + " : (E,F,G,H)"},
        {"id not numeric", "E,F,G,H,,,,,one", "13 Tesl Type mismatch : (E,F,G,H)"},
        {"id too large", "E,F,G,H,,,,,3000000000", "6 Tesl Overflow : (E,F,G,H)"},
        {"bound too large", "E,F,G,H,1e999,6,7,8,2", "6 Tesl Overflow : (E,F,G,H)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto domain = Loaded("");
        const Text file =
            tables.Write("broken.csv", kCoordSysHeader + Text("A,B,C,D,1,2,3,4,1\r\n") + c.record + "\r\nI,J,K,L,,,,,3\r\n");
        EXPECT_EQ(LoadFailure([&] { domain->LoadTable(file); }), c.failure);
        // The load is not rolled back: the record before the bad line stays, box included, while
        // the one after it is not reached.
        EXPECT_EQ(domain->LookupCoordinateSystemId("A", "B", "C", "D"), 1);
        EXPECT_EQ(domain->LookupMaxY(1), 4);
        EXPECT_EQ(domain->LookupCoordinateSystemId("I", "J", "K", "L"), 0);
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(SurveyCoordinateSystemDomainTest, AnUnreadableTableFailsTheLoadAndTheCreation) {
    auto domain = Loaded(kTable);
    // No key has been read when the file fails to open, so the parentheses are empty. The records
    // of the earlier load are gone all the same.
    EXPECT_EQ(LoadFailure([&] { domain->LoadTable(tables.Path("none.csv")); }), "53 Tesl File not found : ()");
    EXPECT_EQ(domain->LookupCoordinateSystemId("1702", "NAD83", "1986", "FT"), 0);

    // Two records with the same key make the configured table itself fail, and the error has to
    // come out of both Create and CreateObject unchanged.
    tables.Write("COORDSYS.csv", Text(kCoordSysHeader) + "A,B,C,D,,,,,1\r\nA,B,C,D,,,,,2\r\n");
    const Text failure = LoadFailure([] { SurveyCoordinateSystemDomain::Create(); });
    EXPECT_TRUE(failure.starts_with("457 Tesl ")) << failure;
    EXPECT_EQ(LoadFailure([] { CreateObject("Tesl.SurveyCoordinateSystemDomain"); }), failure);
}

// A table saved as UTF-16 fails the load as a table that cannot be read does, naming the file
// and its byte order, and leaves no record; the creation that loads it fails with it.
TEST_F(SurveyCoordinateSystemDomainTest, ATableSavedAsUtf16FailsTheLoadAndTheCreation) {
    for (const bool littleEndian : {true, false}) {
        SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
        const Text failure =
            "-200003 Tesl.SurveyCoordinateSystemDomain Invalid Text Encoding : COORDSYS.csv is UTF-16, byte-order mark " +
            Text(littleEndian ? "FF FE" : "FE FF") +
            ". Its coordinate systems are not read. Save the file as 8-bit text. : ()";
        // On the second pass the folder still holds the UTF-16 file of the first. Without a
        // readable table in its place, the creation inside Loaded would raise before the load
        // under test.
        tables.Write("COORDSYS.csv", kCoordSysHeader);
        auto domain = Loaded(kTable);
        const Text file = tables.Write("COORDSYS.csv", AsUtf16(kCoordSysHeader + Text(kTable), littleEndian));
        EXPECT_EQ(LoadFailure([&] { domain->LoadTable(file); }), failure);
        EXPECT_EQ(domain->LookupCoordinateSystemId("1702", "NAD83", "1986", "FT"), 0);
        EXPECT_EQ(LoadFailure([] { SurveyCoordinateSystemDomain::Create(); }), failure);
    }
    EXPECT_TRUE(services->MessageBoxes().empty());
}

// Words saved as UTF-8 keep their characters; the lookup folds the words it is given the same way.
TEST_F(SurveyCoordinateSystemDomainTest, WordsSavedAsUtf8AreFoundInEitherCase) {
    // The two projections differ in one letter only: \xC3\xA9 folds to \xC3\x89, while the other
    // is stored as \xC3\x8A. They must stay separate keys with ids 1 and 2.
    auto domain = Loaded(
        " zone \xC3\xA9st , nad83 ,,m\xC3\xA8tres,,,,,1\r\n"
        "ZONE \xC3\x8AST,NAD83,,M\xC3\x88TRES,,,,,2\r\n");
    EXPECT_EQ(domain->LookupCoordinateSystemId("ZONE \xC3\x89ST", "nad83", "", "m\xC3\xA8tres"), 1);
    EXPECT_EQ(domain->LookupCoordinateSystemId("zone \xC3\xAAst", "NAD83", "", "M\xC3\x88TRES"), 2);
    EXPECT_EQ(domain->GetProjections(), (std::vector<Text>{"ZONE \xC3\x89ST", "ZONE \xC3\x8AST"}));
}

TEST_F(SurveyCoordinateSystemDomainTest, CreationLoadsTheConfiguredTable) {
    tables.Write("COORDSYS.csv", kCoordSysHeader + Text(kTable));
    auto created = query<ISurveyCoordinateSystemDomain>(CreateObject("tesl.surveycoordinatesystemdomain"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->LookupCoordinateSystemId("1702", "NAD83", "1986", "FT"), 3452);
    EXPECT_EQ(ClassRegistry::Instance().FindByProgId("Tesl.SurveyCoordinateSystemDomain")->clsid,
              Guid::Parse(guids::CLSID_SurveyCoordinateSystemDomain));
}

// The words give an id, and the id gives coordsys/<id>.prj beside the table: 1702, nad83, 1986, ft
// leads to 3452 and so to 3452.prj. One method returns the path, the other the file's contents,
// and both return an empty text when there is no such file.
TEST_F(SurveyCoordinateSystemDomainTest, GivesTheProjectionFileOfTheWordsIdWhenItExists) {
    auto domain = Loaded(kTable);
    std::filesystem::create_directory(tables.Path("coordsys"));
    const Text wkt = "PROJCS[\"NAD_1983_StatePlane_Louisiana_South_FIPS_1702_Feet\"]\n";
    const Text prj = tables.Write("coordsys/3452.prj", wkt);
    // A folder bearing the right name for id 3451 must not be taken for a projection file.
    std::filesystem::create_directory(tables.Path("coordsys/3451.prj"));

    EXPECT_EQ(domain->LookupCoordinateSystemPrjFileName("1702", "nad83", "1986", "ft"), prj);
    EXPECT_EQ(domain->LookupCoordinateSystemPrj("1702", "nad83", "1986", "ft"), wkt);
    struct Words {
        const char* why;
        const char *fips, *datum, *epoch, *units;
    };
    const Words withoutFile[] = {
        {"no file", "UTM15", "NAD83", "", "M"},
        {"a folder", "1701", "NAD83", "1986", "FT"},
        {"no id, no 0.prj", "NOWHERE", "", "", ""},
    };
    for (const Words& w : withoutFile) {
        SCOPED_TRACE(w.why);
        EXPECT_EQ(domain->LookupCoordinateSystemPrjFileName(w.fips, w.datum, w.epoch, w.units), "");
        EXPECT_EQ(domain->LookupCoordinateSystemPrj(w.fips, w.datum, w.epoch, w.units), "");
    }

    // Unknown words have the id 0, and that id is used like the others: once 0.prj exists, it
    // answers for them.
    const Text unknown = tables.Write("coordsys/0.prj", "GEOGCS[]");
    EXPECT_EQ(domain->LookupCoordinateSystemPrjFileName("NOWHERE", "", "", ""), unknown);
    EXPECT_EQ(domain->LookupCoordinateSystemPrj("NOWHERE", "", "", ""), "GEOGCS[]");
}

}  // namespace
}  // namespace tesl

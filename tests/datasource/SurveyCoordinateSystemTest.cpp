/*
 * Checks the two steps from a survey's words to its spatial reference. The first tests give
 * projection, datum, epoch and units to the id lookup and compare the EPSG id, its unit, its name
 * and the entries left in the log. The later ones turn an id into a reference object, with a
 * scratch folder of projection files that the rewritten registry text points to. Both groups also
 * read the message boxes and dialogs, so a lookup that works but speaks up fails.
 */
#include <tessaline/datasource/SurveyCoordinateSystem.h>

#include <gtest/gtest.h>

#include <filesystem>

#include <tessaline/core/files/ReadAllText.h>
#include <tessaline/core/state/ScopedLogFileName.h>
#include <tessaline/platform/geometry/ProjCrs.h>
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>
#include "tests/datasource/CoordinateSystemFixture.h"
#include "tests/platform/geometry/TablesProj.h"

namespace tesl {
namespace {

class CoordinateSystemIdTest : public CoordinateSystemFixture {};

// One row holds the four words as a survey gives them, then the system they must lead to. An empty
// epoch stands for a survey that names none.
struct WordsCase {
    const char* projection;
    const char* datum;
    const char* epoch;
    const char* units;
    Long id;
    double unitInMetres;  // of the system's axes; 0 for degrees
    const char* name;     // PROJ's name of the id
};
// The US survey foot is about 0.3048006096 m, some 6e-7 m longer than the international foot of
// 0.3048 m. The unit check allows 1e-12, so neither foot can pass for the other.
constexpr double kUsFoot = 1200.0 / 3937.0;
// Some rows differ in a single word to show what that word decides: "1702" on NAD83 in feet gives
// 3452 with epoch "1986" but 6479 with "2011". Others spell one system in several ways, as the two
// Texas rows do that both give 6587. A plain "FT" leads to the US survey foot, and "INTL FT" to
// the row with 0.3048.
const WordsCase kWordsCases[] = {
    {"1702", "NAD83", "1986", "US SURVEY FEET", 3452, kUsFoot, "NAD83 / Louisiana South (ftUS)"},
    {"la south", "NAD 83", "", "Feet", 3452, kUsFoot, "NAD83 / Louisiana South (ftUS)"},
    {"1702", "NAD83", "2011", "FT", 6479, kUsFoot, "NAD83(2011) / Louisiana South (ftUS)"},
    {"UTM 15", "NAD83", "", "METERS", 26915, 1.0, "NAD83 / UTM zone 15N"},
    {"LATLONG", "WGS 84", "", "DEGREES", 4326, 0.0, "WGS 84"},
    {"Louisiana S", "NAD 27", "", "feet", 26782, kUsFoot, "NAD27 / Louisiana South"},
    {"SPCS TX SOUTH CENTRAL", "NAD 1983", "NAD83(2011)", "METRES", 6587, 1.0, "NAD83(2011) / Texas South Central"},
    {"State Plane TX SC", "NAD83", "2010.00", "M", 6587, 1.0, "NAD83(2011) / Texas South Central"},
    {"4204", "NAD83", "", "FT", 2278, kUsFoot, "NAD83 / Texas South Central (ftUS)"},
    {"FIPS 202", "NAD83", "HARN", "INTL FT", 2868, 0.3048, "NAD83(HARN) / Arizona Central (ft)"},
    {"HI ZONE 3", "NAD83", "2011", "US FT", 6633, kUsFoot, "NAD83(PA11) / Hawaii zone 3 (ftUS)"},
    {"CA III", "NAD83", "NSRS2007", "METERS", 3493, 1.0, "NAD83(NSRS2007) / California zone 3"},
    {"UTM ZONE 15N", "WGS 84", "", "METERS", 32615, 1.0, "WGS 84 / UTM zone 15N"},
    {"UTM 23 SOUTH", "WGS84", "", "M", 32723, 1.0, "WGS 84 / UTM zone 23S"},
    {"UTM15", "NAD 1927", "", "METERS", 26715, 1.0, "NAD27 / UTM zone 15N"},
    {"GEOGRAPHIC", "NAD27", "", "DEG", 4267, 0.0, "NAD27"},
};

// Names the row in a failure's trace. An empty epoch shows as two slashes together, as in "la
// south/NAD 83//Feet". The first word is made a Text because two char pointers cannot be added.
Text WordsOf(const WordsCase& test) {
    return Text(test.projection) + "/" + test.datum + "/" + test.epoch + "/" + test.units;
}

// The shipped tables, loaded by the thread's first lookups without a message, take a survey's
// words as crews write them to the EPSG system they name.
TEST_F(CoordinateSystemIdTest, TranslatesTheValuesThroughTheDomainsIntoAnId) {
    for (const WordsCase& test : kWordsCases) {
        SCOPED_TRACE(WordsOf(test));
        const Long id = GetCoordinateSystemId(test.projection, test.datum, test.epoch, test.units);
        EXPECT_EQ(id, test.id);
        // The id found is described again from its bare code, so the row's unit is checked against
        // PROJ's definition and not against the tables that gave the id.
        const std::optional<CrsDescription> described = DescribeCode(id);
        ASSERT_TRUE(described);
        EXPECT_EQ(described->authorityName, "EPSG");
        EXPECT_EQ(described->factoryCode, test.id);
        EXPECT_NEAR(StructureOf(described->definition).unitInMetres, test.unitInMetres, 1e-12);
    }
    // Looked at once after the loop: an entry or message from any row would still be there.
    EXPECT_TRUE(Logged().empty());
    EXPECT_TRUE(services->MessageBoxes().empty());
    EXPECT_TRUE(services->DialogTexts().empty());
}

// ... under the name the tables' own PROJ gives it.
TEST_F(CoordinateSystemIdTest, EachIdIsTheSystemPROJNames) {
    // System names may change from one PROJ database to another, so the names are compared only
    // with the PROJ that belongs to the tables. The ids and units in the test above need no such
    // condition.
    TESL_SKIP_UNLESS_THE_TABLES_PROJ();
    for (const WordsCase& test : kWordsCases) {
        SCOPED_TRACE(WordsOf(test));
        const std::optional<CrsDescription> named = DescribeCode(test.id);
        // A code that PROJ cannot describe compares as an empty name, so the row fails under its
        // trace instead of reading an empty optional.
        EXPECT_EQ(named ? named->name : "", test.name);
    }
}

// A bare UTM zone is north; a south zone must say so, and NAD83 has no system there.
TEST_F(CoordinateSystemIdTest, TheSouthernHemisphereIsAskedForByName) {
    // The two hemispheres of zone 23 differ by 100 in the id, 32623 north and 32723 south.
    EXPECT_EQ(GetCoordinateSystemId("UTM 23", "WGS84", "", "M"), 32623);
    EXPECT_EQ(GetCoordinateSystemId("UTM23S", "WGS84", "", "M"), 32723);
    // 0 is the answer for words that match no system.
    EXPECT_EQ(GetCoordinateSystemId("UTM23S", "NAD83", "", "M"), 0);
}

// The example surveys and traverses keep the coordinate system they have always had, without
// an entry in the log.
TEST_F(CoordinateSystemIdTest, EveryExampleKeepsItsCoordinateSystem) {
    const std::pair<const char*, SurveyTypeCode> examples[] = {
        {"AMT2107.qj", TYPE_SURVEY}, {"sample.830", TYPE_SURVEY}, {"sample.pro", TYPE_SURVEY},
        {"AMT2107.83", TYPE_SURVEY_TRAVERSE}, {"AMT2107.bl", TYPE_SURVEY_TRAVERSE},
    };
    for (const auto& [file, type] : examples) {
        SCOPED_TRACE(file);
        const Ref<SvyDatasetHelper> dataset = Dataset(ExamplesFolder(), file, type);
        // Field 1 is the shape field, whose geometry definition carries the spatial reference.
        // Class 0 is there in each of these files.
        const Ref<ISpatialReference> reference = dataset->Fields(0)->Field(1)->GeometryDef()->SpatialReference();
        EXPECT_EQ(reference->AuthorityName() + ":" + std::to_string(reference->FactoryCode()), "EPSG:3452");
    }
    // The log need not be empty here. Entries about a coordinate system or an invalid attribute
    // value are the ones that fail the test.
    for (const Text& line : Logged()) {
        EXPECT_EQ(line.find("Coordinate System"), Text::npos) << line;
        EXPECT_EQ(line.find("has invalid value"), Text::npos) << line;
    }
}

// A value its domain lacks becomes an empty word, which matches no id.
TEST_F(CoordinateSystemIdTest, NoMatchingIdIsOneEntryUnderTheFileOpenedLast) {
    // "YARDS" is the one word at fault: the other three with "US SURVEY FEET" give 3452 in the
    // table of cases above.
    EXPECT_EQ(GetCoordinateSystemId("1702", "NAD83", "1986", "YARDS"), 0);
    EXPECT_EQ(Logged(), (Lines{"/svy/last.qj", InvalidParametersEntry("1702", "NAD83", "1986", "YARDS")}));
    // The entry brings up the log's window, while no dialog or message box interrupts the user.
    EXPECT_TRUE(ThreadErrorLog()->Frame()->Visible());
    EXPECT_TRUE(services->DialogTexts().empty());
    EXPECT_TRUE(services->MessageBoxes().empty());
}

TEST_F(CoordinateSystemIdTest, UnderAScopedNameTheEntriesNameThatFile) {
    // This table has the three other domains but no UNITS, so "FT" cannot be translated although
    // the shipped table knows it.
    tables.Write("DOMAINS.csv",
                 "DOMAIN,KEY,VALUE\r\nPROJECTION,1702,1702\r\nHORIZONTAL_DATUM,NAD83,NAD83\r\n"
                 "HORIZONTAL_EPOCH,1986,1986\r\n");
    // The thread loads its tables at its first lookup, so the registry must point to the scratch
    // folder before GetCoordinateSystemId is called.
    registry.Rewrite(PathsRegistry(tables.Path()));
    {
        // The name holds until the closing brace. The log is read after that, and its entries must
        // still stand under the name that was set when they were made.
        const ScopedLogFileName dataset("/svy/a.qj");
        EXPECT_EQ(GetCoordinateSystemId("1702", "NAD83", "1986", "FT"), 0);
    }
    // The table lacks the UNITS domain: its entry comes first.
    EXPECT_EQ(Logged(), (Lines{"/svy/a.qj", "  Attribute UNITS has invalid value \"FT\"",
                               InvalidParametersEntry("1702", "NAD83", "1986", "FT")}));
}

// Services whose file tests are the real ones, remembered.
class RememberedFileTests final : public Services {
public:
    MsgBoxResult MessageBox(const Text&, Long, const Text&) override { return vbOK; }
    void Beep() override {}
    // Notes the path before asking the file system, so a test also sees the files that were looked
    // for and not found.
    Boolean FileExists(const Text& path) override {
        asked.push_back(path);
        return FileSystem::FileExists(path);
    }

    std::vector<Text> asked;

protected:
    Ref<IErrorDialog> CreateErrorDialog() override { return ErrorDialog::Create(); }
};

// Gives each test an empty folder for projection files below the scratch tables, and a registry
// that leads there. A test that wants a file for an id writes it itself.
class CoordinateSystemTest : public DatasourceFixture {
protected:
    Text PrjFolder() const { return tables.Path("coordsys"); }

    void SetUp() override {
        DatasourceFixture::SetUp();
        // create_directory makes just the last folder of a path, so the tables folder has to exist
        // by now.
        std::filesystem::create_directory(PrjFolder());
        registry.Rewrite(PathsRegistry(tables.Path()));
    }
};

TEST_F(CoordinateSystemTest, IdZeroIsUndefinedWithoutLookingForTheFolder) {
    // With an empty registry text, a search for the folder could not go unnoticed.
    registry.Rewrite("");
    const Ref<ISpatialReference> reference = GetCoordinateSystem(0);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->IsUndefined());
    // Looking for the folder would have warned of the missing setting.
    EXPECT_TRUE(services->MessageBoxes().empty());
    // The thread's state would hold the folder had it been looked up, so an empty path is a second
    // sign that it was not.
    EXPECT_EQ(CurrentThreadState().CoordSysPrjPath, "");
}

TEST_F(CoordinateSystemTest, TheProjectionFileOfTheIdComesBeforeItsCode) {
    // Another coordinate system's text, to tell the file from the code.
    ScratchFolder::WriteFile(PrjFolder() + "/26915.prj", ReadAllText(ExamplesFolder() + "/coordsys/4326.prj"));

    // The file is named 26915 but describes 4326, and the result follows what the file says. Had
    // the code been used, the answer would be 26915.
    const Ref<ISpatialReference> fromFile = GetCoordinateSystem(26915);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->FactoryCode(), 4326);

    // Without the file the same id is made from its code. The second call must look at the folder
    // again, as a remembered answer would still be 4326.
    std::filesystem::remove(PrjFolder() + "/26915.prj");
    const Ref<ISpatialReference> byCode = GetCoordinateSystem(26915);
    ASSERT_TRUE(byCode);
    EXPECT_EQ(byCode->AuthorityName(), "EPSG");
    EXPECT_EQ(byCode->FactoryCode(), 26915);
    EXPECT_TRUE(services->DialogTexts().empty());
}

TEST_F(CoordinateSystemTest, AnEmptyFolderSettingGoesStraightToTheCode) {
    // Here the setting exists but is empty, unlike the missing setting in the test of id zero.
    registry.Rewrite(PathsKeySection() + "PrjPath=REG_SZ:\r\n");
    const auto files = std::make_shared<RememberedFileTests>();
    // These services take the place of the fixture's own. The test keeps its pointer to read the
    // list of paths afterwards.
    InstallServices(files);

    const Ref<ISpatialReference> reference = GetCoordinateSystem(26915);

    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->FactoryCode(), 26915);
    // The file name is searched for in any folder, so a path such as "/26915.prj", made from the
    // empty setting, would fail too.
    for (const Text& path : files->asked) EXPECT_EQ(path.find("26915.prj"), Text::npos) << path;
}

TEST_F(CoordinateSystemTest, AFailureIsReportedInTheDialogAndGivesNoObject) {
    ScratchFolder::WriteFile(PrjFolder() + "/3452.prj", "not a coordinate system");
    // 3452 has a file that cannot be read as a coordinate system, and 999999 has no file and no
    // system under its code. As 3452 is a valid code, its failure shows that a bad file is not
    // passed over in favour of the code.
    for (const Long id : {3452, 999999}) {
        SCOPED_TRACE(id);
        // New services for each id, so the one dialog counted below belongs to this id.
        FreshServices();
        EXPECT_FALSE(GetCoordinateSystem(id));
        ASSERT_EQ(DialogStacks().size(), 1u);
        // The report is compared up to the error number. The description after it is left open.
        EXPECT_TRUE(DialogStacks()[0].starts_with("\tGetCoordinateSystem SurveyUtilities \r\n\r\nError Number \r\n\t" +
                                                  std::to_string(kSpatialReferenceError) + "\r\n"))
            << DialogStacks()[0];
    }
}

}  // namespace
}  // namespace tesl

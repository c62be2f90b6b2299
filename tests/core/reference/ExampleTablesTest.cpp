#include <filesystem>
#include <map>
#include <optional>

#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/reference/SurveyCoordinateSystemDomain.h>
#include <tessaline/core/reference/SurveyValueDomain.h>
#include <tessaline/core/reference/TableText.h>
#include <tessaline/platform/geometry/ProjCrs.h>
#include "tests/core/reference/ReferenceFixture.h"
#include "tests/platform/geometry/TablesProj.h"

namespace tesl {
namespace {

// The example folder's tables, reached through the registry as an installation would.
class ExampleTablesTest : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        registry.Rewrite(PathsRegistry(examples));
    }

    const Text examples = std::filesystem::weakly_canonical(TESSALINE_TEST_DATA "/../../examples").string();
};

TEST_F(ExampleTablesTest, LoadWithoutMessagesAndTranslateASurveysWordsIntoAnId) {
    auto values = SurveyValueDomain::Create();
    auto systems = SurveyCoordinateSystemDomain::Create();
    EXPECT_TRUE(services->MessageBoxes().empty());

    struct Case {
        const char *projection, *datum, *epoch, *units;
        Long id;
    };
    const Case cases[] = {
        {"la south", "NAD 83", "1986", "us survey feet", 3452},
        {"Louisiana North", "nad83", "", "ft", 3451},
        {"1702", "NAD83", "2011", "USFT", 6479},
        {"UTM Zone 15N", "NAD 1983", "1986", "meters", 26915},
        {"latlong", "WGS 84", "", "degrees", 4326},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projection);
        const Long id = systems->LookupCoordinateSystemId(
            values->LookupValue("PROJECTION", c.projection), values->LookupValue("HORIZONTAL_DATUM", c.datum),
            values->LookupValue("HORIZONTAL_EPOCH", c.epoch), values->LookupValue("UNITS", c.units));
        EXPECT_EQ(id, c.id);
    }
}

// The words of each id's first row in COORDSYS.csv, by id.
std::map<Text, std::vector<Text>> WordsById(const Text& table) {
    LineReader reader(table);
    reader.NextLine();
    std::map<Text, std::vector<Text>> words;
    while (const auto line = reader.NextLine()) {
        std::vector<Text> f = SplitFields(line->text, ",");
        if (f.size() != 9) ADD_FAILURE() << line->text;
        if (f.size() == 9) words.try_emplace(f[8], std::vector<Text>(f.begin(), f.begin() + 4));
    }
    return words;
}

// Each id names the projection file coordsys/<id>.prj, which holds one line of ESRI text for the
// EPSG system of that number: its code, its projection and its unit (a few read back; identifying
// some 1,300 systems one by one would take a minute).
TEST_F(ExampleTablesTest, EveryIdHasTheProjectionFileOfItsCode) {
    auto systems = SurveyCoordinateSystemDomain::Create();
    const std::map<Text, std::vector<Text>> words = WordsById(examples + "/COORDSYS.csv");
    EXPECT_GT(words.size(), 1000u);
    std::map<Text, Text> files;
    for (const auto& [id, w] : words) {
        SCOPED_TRACE(id);
        EXPECT_EQ(systems->LookupCoordinateSystemPrjFileName(w[0], w[1], w[2], w[3]),
                  examples + "/coordsys/" + id + ".prj");
        const Text prj = systems->LookupCoordinateSystemPrj(w[0], w[1], w[2], w[3]);
        EXPECT_TRUE(prj.rfind("PROJCS[", 0) == 0 || prj.rfind("GEOGCS[", 0) == 0) << prj;
        EXPECT_EQ(prj.find('\n'), prj.size() - 1) << prj;
        files.emplace(id, prj);
    }

    struct Sample {
        const char* id;
        bool projected;
        const char* method;
        double unitInMetres;
    };
    const Sample samples[] = {
        {"3452", true, "9802", 1200.0 / 3937.0},  // Louisiana South: Lambert conformal conic, US survey feet
        {"2868", true, "9807", 0.3048},           // Arizona Central (HARN): transverse Mercator, feet
        {"26915", true, "9807", 1.0},             // UTM zone 15N
        {"4267", false, "", 0.0},                 // geographic NAD27
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.id);
        ASSERT_EQ(files.count(sample.id), 1u);
        const Text& prj = files.at(sample.id);
        const std::optional<CrsDescription> described = DescribeWkt(prj);
        ASSERT_TRUE(described);
        EXPECT_EQ(described->authorityName, "EPSG");
        EXPECT_EQ(std::to_string(described->factoryCode), sample.id);
        const CrsStructure structure = StructureOf(prj);
        EXPECT_EQ(structure.projected, sample.projected);
        EXPECT_EQ(structure.method, sample.method);
        EXPECT_NEAR(structure.unitInMetres, sample.unitInMetres, 1e-12);
    }
}

// ... and on the PROJ the tables came from, the very text PROJ writes for that code.
TEST_F(ExampleTablesTest, EveryIdHasTheProjectionFilePROJWritesForItsCode) {
    TESL_SKIP_UNLESS_THE_TABLES_PROJ();
    auto systems = SurveyCoordinateSystemDomain::Create();
    for (const auto& [id, w] : WordsById(examples + "/COORDSYS.csv")) {
        SCOPED_TRACE(id);
        const std::optional<Text> written = EsriProjectionText("EPSG:" + id);
        ASSERT_TRUE(written);
        ASSERT_EQ(systems->LookupCoordinateSystemPrj(w[0], w[1], w[2], w[3]), *written + "\n");
    }
}

}  // namespace
}  // namespace tesl

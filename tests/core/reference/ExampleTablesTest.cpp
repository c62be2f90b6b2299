#include <filesystem>
#include <optional>
#include <set>

#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/reference/SurveyCoordinateSystemDomain.h>
#include <tessaline/core/reference/SurveyValueDomain.h>
#include <tessaline/core/reference/TableText.h>
#include <tessaline/platform/geometry/ProjCrs.h>
#include "tests/core/reference/ReferenceFixture.h"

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

// Each id's projection file holds the ESRI text PROJ writes for the EPSG code of that number
// (compared as text: identifying some 1,300 systems one by one would take a minute).
TEST_F(ExampleTablesTest, EveryIdHasTheProjectionFilePROJWritesForItsCode) {
    auto systems = SurveyCoordinateSystemDomain::Create();
    LineReader table(examples + "/COORDSYS.csv");
    table.NextLine();
    std::set<Text> checked;
    while (const auto line = table.NextLine()) {
        const std::vector<Text> f = SplitFields(line->text, ",");
        ASSERT_EQ(f.size(), 9u) << line->text;
        if (!checked.insert(f[8]).second) continue;
        SCOPED_TRACE(line->text);
        EXPECT_EQ(systems->LookupCoordinateSystemPrjFileName(f[0], f[1], f[2], f[3]),
                  examples + "/coordsys/" + f[8] + ".prj");
        const std::optional<Text> written = EsriProjectionText("EPSG:" + f[8]);
        ASSERT_TRUE(written);
        ASSERT_EQ(systems->LookupCoordinateSystemPrj(f[0], f[1], f[2], f[3]), *written + "\n");
    }
    EXPECT_GT(checked.size(), 1000u);
}

}  // namespace
}  // namespace tesl

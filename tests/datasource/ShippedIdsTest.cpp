#include <tessaline/datasource/SurveyCoordinateSystem.h>

#include <gtest/gtest.h>

#include <set>

#include <tessaline/core/files/LineReader.h>
#include <tessaline/core/files/ReadAllText.h>
#include <tessaline/core/reference/TableText.h>
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>
#include "tests/datasource/DatasourceFixture.h"

namespace tesl {
namespace {

class ShippedIdsTest : public DatasourceFixture {
protected:
    // Every distinct id of the shipped coordinate-system table.
    static std::set<Long> ShippedIds() {
        LineReader table(ExamplesFolder() + "/COORDSYS.csv");
        table.NextLine();
        std::set<Long> ids;
        while (const auto line = table.NextLine()) {
            const std::vector<Text> fields = SplitFields(line->text, ",");
            if (fields.size() == 9) ids.insert(std::stol(fields[8]));
        }
        return ids;
    }
};

// The data source makes a survey's spatial reference from the id's projection file: every
// shipped id must come back as itself, not as an unknown system, whatever PROJ's search of its
// database would make of the file's names (EPSG:9712's ESRI text scores 90 there).
TEST_F(ShippedIdsTest, EveryIdsProjectionFileReportsThatId) {
    const std::set<Long> ids = ShippedIds();
    ASSERT_GT(ids.size(), 1000u);
    ASSERT_TRUE(ids.contains(9712));
    for (const Long id : ids) {
        SCOPED_TRACE(id);
        const Ref<ISpatialReference> reference = GetCoordinateSystem(id);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->AuthorityName(), "EPSG");
        EXPECT_EQ(reference->FactoryCode(), id);
    }
    EXPECT_TRUE(services->DialogTexts().empty());
}

// The id a file is named by is taken only when the file describes that system: another
// system's text, or the same projection on another realization, is identified for itself.
TEST_F(ShippedIdsTest, AFileOfAnotherSystemIsNotTakenForTheId) {
    const Text folder = ExamplesFolder() + "/coordsys/";
    struct Case {
        Long namedBy, describing;
    };
    const Case cases[] = {
        {26915, 4326},  // a geographic system's text under a UTM zone's id
        {3452, 6479},   // Louisiana South (ftUS) of NAD83(2011) under NAD83's id
        {3452, 26982},  // the same zone in metres
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.namedBy);
        tables.Write("named.prj", ReadAllText(folder + std::to_string(test.describing) + ".prj"));
        const Ref<ISpatialReference> reference =
            CreateSpatialReferenceFromPrjFileOfCode(tables.Path("named.prj"), test.namedBy);
        EXPECT_EQ(reference->FactoryCode(), test.describing);
    }
}

}  // namespace
}  // namespace tesl

#include <gtest/gtest.h>

#include <map>

#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/geometry/Wkt.h>

#include "tests/host/HostFixture.h"
#include "tests/host/HostProgramFixture.h"

namespace tesl {
namespace {

using AreaShapes = DataSourceProgram;

// Each area's shape as `show` prints it, by the area's name.
std::map<Text, Text> ShapesByName(const Text& output) {
    std::map<Text, Text> shapes;
    Text name;
    for (const Text& line : Lines(output)) {
        if (line.starts_with("AltName=")) name = line.substr(8);
        if (line.starts_with("Shape: ")) shapes[name] = line.substr(7);
    }
    return shapes;
}

// A rectangle's corners as QJ point lines (number, northing, easting, elevation).
Text Rectangle(Long& number, Double x0, Double y0, Double x1, Double y1) {
    Text lines;
    const Double corners[][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (const auto& [x, y] : corners) {
        lines += FormatLong(number++) + "," + FormatShortest(y) + "," + FormatShortest(x) + ",10\r\n";
    }
    return lines;
}

// Areas side by side, by turn: a square of side 60; with a hole of side 20; with an island of
// side 10 in that hole; and with a second hole of side 10 besides. Their areas, by name.
Text GeneratedAreas(int count, std::map<Text, Double>& areas) {
    Text survey = "#H00 QJ09\r\n#H17 +-0.02\r\n";
    Long number = 1;
    for (int i = 0; i < count; ++i) {
        const Double x = 1000.0 + 100.0 * (i % 10);
        const Double y = 5000.0 + 100.0 * (i / 10);
        const Text name = "A" + FormatLong(i);
        survey += "#A01 " + name + "\r\n" + Rectangle(number, x, y, x + 60, y + 60);
        Double area = 3600;
        if (i % 4 >= 1) {
            survey += "#A02\r\n" + Rectangle(number, x + 10, y + 10, x + 30, y + 30);
            area -= 400;
        }
        if (i % 4 >= 2) {
            survey += "#A03\r\n" + Rectangle(number, x + 15, y + 15, x + 25, y + 25);
            area += 100;
        }
        if (i % 4 == 3) {
            survey += "#A02\r\n" + Rectangle(number, x + 40, y + 40, x + 50, y + 50);
            area -= 100;
        }
        areas["\"" + name + "\""] = area;
    }
    // A hole of two vertices, which the reader keeps with a warning: without an area it can
    // make no valid polygon.
    return survey + "#A01 SHORT HOLE\r\n" + Rectangle(number, 0, 0, 60, 60) + "#A02\r\n9000,10,10,10\r\n9001,10,20,10\r\n";
}

void ExpectValid(const Text& shape, Double area) {
    SCOPED_TRACE(shape);
    const WktReading reading = ReadWkt(shape);
    EXPECT_TRUE(reading.read);
    EXPECT_TRUE(reading.valid) << reading.reason;
    EXPECT_NEAR(reading.area, area, 0.05);
}

// The example survey's borrow pit has a pond in it and a spoil island in the pond.
TEST_F(AreaShapes, TheExampleAreaIsValidWithItsIslandApart) {
    const std::map<Text, Text> shapes =
        ShapesByName(Host("show . --class Areas", TESSALINE_TEST_DATA "/../../examples").output);
    ASSERT_EQ(shapes.size(), 1u);
    const Text& pit = shapes.at("\"BORROW PIT 3A\"");
    EXPECT_TRUE(pit.starts_with("MULTIPOLYGON ZM (((3432449.59 665700.44 11.8 NaN, ")) << pit;
    ExpectValid(pit, 35106.2);
}

TEST_F(AreaShapes, EveryWellFormedGeneratedAreaIsValid) {
    ScratchFolder folder;
    std::map<Text, Double> areas;
    folder.Write("areas.qj", GeneratedAreas(40, areas));
    const HostRun run = Host("show . --class Areas", folder.Path());
    const std::map<Text, Text> shapes = ShapesByName(run.output);
    ASSERT_EQ(shapes.size(), areas.size() + 1);
    for (const auto& [name, area] : areas) ExpectValid(shapes.at(name), area);
    const WktReading shortHole = ReadWkt(shapes.at("\"SHORT HOLE\""));
    EXPECT_TRUE(shortHole.read) << shapes.at("\"SHORT HOLE\"");
    EXPECT_FALSE(shortHole.valid);
    EXPECT_EQ(run.status, 0);
}

// Holes of one point each, kept by the reader with a warning: each is a polygon of its own,
// its point repeated to make a ring, so the lot's polygon still reads with its area.
TEST_F(AreaShapes, HolesOfOnePointAreReadWithTheValidPolygon) {
    const std::map<Text, Text> shapes =
        ShapesByName(Host("show . --class 'area-thin-hole.qj Areas'", TESSALINE_TEST_DATA "/qj").output);
    const Text& lot = shapes.at("\"LOT\"");
    EXPECT_EQ(lot, "MULTIPOLYGON ZM (((0 0 1 NaN, 10 0 1 NaN, 10 10 1 NaN, 0 10 1 NaN, 0 0 1 NaN)), "
                   "((5 5 1 NaN, 5 5 1 NaN, 5 5 1 NaN, 5 5 1 NaN)), ((4 4 1 NaN, 4 4 1 NaN, 4 4 1 NaN, 4 4 1 NaN)))");
    const WktReading reading = ReadWkt(lot);
    EXPECT_TRUE(reading.read);
    EXPECT_FALSE(reading.valid);
    EXPECT_DOUBLE_EQ(reading.area, 100.0);
}

}  // namespace
}  // namespace tesl

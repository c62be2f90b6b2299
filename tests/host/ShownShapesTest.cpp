#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include <tessaline/platform/geometry/Wkt.h>

#include "tests/host/HostFixture.h"
#include "tests/host/HostProgramFixture.h"

namespace tesl {
namespace {

using ShownShapes = DataSourceProgram;

// The test data's folders and the examples' folders, each with every folder inside it.
std::vector<Text> FoldersOfSurveyFiles() {
    std::vector<Text> folders;
    for (const Text& root : {Text(TESSALINE_TEST_DATA), Text(TESSALINE_TEST_DATA "/../../examples")}) {
        folders.push_back(root);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.is_directory()) folders.push_back(entry.path().string());
        }
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

// Every shape that `show` prints, of every row of every class of every survey file, is read
// whole by the geometry engine, however invalid its parts.
TEST_F(ShownShapes, EveryShapeOfTheTestDataAndTheExamplesIsRead) {
    std::map<Text, int> shapesByKind;
    for (const Text& folder : FoldersOfSurveyFiles()) {
        for (const Text& line : Lines(Host("show .", folder).output)) {
            if (!line.starts_with("Shape: ")) continue;
            const Text shape = line.substr(7);
            EXPECT_TRUE(ReadWkt(shape).read) << folder << ": " << shape;
            ++shapesByKind[shape.substr(0, shape.find(' '))];
        }
    }
    for (const char* kind : {"POINT", "LINESTRING", "POLYGON", "MULTIPOLYGON"}) {
        EXPECT_GT(shapesByKind[kind], 0) << kind;
    }
}

}  // namespace
}  // namespace tesl

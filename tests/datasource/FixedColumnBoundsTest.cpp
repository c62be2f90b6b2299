#include <tessaline/datasource/SvyDatasetHelper.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polyline.h>
#include <tessaline/platform/geometry/Wkt.h>
#include "tests/datasource/DatasourceFixture.h"
#include "tests/datasource/cursors/CursorFixture.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

using FixedColumnBoundsTest = DatasourceFixture;

// The example with one field of the line replaced by the value: the TXB830 field of its
// columns, right-aligned, or the PRO line's token.
Text ExampleWithFixedField(const Text& name, std::size_t line, std::size_t column, std::size_t width,
                           const Text& value) {
    std::ifstream in(ExamplesFolder() + "/" + name, std::ios::binary);
    Text text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::size_t start = 0;
    for (std::size_t i = 1; i < line; ++i) start = text.find("\r\n", start) + 2;
    if (width > 0) return text.replace(start + column - 1, width, Text(width - value.size(), ' ') + value);
    std::size_t at = text.find_first_not_of(' ', start);
    for (std::size_t token = 0; token < column; ++token) at = text.find_first_not_of(' ', text.find(' ', at));
    return text.replace(at, text.find(' ', at) - at, value);
}

// Every row of every class of the dataset, values and shape, and its extent.
std::vector<Text> EveryRowAndTheExtent(const Text& folder, const Text& name) {
    const Ref<SvyDatasetHelper> dataset = SvyDatasetHelper::Create();
    dataset->put_WorkspacePath(folder);
    dataset->put_DatasetName(name);
    dataset->put_SurveyType(TYPE_SURVEY);
    std::vector<Text> shown;
    for (Long index = 0; index < dataset->ClassCount(); ++index) {
        const Ref<IFields> fields = dataset->Fields(index);
        const Ref<IPlugInCursorHelper> cursor = dataset->FetchAll(index, "", WantEvery(fields));
        const Text className = dataset->ClassName(index);
        // TXB830 and PRO files have lines (cross sections, profiles) and points.
        const bool line = className.ends_with(" CrossSections") || className.ends_with(" Profiles");
        const Ref<IGeometry> shape = line ? Ref<IGeometry>(Polyline::Create()) : Ref<IGeometry>(Point::Create());
        while (cursor && !cursor->IsFinished()) {
            Ref<RowBuffer> row = RowBuffer::Create(fields);
            cursor->QueryValues(row);
            cursor->QueryShape(shape);
            Text record = className;
            for (const Text& value : Shown(*row)) record += " " + value;
            shown.push_back(record + " " + GeometryToWkt(shape));
            try {
                cursor->NextRecord();
            } catch (const ComError&) {
            }
        }
    }
    const Ref<IEnvelope> bounds = dataset->Bounds();
    shown.push_back("Extent " + GeometryToWkt(bounds));
    return shown;
}

// A TXB830 or PRO dataset with a value of a magnitude no survey reaches shows the rows, shapes and
// extent of the same file with that field holding no number: no shape or extent takes the value.
TEST_F(FixedColumnBoundsTest, NoShapeOrExtentTakesAValueOutOfRange) {
    struct Edit {
        const char* name;
        const char* file;
        std::size_t line;
        std::size_t column;  // TXB830: first column; PRO: the token's index
        std::size_t width;   // TXB830: the field's width; PRO: 0
    };
    const Edit edits[] = {
        {"PRO easting", "sample.pro", 10, 1, 0},
        {"PRO elevation", "sample.pro", 10, 3, 0},
        {"PRO station", "sample.pro", 10, 0, 0},
        {"TXB830 A01 start X", "sample.830", 8, 81, 12},
        {"TXB830 data line offset", "sample.830", 10, 30, 7},
        {"TXB830 data line elevation", "sample.830", 10, 20, 7},
        {"TXB830 data line northing", "sample.830", 11, 117, 12},
    };
    for (const Edit& edit : edits) {
        ScratchFolder noNumber;
        noNumber.Write(edit.file, ExampleWithFixedField(edit.file, edit.line, edit.column, edit.width, "abc"));
        const std::vector<Text> expected = EveryRowAndTheExtent(noNumber.Path(), edit.file);
        ASSERT_GT(expected.size(), 1u) << edit.name;
        for (const Text value : {"1e308", "-1e308"}) {
            SCOPED_TRACE(Text(edit.name) + " " + value);
            ScratchFolder folder;
            folder.Write(edit.file, ExampleWithFixedField(edit.file, edit.line, edit.column, edit.width, value));
            EXPECT_EQ(EveryRowAndTheExtent(folder.Path(), edit.file), expected);
        }
    }
}

}  // namespace
}  // namespace tesl

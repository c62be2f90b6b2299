#include <tessaline/datasource/SvyDatasetHelper.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include <tessaline/core/files/ReadAllText.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polygon.h>
#include <tessaline/platform/geometry/Polyline.h>
#include <tessaline/platform/geometry/Wkt.h>
#include "tests/datasource/DatasourceFixture.h"
#include "tests/datasource/cursors/CursorFixture.h"
#include "tests/platform/system/ScratchFolder.h"
#include "tests/readers/qj/QJBoundedEdits.h"

namespace tesl {
namespace {

using RecordValueBound = DatasourceFixture;

// A new shape of the kind the class draws its records in.
Ref<IGeometry> BoundViewShape(const Text& className) {
    if (className.ends_with(" Areas")) return Polygon::Create();
    if (className.ends_with(" CrossSections") || className.ends_with(" Profiles")) return Polyline::Create();
    return Point::Create();
}

// What the host is shown of a survey: every class's rows, each as its values and its shape as
// well-known text, and the dataset's extent.
struct BoundView {
    std::map<Text, std::vector<std::vector<Text>>> rows;
    std::vector<Double> extent;
    friend bool operator==(const BoundView&, const BoundView&) = default;
};

BoundView BoundViewOf(const Ref<SvyDatasetHelper>& dataset) {
    BoundView view;
    for (Long index = 0; index < dataset->ClassCount(); ++index) {
        const Text name = dataset->ClassName(index);
        const Ref<IFields> fields = dataset->Fields(index);
        const Ref<IPlugInCursorHelper> cursor = dataset->FetchAll(index, "", WantEvery(fields));
        if (!cursor) continue;
        std::vector<std::vector<Text>>& rows = view.rows[name];
        while (!cursor->IsFinished()) {
            const Ref<RowBuffer> row = RowBuffer::Create(fields);
            cursor->QueryValues(row);
            std::vector<Text> shown = Shown(*row);
            const Ref<IGeometry> shape = BoundViewShape(name);
            cursor->QueryShape(shape);
            shown.push_back(GeometryToWkt(shape));
            rows.push_back(shown);
            try {
                cursor->NextRecord();
            } catch (const ComError&) {
                break;
            }
        }
    }
    const Ref<IEnvelope> bounds = dataset->Bounds();
    if (bounds) view.extent = {bounds->XMin(), bounds->YMin(), bounds->XMax(), bounds->YMax()};
    return view;
}

// The example survey, beside its baseline, with one line replaced.
Text WriteExampleWithLine(const ScratchFolder& folder, std::size_t line, const Text& text) {
    folder.Write("AMT2107.bl", ReadAllText(ExamplesFolder() + "/AMT2107.bl"));
    Text survey = ReadAllText(ExamplesFolder() + "/AMT2107.qj");
    std::size_t start = 0;
    for (std::size_t i = 1; i < line; ++i) start = survey.find("\r\n", start) + 2;
    survey.replace(start, survey.find("\r\n", start) - start, text);
    return folder.Write("AMT2107.qj", survey);
}

// A record's value of a magnitude no survey reaches shows to the host exactly as a value that did
// not parse: the same rows with the same values and shapes (a benchmark or gage keeps its row
// without a position, a section keeps its points without stations) and the same extent, which
// stays within the survey's own reach.
TEST_F(RecordValueBound, ARecordValueOutOfRangeShowsAsOneThatDidNotParse) {
    std::map<Text, std::size_t> exampleRows;
    for (const auto& [name, rows] : BoundViewOf(Dataset(ExamplesFolder(), "AMT2107.qj", TYPE_SURVEY)).rows) {
        exampleRows[name] = rows.size();
    }
    ASSERT_EQ(exampleRows.size(), 9u);
    for (const QJBoundedEdit& edit : kQJBoundedEdits) {
        ScratchFolder unparsed;
        WriteExampleWithLine(unparsed, edit.line, WithBoundedValue(edit.text, "abc"));
        const BoundView expected = BoundViewOf(Dataset(unparsed.Path(), "AMT2107.qj", TYPE_SURVEY));
        std::map<Text, std::size_t> rowCounts;
        for (const auto& [name, rows] : expected.rows) rowCounts[name] = rows.size();
        EXPECT_EQ(rowCounts, exampleRows) << edit.text;
        for (const Text value : {"1e308", "-1e308"}) {
            SCOPED_TRACE(WithBoundedValue(edit.text, value));
            ScratchFolder folder;
            WriteExampleWithLine(folder, edit.line, WithBoundedValue(edit.text, value));
            const BoundView view = BoundViewOf(Dataset(folder.Path(), "AMT2107.qj", TYPE_SURVEY));
            EXPECT_EQ(view.rows, expected.rows);
            ASSERT_EQ(view.extent.size(), 4u);
            EXPECT_EQ(view.extent, expected.extent);
            for (const Double corner : view.extent) EXPECT_LT(std::fabs(corner), 1e10);
        }
    }
}

}  // namespace
}  // namespace tesl

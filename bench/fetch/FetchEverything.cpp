// Opens a folder of survey files as the host would (workspace factory, workspace, datasets)
// and fetches every row of every class with every field: a fresh row buffer per row, its
// values and its shape queried. Prints each class's row count and the total.
//   tessaline_fetch_all FOLDER [DATASET]
// With a dataset name, only that dataset of the folder is opened.
#include <iostream>
#include <vector>

#include <tessaline/datasource/SvyWorkspaceFactoryHelper.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/geodatabase/DatasetType.h>
#include <tessaline/platform/geodatabase/IField.h>
#include <tessaline/platform/geodatabase/IGeometryDef.h>
#include <tessaline/platform/geodatabase/IPlugInCursorHelper.h>
#include <tessaline/platform/geodatabase/IPlugInDatasetHelper.h>
#include <tessaline/platform/geodatabase/IPlugInWorkspaceHelper.h>
#include <tessaline/platform/geodatabase/RowBuffer.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polygon.h>
#include <tessaline/platform/geometry/Polyline.h>
#include <tessaline/platform/system/IArray.h>

namespace tesl {
namespace {

// A shape of the class's geometry type for the cursor to fill.
Ref<IGeometry> ShapeTemplate(IPlugInDatasetHelper& dataset, Long classIndex, const Ref<IFields>& fields) {
    const Long shapeField = dataset.ShapeFieldIndex(classIndex);
    if (shapeField < 0) return nullptr;
    switch (fields->Field(shapeField)->GeometryDef()->GeometryType()) {
        case GeometryPolyline:
            return Polyline::Create();
        case GeometryPolygon:
            return Polygon::Create();
        default:
            return Point::Create();
    }
}

// A field map that wants every field, each in its own place.
Variant EveryField(Long count) {
    std::vector<Variant> elements;
    for (Long i = 0; i < count; ++i) elements.emplace_back(i);
    return VariantArray(vbLong, 0, std::move(elements));
}

long FetchClass(IPlugInDatasetHelper& dataset, Long classIndex) {
    const Ref<IFields> fields = dataset.Fields(classIndex);
    const Ref<IPlugInCursorHelper> cursor = dataset.FetchAll(classIndex, "", EveryField(fields->FieldCount()));
    if (!cursor) return -1;
    const Ref<IGeometry> shape = ShapeTemplate(dataset, classIndex, fields);
    long rows = 0;
    try {
        while (!cursor->IsFinished()) {
            cursor->QueryValues(RowBuffer::Create(fields));
            if (shape) cursor->QueryShape(shape);
            ++rows;
            cursor->NextRecord();
        }
    } catch (const ComError&) {
        // The end of the records is signalled by NextRecord raising.
    }
    return rows;
}

}  // namespace
}  // namespace tesl

int main(int argc, char** argv) {
    using namespace tesl;
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: tessaline_fetch_all FOLDER [DATASET]\n";
        return 2;
    }
    const Ref<IPlugInWorkspaceHelper> workspace = SvyWorkspaceFactoryHelper::Create()->OpenWorkspace(argv[1]);
    std::vector<Ref<IPlugInDatasetHelper>> datasets;
    if (argc == 3) {
        datasets.push_back(workspace->OpenDataset(argv[2]));
    } else if (const Ref<IArray> names = workspace->DatasetNames(DatasetAny)) {
        for (Long d = 0; d < names->Count(); ++d) datasets.push_back(query<IPlugInDatasetHelper>(names->Element(d)));
    }
    long total = 0;
    for (const Ref<IPlugInDatasetHelper>& dataset : datasets) {
        for (Long c = 0; c < dataset->ClassCount(); ++c) {
            const long rows = FetchClass(*dataset, c);
            std::cout << dataset->ClassName(c) << ": " << (rows < 0 ? "no cursor" : std::to_string(rows)) << "\n";
            if (rows > 0) total += rows;
        }
    }
    std::cout << "rows: " << total << "\n";
    return 0;
}

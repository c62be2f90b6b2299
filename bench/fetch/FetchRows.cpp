/*
 * Drives a dataset's cursor through a class the way a host would, asking for the values and shape
 * of each row and keeping only the count. The field list comes first, because it sizes the field
 * map, types the row buffers and tells which kind of shape to create. The second entry point opens
 * the dataset from a file path and runs the same fetch over its classes.
 */
#include "bench/fetch/FetchRows.h"

#include <filesystem>
#include <vector>

#include <tessaline/datasource/SvyWorkspaceFactoryHelper.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/geodatabase/IField.h>
#include <tessaline/platform/geodatabase/IGeometryDef.h>
#include <tessaline/platform/geodatabase/IPlugInCursorHelper.h>
#include <tessaline/platform/geodatabase/IPlugInWorkspaceHelper.h>
#include <tessaline/platform/geodatabase/RowBuffer.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polygon.h>
#include <tessaline/platform/geometry/Polyline.h>

namespace tesl {
namespace {

// A shape of the class's geometry type for the cursor to fill.
Ref<IGeometry> ShapeTemplate(IPlugInDatasetHelper& dataset, Long classIndex, const Ref<IFields>& fields) {
    const Long shapeField = dataset.ShapeFieldIndex(classIndex);
    // A class without a shape field gets a null template, which makes the fetch loop skip
    // QueryShape.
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
    // For three fields the array holds 0, 1, 2.
    std::vector<Variant> elements;
    for (Long i = 0; i < count; ++i) elements.emplace_back(i);
    return VariantArray(vbLong, 0, std::move(elements));
}

}  // namespace

long FetchEveryRow(IPlugInDatasetHelper& dataset, Long classIndex) {
    const Ref<IFields> fields = dataset.Fields(classIndex);
    const Ref<IPlugInCursorHelper> cursor = dataset.FetchAll(classIndex, "", EveryField(fields->FieldCount()));
    if (!cursor) return -1;
    // One shape serves the whole fetch and is passed again for each row, unlike the row buffer.
    const Ref<IGeometry> shape = ShapeTemplate(dataset, classIndex, fields);
    long rows = 0;
    try {
        while (!cursor->IsFinished()) {
            cursor->QueryValues(RowBuffer::Create(fields));
            if (shape) cursor->QueryShape(shape);
            // Counted before moving on, because NextRecord may raise after the last row: with
            // three rows the third is already counted when the error ends the loop.
            ++rows;
            cursor->NextRecord();
        }
    } catch (const ComError&) {
        // The end of the records is signalled by NextRecord raising.
    }
    return rows;
}

long OpenAndFetchEveryRow(const Text& surveyPath) {
    // The folder part opens the workspace and the file name, extension included, names the
    // dataset.
    const std::filesystem::path path(surveyPath);
    const Ref<IPlugInDatasetHelper> dataset = SvyWorkspaceFactoryHelper::Create()
                                                  ->OpenWorkspace(path.parent_path().string())
                                                  ->OpenDataset(path.filename().string());
    long rows = 0;
    for (Long c = 0; c < dataset->ClassCount(); ++c) rows += FetchEveryRow(*dataset, c);
    return rows;
}

}  // namespace tesl

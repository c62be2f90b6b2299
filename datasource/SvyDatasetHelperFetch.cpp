// The dataset's rows and extent: every fetch makes a new cursor of the class, and the extent
// is the union of every class's shapes, walked once per dataset object.
#include <tessaline/datasource/SvyDatasetHelper.h>

#include <optional>
#include <vector>

#include <tessaline/datasource/DatasetHelperProcedure.h>
#include <tessaline/datasource/SurveyCoordinateSystem.h>
#include <tessaline/datasource/cursors/CursorFactory.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polygon.h>
#include <tessaline/platform/geometry/Polyline.h>
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>

namespace tesl {
namespace {

// The shape a class's records are drawn into while the extent is walked.
Ref<IGeometry> TemplateShape(FeatureClass featureClass) {
    Ref<IGeometry> shape;
    switch (featureClass) {
        case FeatureClass::Areas: shape = Polygon::Create(); break;
        case FeatureClass::CrossSections:
        case FeatureClass::Profiles:
        case FeatureClass::Traverses: shape = Polyline::Create(); break;
        default: shape = Point::Create(); break;
    }
    if (featureClass == FeatureClass::TraversePoints) return shape;
    if (featureClass != FeatureClass::Traverses) shape->put_ZAware(true);
    shape->put_MAware(true);
    return shape;
}

// A field map that asks for no attribute.
Variant WantNoField(Long fieldCount) {
    return VariantArray(vbLong, 0, std::vector<Variant>(static_cast<size_t>(fieldCount), Variant(Long{-1})));
}

// The extent of every non-empty shape the cursor walks, none when it has none. Grows from the
// first shape, so coordinates of any size give their true extent.
std::optional<Ref<IEnvelope>> ExtentOfShapes(IPlugInCursorHelper& cursor, const Ref<IGeometry>& shape) {
    Ref<Envelope> extent = Envelope::Create();
    while (!cursor.IsFinished()) {
        cursor.QueryShape(shape);
        if (!shape->IsEmpty()) extent->Union(shape->Extent());
        try {
            cursor.NextRecord();
        } catch (const ComError&) {
            // The end of the records is signalled this way.
        }
    }
    if (extent->IsEmpty()) return std::nullopt;
    extent->put_SpatialReference(CreateUndefinedSpatialReference());
    return Ref<IEnvelope>(extent);
}

}  // namespace

Ref<IPlugInCursorHelper> SvyDatasetHelper::FetchByID(const Long& classIndex, const Long& id, const Variant& fieldMap) {
    return guarded(DatasetHelperProcedure("IPlugInDatasetHelper_FetchByID"), Ref<IPlugInCursorHelper>(),
                   [&] { return FetchGeneric(classIndex, fieldMap, id, nullptr); });
}

Ref<IPlugInCursorHelper> SvyDatasetHelper::FetchAll(const Long& classIndex, const Text&, const Variant& fieldMap) {
    return guarded(DatasetHelperProcedure("IPlugInDatasetHelper_FetchAll"), Ref<IPlugInCursorHelper>(),
                   [&] { return FetchGeneric(classIndex, fieldMap, std::nullopt, nullptr); });
}

Ref<IPlugInCursorHelper> SvyDatasetHelper::FetchByEnvelope(const Long& classIndex, const Ref<IEnvelope>& envelope,
                                                           const Boolean&, const Text&, const Variant& fieldMap) {
    return guarded(DatasetHelperProcedure("IPlugInDatasetHelper_FetchByEnvelope"), Ref<IPlugInCursorHelper>(),
                   [&] { return FetchGeneric(classIndex, fieldMap, std::nullopt, envelope); });
}

Ref<IPlugInCursorHelper> SvyDatasetHelper::FetchGeneric(Long classIndex, const Variant& fieldMap,
                                                        std::optional<Long> objectId, const Ref<IEnvelope>& envelope) {
    return guarded(DatasetHelperProcedure("FetchGeneric"), Ref<IPlugInCursorHelper>(), [&] {
        GetIndexDicts();
        const std::optional<FeatureClass> featureClass = FeatureClassAt(classIndex);
        if (!featureClass) Raise("Unexpected Class Index");
        // A traverse is loaded only on demand: load it now, so a first fetch still has rows.
        GetSurvey();
        CursorSource source{survey_, traverse_};
        if (survey_ || traverse_) source.csid = GetCoordSysConst();
        if (survey_) source.tolerance = survey_->HorizontalAccuracy();
        return CreateCursor(ClassWord(*featureClass), source, CursorRequest{fieldMap, objectId, envelope});
    });
}

Ref<IEnvelope> SvyDatasetHelper::Bounds() {
    return guarded(DatasetHelperProcedure("IPlugInDatasetHelper_Bounds"), Ref<IEnvelope>(), [&] {
        GetIndexDicts();
        if (extent_) return extent_;
        Ref<Envelope> result = Envelope::Create();
        const Long count = ClassCount();
        for (Long index = 0; index < count; ++index) {
            const std::optional<FeatureClass> featureClass = FeatureClassAt(index);
            if (!featureClass) Raise("Unexpected Class Index");
            const Ref<IGeometry> shape = TemplateShape(*featureClass);
            if (Ref<ISpatialReference> reference = GetCoordinateSystem(GetCoordSysConst())) {
                shape->put_SpatialReference(reference);
            }
            const Ref<IFields> fields = Fields(index);
            if (!fields) RaiseRuntimeError(ObjectNotSet);
            const Ref<IPlugInCursorHelper> cursor = FetchAll(index, Text{}, WantNoField(fields->FieldCount()));
            if (!cursor) RaiseRuntimeError(ObjectNotSet);
            if (const auto classExtent = ExtentOfShapes(*cursor, shape)) result->Union(*classExtent);
        }
        extent_ = result;
        return extent_;
    });
}

}  // namespace tesl

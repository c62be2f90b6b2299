// The field set of each feature class: the required object-id and shape fields, then the
// class's attribute fields, and the shape field's geometry definition.
#include <tessaline/datasource/SvyDatasetHelper.h>

#include <tessaline/datasource/DatasetHelperProcedure.h>
#include <tessaline/datasource/FeatureClassSchema.h>
#include <tessaline/datasource/SurveyCoordinateSystem.h>
#include <tessaline/platform/geodatabase/Field.h>
#include <tessaline/platform/geodatabase/IGeometryDefEdit.h>
#include <tessaline/platform/geodatabase/RequiredFields.h>

namespace tesl {
namespace {

// Every attribute field: precision equal to its length, scale 3, nullable.
constexpr Long kScale = 3;

void AddNewField(const Ref<IFieldsEdit>& fields, Long length, const Text& name, FieldType type, Long scale,
                 Boolean nullable) {
    guarded(Procedure{"AddNewField", kDatasetHelperModule, RaiseAgain, DisplayMessageBox}, [&] {
        const Ref<Field> field = Field::Create();
        field->put_Name(name);
        field->put_Type(type);
        field->put_Length(length);
        field->put_Precision(length);
        field->put_Scale(scale);
        field->put_IsNullable(nullable);
        fields->AddField(field);
    });
}

Ref<IGeometryDefEdit> ShapeDefinition(const Ref<IFields>& fields) {
    for (Long i = 0; i < fields->FieldCount(); ++i) {
        const Ref<IField> field = fields->Field(i);
        if (field->Type() == FieldTypeGeometry) return query<IGeometryDefEdit>(field->GeometryDef());
    }
    return {};
}

}  // namespace

Ref<IFields> SvyDatasetHelper::Fields(const Long& classIndex) {
    return guarded(DatasetHelperProcedure("IPlugInDatasetHelper_Fields"), Ref<IFields>{}, [&] {
        GetIndexDicts();
        const Ref<IFieldsEdit> fields = FeatureClassRequiredFields();
        const std::optional<FeatureClass> featureClass = FeatureClassAt(classIndex);
        if (!featureClass) {
            if (surveyType_ == TYPE_SURVEY_TRAVERSE) Raise("Unexpected Class Index");
            Raise("Unexpected Class Index " + Catalogue().NameOf(classIndex));
        }
        for (const AttributeField& attribute : AttributeFields(*featureClass)) {
            AddNewField(fields, attribute.length, attribute.name, attribute.type, kScale, true);
        }
        const Ref<IGeometryDefEdit> shape = ShapeDefinition(fields);
        shape->put_GeometryType(ShapeType(*featureClass));
        // A traverse's shapes carry measures only; a survey's carry heights as well.
        shape->put_HasM(true);
        shape->put_HasZ(surveyType_ == TYPE_SURVEY);
        shape->put_SpatialReference(GetCoordinateSystem(GetCoordSysConst()));
        return Ref<IFields>(fields);
    });
}

}  // namespace tesl

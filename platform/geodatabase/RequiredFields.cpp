/*
 * Builds a field collection in a fixed order, the object id before the shape, because the order of
 * the AddField calls decides the index of each field.
 */
#include <tessaline/platform/geodatabase/RequiredFields.h>

#include <tessaline/platform/geodatabase/Field.h>
#include <tessaline/platform/geodatabase/Fields.h>
#include <tessaline/platform/geodatabase/GeometryDef.h>

namespace tesl {

Ref<IFieldsEdit> FeatureClassRequiredFields() {
    Ref<Fields> fields = Fields::Create();

    Ref<Field> objectId = Field::Create();
    objectId->put_Name("OBJECTID");
    objectId->put_Type(FieldTypeOID);
    objectId->put_Length(4);
    objectId->put_IsNullable(false);
    fields->AddField(objectId);

    // Only the geometry type is set; Z, M and the spatial reference stay as a new definition has
    // them.
    Ref<GeometryDef> definition = GeometryDef::Create();
    definition->put_GeometryType(GeometryPolygon);
    Ref<Field> shape = Field::Create();
    shape->put_Name("SHAPE");
    shape->put_Type(FieldTypeGeometry);
    shape->put_GeometryDef(definition);
    fields->AddField(shape);

    return fields;
}

}  // namespace tesl

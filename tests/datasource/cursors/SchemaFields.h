#pragma once
#include <tessaline/datasource/FeatureClassSchema.h>
#include <tessaline/platform/geodatabase/Field.h>
#include <tessaline/platform/geodatabase/Fields.h>

namespace tesl {

// The fields the dataset gives a class: the object id, the shape, then the class's attribute
// fields in schema order. A row of them shows whether the cursor's field table knows every
// name of the schema.
inline Ref<Fields> SchemaFields(FeatureClass featureClass) {
    Ref<Fields> fields = Fields::Create();
    const auto add = [&](const char* name, FieldType type) {
        Ref<Field> field = Field::Create();
        field->put_Name(name);
        field->put_Type(type);
        fields->AddField(field);
    };
    add("OBJECTID", FieldTypeOID);
    add("Shape", FieldTypeGeometry);
    for (const AttributeField& attribute : AttributeFields(featureClass)) add(attribute.name, attribute.type);
    return fields;
}

}  // namespace tesl

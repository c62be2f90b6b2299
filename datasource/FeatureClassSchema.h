#pragma once
#include <span>

#include <tessaline/datasource/FeatureClass.h>
#include <tessaline/platform/geodatabase/FieldType.h>
#include <tessaline/platform/geometry/GeometryType.h>

namespace tesl {

// One attribute field of a feature class. The cursors find a field's value by its name; each
// class keeps its own type and length for a name that several classes share.
struct AttributeField {
    const char* name;
    FieldType type;
    Long length;
};

// The class's attribute fields, in the order they follow the object-id and shape fields.
std::span<const AttributeField> AttributeFields(FeatureClass featureClass);

// The type of the class's shapes: a polyline, a polygon or a point.
GeometryType ShapeType(FeatureClass featureClass);

}  // namespace tesl

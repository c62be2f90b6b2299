#pragma once
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/automation/Variant.h>
#include <tessaline/platform/geodatabase/FieldType.h>
#include <tessaline/platform/geometry/GeometryType.h>
#include <tessaline/platform/geometry/IEnvelope.h>
#include <tessaline/platform/geometry/ISpatialReference.h>

namespace tesl {

// How the host's `show` prints what the data source answers: the values as written, with no
// marker read as "no value", since the data source has already made those Null.

// A row value: "NULL", "UNSET" for a value never written, numbers in their shortest exact
// form, dates "YYYY-MM-DD hh:mm:ss", texts quoted (QuotedText), "True" or "False".
Text RowValueText(const Variant& value);

// The field type's name ("Double", "OID", ...), or its number for a code the platform lacks.
Text FieldTypeText(FieldType type);

// "POINT", "LINESTRING" or "POLYGON" as the shapes' well-known text names them; the number for
// any other type.
Text GeometryTypeText(GeometryType type);

// "AUTHORITY:code", or "UNKNOWN" for no, an undefined or an uncoded spatial reference.
Text SpatialReferenceText(const Ref<ISpatialReference>& reference);

// "xmin ymin xmax ymax", or "EMPTY" for no envelope or an empty one.
Text EnvelopeText(const Ref<IEnvelope>& envelope);

}  // namespace tesl

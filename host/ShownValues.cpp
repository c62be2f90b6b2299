/*
 * Turns single values from a data source into the words and numbers printed for them; the
 * functions share no state. A type code that a switch does not name falls back to its number, so
 * an unexpected type still prints.
 */
#include <tessaline/host/ShownValues.h>

#include <tessaline/host/PrintedValues.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateParts.h>

namespace tesl {

Text RowValueText(const Variant& value) {
    switch (value.Type()) {
        case vbEmpty: return "UNSET";
        case vbNull: return "NULL";
        case vbInteger:
        case vbLong: return FormatLong(value.AsLong());
        case vbDouble: return FormatShortest(value.AsDouble());
        case vbDate: return FormatIsoDate(value.AsDate());
        case vbString: return QuotedText(value.AsText());
        case vbBoolean: return BooleanText(value.AsBoolean());
        // The brackets set an unnamed type apart from a number: a variant of type 6 prints as <6>,
        // a Long 6 as 6.
        default: return "<" + FormatLong(value.Type()) + ">";
    }
}

Text FieldTypeText(FieldType type) {
    switch (type) {
        case FieldTypeSmallInteger: return "SmallInteger";
        case FieldTypeInteger: return "Integer";
        case FieldTypeSingle: return "Single";
        case FieldTypeDouble: return "Double";
        case FieldTypeString: return "String";
        case FieldTypeDate: return "Date";
        case FieldTypeOID: return "OID";
        case FieldTypeGeometry: return "Geometry";
    }
    // Reached only by a code outside the cases, since each of them returns.
    return FormatLong(type);
}

Text GeometryTypeText(GeometryType type) {
    switch (type) {
        case GeometryPoint: return "POINT";
        case GeometryPolyline: return "LINESTRING";
        case GeometryPolygon: return "POLYGON";
        default: return FormatLong(type);
    }
}

Text SpatialReferenceText(const Ref<ISpatialReference>& reference) {
    // The null test must come first, as the others go through the reference. Authority and code
    // are needed together: EPSG with code 0 gives UNKNOWN, not EPSG:0.
    if (!reference || reference->IsUndefined() || reference->AuthorityName().empty() || reference->FactoryCode() == 0) {
        return "UNKNOWN";
    }
    return reference->AuthorityName() + ":" + FormatLong(reference->FactoryCode());
}

Text EnvelopeText(const Ref<IEnvelope>& envelope) {
    if (!envelope || envelope->IsEmpty()) return "EMPTY";
    return FormatShortest(envelope->XMin()) + " " + FormatShortest(envelope->YMin()) + " " +
           FormatShortest(envelope->XMax()) + " " + FormatShortest(envelope->YMax());
}

}  // namespace tesl

/*
 * Converts a Variant to a requested type by the automation language's rules. Each scalar
 * conversion first turns away Null, objects and arrays, then takes a direct path for the types it
 * knows and sends the rest through CoerceToDouble. CoerceToElement picks the conversion for an
 * array's element type and adds the range limits of the small integers.
 */
#include <tessaline/platform/automation/Coercion.h>

#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/platform/automation/DateText.h>
#include <tessaline/platform/automation/KeyCompare.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

// The scalars every coercion starts from; anything else is a type mismatch.
void RejectNonScalar(const Variant& value) {
    if (value.IsNull()) RaiseRuntimeError(InvalidUseOfNull);
    const VarType type = value.Type();
    // vbArray is a flag combined with the element type, so it is tested as a bit, not by equality.
    if (type == vbObject || (type & vbArray) != 0) RaiseRuntimeError(TypeMismatch);
}

Long InRange(Long number, Long lowest, Long highest) {
    if (number < lowest || number > highest) RaiseRuntimeError(Overflow);
    return number;
}

}  // namespace

Double CoerceToDouble(const Variant& value) {
    RejectNonScalar(value);
    switch (value.Type()) {
        case vbEmpty: return 0.0;
        case vbString: return ToDouble(value.AsText());
        case vbDate: return value.AsDate().serial;
        default: return value.AsDouble();
    }
}

Long CoerceToLong(const Variant& value) {
    RejectNonScalar(value);
    // These two need no detour through Double; other scalars, text included, become a Double first
    // and then go through ToLong.
    if (value.Type() == vbLong || value.Type() == vbBoolean) return value.AsLong();
    return ToLong(CoerceToDouble(value));
}

Boolean CoerceToBoolean(const Variant& value) {
    RejectNonScalar(value);
    switch (value.Type()) {
        case vbBoolean: return value.AsBoolean();
        case vbString: {
            const std::string_view text = TrimBlanks(value.AsText());
            if (CompareKey(text, vbTextCompare) == "TRUE") return true;
            if (CompareKey(text, vbTextCompare) == "FALSE") return false;
            // Text that is neither word has to convert as a number: "0" gives False, "2" gives
            // True.
            return ToDouble(text) != 0.0;
        }
        default: return CoerceToDouble(value) != 0.0;
    }
}

Text CoerceToText(const Variant& value) {
    RejectNonScalar(value);
    switch (value.Type()) {
        case vbEmpty: return {};
        case vbString: return value.AsText();
        case vbBoolean: return value.AsBoolean() ? "True" : "False";
        case vbLong: return FormatLong(value.AsLong());
        case vbDate: return FormatDateText(value.AsDate());
        default: return FormatNumber(value.AsDouble());
    }
}

Date CoerceToDate(const Variant& value) {
    RejectNonScalar(value);
    if (value.Type() == vbDate) return value.AsDate();
    if (value.Type() == vbString) {
        if (const auto date = ToDate(value.AsText())) return *date;
    }
    // Text that ToDate cannot read stops here and is not tried as a number. Other scalars go on as
    // a serial, so Empty becomes serial 0.
    if (value.Type() == vbString) RaiseRuntimeError(TypeMismatch);
    return Date(CoerceToDouble(value));
}

Variant CoerceToElement(const Variant& value, VarType elementType) {
    switch (elementType) {
        // A Long of 40000 passes CoerceToLong but raises Overflow here, while 32767 is accepted.
        case vbInteger: return Variant(InRange(CoerceToLong(value), -32768, 32767));
        case vbByte: return Variant(InRange(CoerceToLong(value), 0, 255));
        case vbLong: return Variant(CoerceToLong(value));
        case vbSingle:
        case vbDouble:
        case vbCurrency: return Variant(CoerceToDouble(value));
        case vbBoolean: return Variant(CoerceToBoolean(value));
        case vbString: return Variant(CoerceToText(value));
        case vbDate: return Variant(CoerceToDate(value));
        case vbObject:
            if (value.Type() != vbObject) RaiseRuntimeError(TypeMismatch);
            return value;
        // Any other element type takes the value as it is, Null included, because no conversion
        // runs to reject it.
        default: return value;
    }
}

}  // namespace tesl

#pragma once
#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/automation/Variant.h>

namespace tesl TESL_API {

// A Variant argument made into a declared parameter type, as the automation language coerces
// it: Empty reads as 0, False or ""; Null raises run-time error 94; a text is read as a number
// or a date where one is asked for; an object, an array or an unreadable text raise 13; a
// number beyond the type raises 6.
Long CoerceToLong(const Variant& value);
Double CoerceToDouble(const Variant& value);
Boolean CoerceToBoolean(const Variant& value);
Text CoerceToText(const Variant& value);
Date CoerceToDate(const Variant& value);

// A value stored into an array element of the given type: a scalar coerced as above, an
// object kept for an object or Variant element, anything into a Variant element as it is.
Variant CoerceToElement(const Variant& value, VarType elementType);

}  // namespace TESL_API

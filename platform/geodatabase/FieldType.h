/*
 * Fixes the numeric code of each field type; the values are written out so that reordering the
 * names cannot shift them.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The platform's field type codes.
enum FieldType : Long {
    FieldTypeSmallInteger = 0,
    FieldTypeInteger = 1,
    FieldTypeSingle = 2,
    FieldTypeDouble = 3,
    FieldTypeString = 4,
    FieldTypeDate = 5,
    FieldTypeOID = 6,
    FieldTypeGeometry = 7,
};

}  // namespace tesl

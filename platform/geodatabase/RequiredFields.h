#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/geodatabase/IFieldsEdit.h>

namespace tesl TESL_API {

// The required fields of a new feature class, to be followed by its own: field 0 the object
// id "OBJECTID" (type OID, not nullable), field 1 the shape "SHAPE" (type Geometry, with a
// geometry definition of type polygon, neither Z nor M, and no spatial reference).
Ref<IFieldsEdit> FeatureClassRequiredFields();

}  // namespace tesl

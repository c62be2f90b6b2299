#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/geometry/IGeometry.h>

namespace tesl TESL_API {

// The shape as well-known text, with Z and M written as the shape is aware of them
// ("POINT ZM (1 2 3 NaN)", "LINESTRING M EMPTY"). A polygon's rings come in their order with
// their vertices as they are, a ring without vertices left out; a ring alone is a LINEARRING
// and an envelope the POLYGON of its corners. Unset coordinates read NaN, numbers in their
// shortest exact form. No object, or a shape of another kind, gives an empty text.
Text GeometryToWkt(const Ref<IGeometry>& shape);

}  // namespace tesl

#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The platform's geometry type codes, as geometry definitions and shapes report them.
enum GeometryType : Long {
    GeometryNull = 0,
    GeometryPoint = 1,
    GeometryPolyline = 3,
    GeometryPolygon = 4,
    GeometryEnvelope = 5,
    GeometryAny = 7,
    GeometryRing = 11,
};

}  // namespace tesl

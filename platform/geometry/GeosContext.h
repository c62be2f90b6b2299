#pragma once
#include <geos_c.h>

#include <memory>

namespace tesl {

// GEOS is called through its reentrant functions with one context per thread; its messages
// are dropped, since every caller answers a failure in its own way.
GEOSContextHandle_t GeosThreadContext();

// Owns one GEOS geometry of the thread's context.
struct GeosGeometryDeleter {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(GeosThreadContext(), geometry); }
};
using GeosGeometry = std::unique_ptr<GEOSGeometry, GeosGeometryDeleter>;

}  // namespace tesl

#include "AreaBox.h"

#include <cmath>

namespace tables {

std::optional<Box> AreaBox(PJ_CONTEXT* context, PJ* system) {
    double west, south, east, north;
    if (!proj_get_area_of_use(context, system, &west, &south, &east, &north, nullptr)) return std::nullopt;
    if (proj_get_type(system) != PJ_TYPE_PROJECTED_CRS) {
        if (west > east) return Box{-180, south, 180, north};
        return Box{west, south, east, north};
    }
    const ProjObject geographic(proj_crs_get_geodetic_crs(context, system));
    const ProjObject operation(proj_create_crs_to_crs_from_pj(context, geographic.get(), system, nullptr, nullptr));
    if (!operation) return std::nullopt;
    // Longitude and easting first, whatever the systems' axis order; an area whose west lies
    // east of its east crosses the antimeridian, which PROJ follows.
    const ProjObject normalized(proj_normalize_for_visualization(context, operation.get()));
    if (!normalized) return std::nullopt;
    // Points along each edge, since a parallel bows between the corners: an odd number puts
    // one on the middle of the edge, where a zone's central meridian usually crosses it.
    constexpr int kDensifyPoints = 101;
    Box box{};
    if (!proj_trans_bounds(context, normalized.get(), PJ_FWD, west, south, east, north, &box.minX, &box.minY,
                           &box.maxX, &box.maxY, kDensifyPoints)) {
        return std::nullopt;
    }
    if (!std::isfinite(box.minX) || !std::isfinite(box.minY) || !std::isfinite(box.maxX) || !std::isfinite(box.maxY)) {
        return std::nullopt;
    }
    return Box{std::floor(box.minX), std::floor(box.minY), std::ceil(box.maxX), std::ceil(box.maxY)};
}

}  // namespace tables

#pragma once
#include <optional>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// What the platform keeps of a coordinate system that PROJ knows: the text PROJ recreates it
// from, its name and, when known, its authority and code.
struct TESL_API CrsDescription {
    Text definition;
    Text name;
    Text authorityName;
    Long factoryCode = 0;
};

// A projection file's WKT (either dialect); nothing when PROJ reads no coordinate system in it.
std::optional<CrsDescription> DescribeWkt(const Text& wkt);
// A projection file's WKT that stands for the system of the code: that code's authority and
// code when the text describes that system (the same system, in whatever axis order), else as
// DescribeWkt.
std::optional<CrsDescription> DescribeWktOfCode(const Text& wkt, Long code);
// The coordinate system with the code in EPSG, else in ESRI; nothing when neither has it.
std::optional<CrsDescription> DescribeCode(Long code);

// The text of a projection file for the coordinate system of a definition as CrsDescription
// keeps it ("EPSG:3452", a WKT): PROJ's ESRI dialect, on one line; nothing when PROJ reads no
// coordinate system in it.
std::optional<Text> EsriProjectionText(const Text& definition);

struct TESL_API PlanarBounds {
    Double xMin, yMin, xMax, yMax;
};

// The bounds, with xMin <= xMax and yMin <= yMax, carried from one coordinate system into
// another (X east or longitude, Y north or latitude). Systems that differ at most in the
// order of their axes give the bounds back unchanged; nothing when PROJ cannot carry them.
std::optional<PlanarBounds> ProjectBounds(const Text& sourceDefinition, const Text& targetDefinition,
                                          const PlanarBounds& bounds);

}  // namespace tesl

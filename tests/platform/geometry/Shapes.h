/*
 * Builds points, lines, rings, polygons and boxes from plain coordinates, so that geometry tests
 * can write shapes inline. The larger shapes are put together from the smaller ones, and every
 * call returns new objects that share nothing with earlier ones.
 */
#pragma once
#include <initializer_list>
#include <utility>

#include <tessaline/platform/geometry/Envelope.h>
#include <tessaline/platform/geometry/Point.h>
#include <tessaline/platform/geometry/Polygon.h>
#include <tessaline/platform/geometry/Polyline.h>
#include <tessaline/platform/geometry/Ring.h>

namespace tesl::shapes {

using XY = std::pair<Double, Double>;

inline Ref<Point> MakePoint(Double x, Double y) {
    Ref<Point> point = Point::Create();
    point->PutCoords(x, y);
    return point;
}

// Vertices are added as given, repeated ones included, so a test can build a line that shrinks to
// a point.
inline Ref<Polyline> MakeLine(std::initializer_list<XY> vertices) {
    Ref<Polyline> line = Polyline::Create();
    for (const auto& [x, y] : vertices) line->AddPoint(MakePoint(x, y));
    return line;
}

// The ring is not closed here. MakeArea closes its rings through the polygon once they have all
// been added.
inline Ref<Ring> MakeRing(std::initializer_list<XY> vertices) {
    Ref<Ring> ring = Ring::Create();
    for (const auto& [x, y] : vertices) ring->AddPoint(MakePoint(x, y));
    return ring;
}

// The rings as given, in order, closed as the data source closes its polygons.
inline Ref<Polygon> MakeArea(std::initializer_list<std::initializer_list<XY>> rings) {
    Ref<Polygon> polygon = Polygon::Create();
    for (const auto& ring : rings) polygon->AddRing(MakeRing(ring));
    polygon->Close();
    return polygon;
}

// The bounds are passed on unordered and unchecked. Tests use this to build boxes that are
// swapped, flat or not a number.
inline Ref<Envelope> MakeBox(Double xMin, Double yMin, Double xMax, Double yMax) {
    Ref<Envelope> envelope = Envelope::Create();
    envelope->PutCoords(xMin, yMin, xMax, yMax);
    return envelope;
}

}  // namespace tesl::shapes

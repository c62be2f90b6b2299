#pragma once
#include <cstddef>
#include <vector>

#include <tessaline/core/geometry/GeometryValidator.h>

namespace tesl {

// Answers GeometryValidator's IsPointInPolygon for a ring that grows a vertex at a time,
// without testing every edge. Only an edge whose northing range reaches the point's northing
// can cross the point's ray; a tree over the ring's chain of edges, each node knowing the
// northing range of the edges below it, finds those edges in time proportional to their
// number times the logarithm of the ring's size. Each of them, and the closing edge, is then
// tested by DoLinesIntersect exactly as IsPointInPolygon tests it, so every answer, on edges
// and vertices too, is IsPointInPolygon's.
class RingEdgeIndex {
public:
    RingEdgeIndex();

    // Appends a vertex; the closing edge now runs from it to the first vertex.
    void Append(Double x, Double y);
    std::size_t Size() const { return xs_.size(); }

    // IsPointInPolygon of the point and the vertices appended so far, with its failures.
    Boolean Contains(Double x, Double y) const;

private:
    struct Range {
        Double low;
        Double high;
    };

    void AddEdge(Range range);
    // Adds the crossing of edge from -> to into the count.
    void CountCrossing(std::size_t from, std::size_t to, Double x, Double y, Double rayEndX, Long& crossings) const;
    void CountNode(std::size_t level, std::size_t at, Range window, Double x, Double y, Double rayEndX,
                   Long& crossings) const;

    Ref<GeometryValidator> validator_;
    std::vector<Double> xs_;
    std::vector<Double> ys_;
    // As IsPointInPolygon finds it: the first vertex's x, replaced only by a greater one.
    Double maxX_ = 0;
    // The largest magnitude of a vertex coordinate.
    Double magnitude_ = 0;
    // Whether every vertex lies where rounding alone decides the segment test (see Contains).
    bool ordinary_ = true;
    // levels_[0][k] is the northing range of edge k, from vertex k to vertex k + 1; each node
    // of the level above covers two nodes of the level below. The top level is one node.
    std::vector<std::vector<Range>> levels_;
};

}  // namespace tesl

/*
 * Exercises the points, paths, polygons and envelopes that other geometry tests build with the
 * same helpers. The tests cover which coordinates start unset, what is copied when vertices and
 * rings go in or come out, how rings are closed, and how extents are formed and merged. Each test
 * creates its own shapes, so no state or order links them. An unset coordinate is NaN and is
 * therefore checked with isnan, while raised errors are compared by number through ErrorNumberOf.
 */
#include <tessaline/platform/geometry/SpatialReferenceFactory.h>

#include <cmath>

#include <gtest/gtest.h>

#include "tests/platform/automation/ErrorNumberOf.h"
#include "tests/platform/geometry/Shapes.h"

namespace tesl {
namespace {

using namespace shapes;

TEST(Shapes, NewShapesAreEmptyWithUnsetCoordinates) {
    const Ref<IGeometry> shapes[] = {Point::Create(), Polyline::Create(), Ring::Create(), Polygon::Create(),
                                     Envelope::Create()};
    // The loop goes through the common interface, so the streamed geometry type is what tells
    // which shape failed.
    for (const Ref<IGeometry>& shape : shapes) {
        EXPECT_TRUE(shape->IsEmpty()) << shape->GeometryType();
        EXPECT_TRUE(shape->Extent()->IsEmpty()) << shape->GeometryType();
        EXPECT_FALSE(shape->ZAware()) << shape->GeometryType();
        EXPECT_FALSE(shape->MAware()) << shape->GeometryType();
        EXPECT_FALSE(shape->SpatialReference()) << shape->GeometryType();
    }
    const Ref<Point> point = Point::Create();
    // NaN is unequal even to itself, so EXPECT_EQ could not confirm an unset coordinate.
    EXPECT_TRUE(std::isnan(point->X()) && std::isnan(point->Y()) && std::isnan(point->Z()) && std::isnan(point->M()));
}

TEST(Shapes, GeometryTypes) {
    EXPECT_EQ(Point::Create()->GeometryType(), GeometryPoint);
    EXPECT_EQ(Polyline::Create()->GeometryType(), GeometryPolyline);
    EXPECT_EQ(Polygon::Create()->GeometryType(), GeometryPolygon);
    EXPECT_EQ(Envelope::Create()->GeometryType(), GeometryEnvelope);
    EXPECT_EQ(Ring::Create()->GeometryType(), GeometryRing);
}

TEST(Shapes, APointNeedsXAndYAndSetEmptyKeepsReferenceAndAwareness) {
    const Ref<Point> point = Point::Create();
    point->put_X(1);
    // X alone is not enough, as Y is still unset; Z has no part in emptiness, and the point counts
    // as filled below while its Z is NaN.
    EXPECT_TRUE(point->IsEmpty());
    point->put_Y(2);
    EXPECT_FALSE(point->IsEmpty());
    EXPECT_TRUE(std::isnan(point->Z()));

    const Ref<ISpatialReference> reference = CreateUndefinedSpatialReference();
    point->put_SpatialReference(reference);
    point->put_ZAware(true);
    point->put_Z(3);
    // Z was given a real value first, so finding NaN afterwards proves that SetEmpty resets it.
    // The awareness flag and the reference must outlive the reset.
    point->SetEmpty();
    EXPECT_TRUE(point->IsEmpty());
    EXPECT_TRUE(std::isnan(point->Z()));
    EXPECT_TRUE(point->ZAware());
    EXPECT_TRUE(point->SpatialReference().Is(reference));
}

TEST(Shapes, PathVerticesAreCopiedInAndOut) {
    const Ref<Ring> ring = Ring::Create();
    const Ref<Point> vertex = MakePoint(1, 2);
    vertex->put_M(7);
    ring->AddPoint(vertex);
    // Changed after it was added: the ring must still answer X as 1, and the M of 7 shows that the
    // copy took more than X and Y.
    vertex->put_X(100);
    ring->AddPoint(MakePoint(3, 4));
    EXPECT_EQ(ring->PointCount(), 2);
    EXPECT_EQ(ring->FromPoint()->X(), 1);
    EXPECT_EQ(ring->FromPoint()->M(), 7);
    EXPECT_TRUE(std::isnan(ring->ToPoint()->M()));
    // The 50 goes to the copy that Point(0) hands out and is lost, so asking again still gives 1.
    ring->Point(0)->put_X(50);
    EXPECT_EQ(ring->Point(0)->X(), 1);
    EXPECT_EQ(ring->ToPoint()->Y(), 4);
}

TEST(Shapes, VerticesHandedOutCarryTheReferenceAndAwareness) {
    const Ref<Polyline> line = MakeLine({{1, 2}});
    const Ref<ISpatialReference> reference = CreateUndefinedSpatialReference();
    // Both settings are made after the vertex was added, so the vertex handed out must reflect the
    // line's present state and not the state of the point that went in.
    line->put_SpatialReference(reference);
    line->put_MAware(true);
    const Ref<IPoint> vertex = line->Point(0);
    EXPECT_TRUE(vertex->SpatialReference().Is(reference));
    EXPECT_TRUE(vertex->MAware());
    EXPECT_FALSE(vertex->ZAware());
}

TEST(Shapes, RemoveLastPointAndTheEndsOfAnEmptyPath) {
    const Ref<Ring> ring = MakeRing({{1, 1}, {2, 2}});
    ring->RemoveLastPoint();
    EXPECT_EQ(ring->PointCount(), 1);
    EXPECT_EQ(ring->ToPoint()->X(), 1);
    ring->RemoveLastPoint();
    // The path is already empty here. A further removal must do nothing, neither raising nor
    // taking the count below zero.
    ring->RemoveLastPoint();
    EXPECT_EQ(ring->PointCount(), 0);
    EXPECT_TRUE(ring->FromPoint()->IsEmpty());
    EXPECT_TRUE(ring->ToPoint()->IsEmpty());
}

TEST(Shapes, VertexOutsideThePathRaisesSubscriptOutOfRange) {
    const Ref<Polyline> line = MakeLine({{1, 1}});
    // With one vertex only index 0 is valid, so -1 and 1 are the nearest misses on either side.
    for (const Long index : {-1, 1}) EXPECT_EQ(ErrorNumberOf([&] { line->Point(index); }), 9) << index;
    const Ref<Polygon> polygon = Polygon::Create();
    // A polygon without rings has no valid index, not even 0.
    EXPECT_EQ(ErrorNumberOf([&] { polygon->Ring(0); }), 9);
}

TEST(Shapes, PolygonKeepsCopiesOfItsRingsInOrder) {
    const Ref<Polygon> polygon = Polygon::Create();
    const Ref<Ring> outer = MakeRing({{0, 0}, {10, 0}, {10, 10}});
    polygon->AddRing(outer);
    // Comes after AddRing, so the polygon's first ring must stay at three vertices.
    outer->AddPoint(MakePoint(99, 99));
    polygon->AddRing(MakeRing({{4, 4}}));
    // A ring without vertices is kept and counted, which brings RingCount to 3.
    polygon->AddRing(Ring::Create());
    EXPECT_EQ(polygon->RingCount(), 3);
    EXPECT_EQ(polygon->Ring(0)->PointCount(), 3);
    EXPECT_EQ(polygon->Ring(1)->PointCount(), 1);
    EXPECT_FALSE(polygon->IsEmpty());
}

TEST(Shapes, CloseRepeatsTheFirstVertexWhereTheLastDiffersInXOrY) {
    const Ref<Polygon> polygon = Polygon::Create();
    polygon->AddRing(MakeRing({{0, 0}, {10, 0}, {10, 10}}));
    polygon->AddRing(MakeRing({{1, 1}, {2, 1}, {1, 1}}));
    polygon->AddRing(MakeRing({{5, 5}}));
    polygon->AddRing(Ring::Create());
    polygon->AddRing(MakeRing({{0, 0}, {0, 0}}));
    polygon->Close();
    // The second call must find each ring as the first left it and add nothing.
    polygon->Close();
    // The open triangle gains a repeat of (0, 0) and has 4; the ring already ending on (1, 1)
    // stays at 3; a single vertex is its own last and stays at 1; the empty ring stays at 0; two
    // equal vertices count as closed and stay at 2.
    const Long expected[] = {4, 3, 1, 0, 2};
    for (Long i = 0; i < 5; ++i) EXPECT_EQ(polygon->Ring(i)->PointCount(), expected[i]) << i;
    EXPECT_EQ(polygon->Ring(0)->ToPoint()->X(), 0);
}

TEST(Shapes, ExtentAroundXAndYWithTheShapesReference) {
    const Ref<ISpatialReference> reference = CreateUndefinedSpatialReference();
    // The lowest and highest Y, -2 and 8, come from the first ring and the greatest X, 20, from
    // the second, so an extent that looked at one ring would fail.
    const Ref<Polygon> polygon = MakeArea({{{0, 5}, {10, -2}, {3, 8}}, {{20, 1}}});
    polygon->put_SpatialReference(reference);
    const Ref<IEnvelope> extent = polygon->Extent();
    EXPECT_EQ(extent->XMin(), 0);
    EXPECT_EQ(extent->YMin(), -2);
    EXPECT_EQ(extent->XMax(), 20);
    EXPECT_EQ(extent->YMax(), 8);
    EXPECT_TRUE(extent->SpatialReference().Is(reference));

    const Ref<IEnvelope> ofPoint = MakePoint(3, 4)->Extent();
    EXPECT_EQ(ofPoint->Width(), 0);
    EXPECT_EQ(ofPoint->XMin(), 3);
    EXPECT_EQ(ofPoint->YMax(), 4);
}

TEST(Shapes, EnvelopeUnion) {
    const Ref<Envelope> envelope = Envelope::Create();
    // An empty envelope adds nothing to a union: here the result stays empty, and further down it
    // leaves the box unchanged.
    envelope->Union(Envelope::Create());
    EXPECT_TRUE(envelope->IsEmpty());
    envelope->Union(MakeBox(1, 2, 3, 4));
    EXPECT_EQ(envelope->XMin(), 1);
    EXPECT_EQ(envelope->YMax(), 4);
    // Each side is taken separately: X runs from min(1, -1) = -1 to max(3, 2) = 3 and Y from
    // min(2, 3) = 2 to max(4, 9) = 9, which gives width 4 and height 7.
    envelope->Union(MakeBox(-1, 3, 2, 9));
    envelope->Union(Envelope::Create());
    EXPECT_EQ(envelope->XMin(), -1);
    EXPECT_EQ(envelope->YMin(), 2);
    EXPECT_EQ(envelope->XMax(), 3);
    EXPECT_EQ(envelope->YMax(), 9);
    EXPECT_EQ(envelope->Width(), 4);
    EXPECT_EQ(envelope->Height(), 7);
}

TEST(Shapes, EnvelopeExtentIsACopy) {
    const Ref<Envelope> envelope = MakeBox(1, 2, 3, 4);
    // Even an envelope, which is its own extent, must answer with a new object, or callers
    // adjusting the result would move the shape.
    const Ref<IEnvelope> copy = envelope->Extent();
    copy->put_XMin(-5);
    EXPECT_EQ(envelope->XMin(), 1);
}

}  // namespace
}  // namespace tesl

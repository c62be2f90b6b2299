/*
 * Supplies baselines and cross sections built from plain coordinates for tests of offset
 * calculations. Traverse turns its Point list into TraversePoint objects, keeps them, and hands
 * them out through a TraversePointIterator. A test can reach the same objects with PointAt and set
 * onRead on one, after which reading that point's position runs the test's function first.
 * CrossSection just stores the ends of its range line. Getters outside these roles return
 * undefined values, empty texts or empty references.
 */
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "core/model/ICrossSection.h"
#include "core/model/ISurveyErrorQueue.h"
#include "core/model/ISurveyPointIterator.h"
#include "core/model/ITraverse.h"
#include "core/model/ITraversePoint.h"
#include "core/model/ITraversePointIterator.h"
#include "core/model/SurveyIterator.h"
#include "core/parse/NoValue.h"

namespace tesl::offset_fakes {

// A baseline point: only its position means anything. Reading the position can be made to
// fail, to show that the calculator lets such failures through.
class TraversePoint final : public ITraversePoint {
public:
    // Easting comes first, as x before y; swapped arguments would still compile, since both are
    // Double.
    TraversePoint(Double easting, Double northing) : e_(easting), n_(northing) {}

    // Empty by default, and then not called. Otherwise it runs once for each coordinate read, so
    // reading both easting and northing runs it twice. An exception it throws leaves the getter
    // before a coordinate is returned.
    std::function<void()> onRead;

    Long TraversePointId() override { return UndefinedId; }
    Double AdjustedAngle() override { return UndefinedValue; }
    Double AdjustedDistance() override { return UndefinedValue; }
    Double BackGeodeticAzimuth() override { return UndefinedValue; }
    Double ScaleFactor() override { return UndefinedValue; }
    Double Convergence() override { return UndefinedValue; }
    Double Latitude() override { return UndefinedValue; }
    Double Longitude() override { return UndefinedValue; }
    Double Northing() override {
        if (onRead) onRead();
        return n_;
    }
    Double Easting() override {
        if (onRead) onRead();
        return e_;
    }
    Double Station() override { return UndefinedValue; }
    Text StationName() override { return {}; }
    Text AltName() override { return {}; }
    Double MeasuredAngle() override { return UndefinedValue; }
    Double MeasuredDistance() override { return UndefinedValue; }
    Double ForwardGeodeticAzimuth() override { return UndefinedValue; }
    Double PlaneDistance() override { return UndefinedValue; }
    Double PlaneAzimuth() override { return UndefinedValue; }

private:
    Double e_, n_;
};

class TraversePointIterator final
    : public SurveyIterator<ITraversePointIterator, ITraversePoint, 0, IteratorItems::Copied> {
public:
    // Moves the list it was given into the base class, which does the walking.
    explicit TraversePointIterator(List points) : SurveyIterator(std::move(points)) {}
};

// A baseline: its points, handed out through a new iterator on every request.
class Traverse final : public ITraverse {
public:
    struct Point {
        Double easting, northing;
    };
    explicit Traverse(const std::vector<Point>& points) {
        // Keeps the points in the given order, which is also the index order for PointAt.
        for (const Point& p : points) points_.push_back(MakeRef<TraversePoint>(p.easting, p.northing));
    }
    static Ref<Traverse> Create(const std::vector<Point>& points) { return MakeRef<Traverse>(points); }

    // The index isn't checked, so i must be below the number of points. The result has the
    // concrete type, which is where onRead is declared, and the returned reference must not
    // outlive this Traverse.
    const Ref<TraversePoint>& PointAt(std::size_t i) const { return points_[i]; }

    Text JobNumber() override { return {}; }
    Text OriginalFileName() override { return {}; }
    Text HorizontalDatum() override { return {}; }
    Text HorizontalEpoch() override { return {}; }
    Double HorizontalAccuracy() override { return UndefinedValue; }
    Text HorizontalAccuracyClass() override { return {}; }
    Date TraverseDate() override { return UndefinedDate; }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    Text Title() override { return {}; }
    Text Projection() override { return {}; }
    Text Units() override { return {}; }
    Ref<ITraversePointIterator> TraversePoints() override {
        // points_ holds references to the concrete type while the iterator works on
        // ITraversePoint, so the list is converted element by element. The new list refers to the
        // same objects, hooks included.
        return MakeRef<TraversePointIterator>(TraversePointIterator::List(points_.begin(), points_.end()));
    }
    // An empty reference, not a queue without errors in it.
    Ref<ISurveyErrorQueue> Errors() override { return {}; }
    Text Comments() override { return {}; }

private:
    std::vector<Ref<TraversePoint>> points_;
};

// A cross section: only its range line's start and stop points mean anything.
class CrossSection final : public ICrossSection {
public:
    CrossSection(Double startX, Double startY, Double stopX, Double stopY)
        : startX_(startX), startY_(startY), stopX_(stopX), stopY_(stopY) {}
    static Ref<CrossSection> Create(Double startX, Double startY, Double stopX, Double stopY) {
        return MakeRef<CrossSection>(startX, startY, stopX, stopY);
    }

    // Empty, so code under test can use this section for its range line but can't walk its points.
    Ref<ISurveyPointIterator> Points() override { return {}; }
    Double StartX() override { return startX_; }
    Double StartY() override { return startY_; }
    Double StopX() override { return stopX_; }
    Double StopY() override { return stopY_; }
    Double Station() override { return UndefinedValue; }
    Text RangeName() override { return {}; }
    Text AltName() override { return {}; }
    Ref<IVerticalControl> Benchmark() override { return {}; }
    Ref<IGage> Gage() override { return {}; }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    Double WaterSurfaceElevation() override { return UndefinedValue; }
    Date WaterSurfaceTime() override { return UndefinedDate; }
    Date SurveyDate() override { return UndefinedDate; }
    Text Description() override { return {}; }
    Double GridAzimuth() override { return UndefinedValue; }
    Double GeodeticAzimuth() override { return UndefinedValue; }
    Double BaselineIntersectX() override { return UndefinedValue; }
    Double BaselineIntersectY() override { return UndefinedValue; }

private:
    Double startX_, startY_, stopX_, stopY_;
};

}  // namespace tesl::offset_fakes

/*
 * Gives tests an in-memory baseline with points whose reads can be intercepted. A Traverse builds
 * one TraversePoint per input Point in its constructor and keeps the references. Each
 * TraversePoints() call wraps those references in a new iterator, so two walks have separate
 * positions but reach the same point objects. A hook set through PointAt therefore also fires for
 * code that got the point by walking the baseline. The remaining properties return empty or
 * undefined values, apart from the point id, which is 0.
 */
#pragma once
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include <tessaline/core/model/ISurveyErrorQueue.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/ITraversePointIterator.h>
#include <tessaline/core/model/SurveyIterator.h>
#include <tessaline/core/parse/NoValue.h>

namespace tesl::fakes {

// A baseline point: only its position and station mean anything. Reading either can be made to
// fail, to reach the calculators' error paths.
class TraversePoint final : public ITraversePoint {
public:
    TraversePoint(Double easting, Double northing, Double station) : e_(easting), n_(northing), s_(station) {}

    // An empty hook means a plain read. A set hook runs before the value is returned, so one that
    // throws makes the read itself fail.
    std::function<void()> onStationRead;
    // Northing and Easting share this hook, so reading both coordinates of a point runs it twice.
    // A counting hook must allow for that.
    std::function<void()> onPositionRead;

    Long TraversePointId() override { return 0; }
    Double AdjustedAngle() override { return UndefinedValue; }
    Double AdjustedDistance() override { return UndefinedValue; }
    Double BackGeodeticAzimuth() override { return UndefinedValue; }
    Double ScaleFactor() override { return UndefinedValue; }
    Double Convergence() override { return UndefinedValue; }
    Double Latitude() override { return UndefinedValue; }
    Double Longitude() override { return UndefinedValue; }
    Double Northing() override {
        if (onPositionRead) onPositionRead();
        return n_;
    }
    Double Easting() override {
        if (onPositionRead) onPositionRead();
        return e_;
    }
    Double Station() override {
        if (onStationRead) onStationRead();
        return s_;
    }
    Text StationName() override { return {}; }
    Text AltName() override { return {}; }
    Double MeasuredAngle() override { return UndefinedValue; }
    Double MeasuredDistance() override { return UndefinedValue; }
    Double ForwardGeodeticAzimuth() override { return UndefinedValue; }
    Double PlaneDistance() override { return UndefinedValue; }
    Double PlaneAzimuth() override { return UndefinedValue; }

private:
    Double e_, n_, s_;
};

class TraversePointIterator final
    : public SurveyIterator<ITraversePointIterator, ITraversePoint, 0, IteratorItems::Copied> {
public:
    explicit TraversePointIterator(List points) : SurveyIterator(std::move(points)) {}
};

// A baseline: a list of points handed out through a new iterator on every request.
class Traverse final : public ITraverse {
public:
    struct Point {
        Double easting, northing;
        // Point{10, 20} is enough for a point without a station: easting is 10, northing is 20 and
        // Station() returns UndefinedValue.
        Double station = UndefinedValue;
    };
    explicit Traverse(const std::vector<Point>& points) {
        for (const Point& p : points) points_.push_back(MakeRef<TraversePoint>(p.easting, p.northing, p.station));
    }
    static Ref<Traverse> Create(const std::vector<Point>& points) { return MakeRef<Traverse>(points); }

    // The index is not checked, so i must be below the number of points passed in. The returned
    // reference points into points_ and lasts only as long as this Traverse.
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
        // The range constructor converts each element, because points_ holds the concrete type and
        // the iterator's list holds the interface type.
        return MakeRef<TraversePointIterator>(TraversePointIterator::List(points_.begin(), points_.end()));
    }
    // This is an empty reference, not an empty queue, so a caller has no queue to call into.
    Ref<ISurveyErrorQueue> Errors() override { return {}; }
    Text Comments() override { return {}; }

private:
    // Kept as the concrete type so that PointAt can expose the hooks, which TraversePoint itself
    // declares.
    std::vector<Ref<TraversePoint>> points_;
};

}  // namespace tesl::fakes

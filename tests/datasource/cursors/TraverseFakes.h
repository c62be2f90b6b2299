#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/Ref.h>

// A traverse and traverse points whose every value the test sets, so that the traverse
// cursors' output can be checked against chosen markers, and an iterator that counts its
// steps, so that a walk can be seen to stop.
namespace tesl::fakes {

struct TraversePoint final : ITraversePoint {
    Double easting = 0, northing = 0, station = 0;
    Text stationName, altName;
    Double latitude = 0, longitude = 0, backAzimuth = 0, forwardAzimuth = 0;
    Double measuredDistance = 0, measuredAngle = 0, adjustedDistance = 0, adjustedAngle = 0;
    Double scaleFactor = 0, convergence = 0, planeDistance = 0, planeAzimuth = 0;

    Long TraversePointId() override { return 0; }
    Double AdjustedAngle() override { return adjustedAngle; }
    Double AdjustedDistance() override { return adjustedDistance; }
    Double BackGeodeticAzimuth() override { return backAzimuth; }
    Double ScaleFactor() override { return scaleFactor; }
    Double Convergence() override { return convergence; }
    Double Latitude() override { return latitude; }
    Double Longitude() override { return longitude; }
    Double Northing() override { return northing; }
    Double Easting() override { return easting; }
    Double Station() override { return station; }
    Text StationName() override { return stationName; }
    Text AltName() override { return altName; }
    Double MeasuredAngle() override { return measuredAngle; }
    Double MeasuredDistance() override { return measuredDistance; }
    Double ForwardGeodeticAzimuth() override { return forwardAzimuth; }
    Double PlaneDistance() override { return planeDistance; }
    Double PlaneAzimuth() override { return planeAzimuth; }
};

// A point at the position, its station its easting, every other value 0.
inline Ref<TraversePoint> TraversePointAt(Double easting, Double northing) {
    Ref<TraversePoint> point = MakeRef<TraversePoint>();
    point->easting = easting;
    point->northing = northing;
    point->station = easting;
    return point;
}

// The points' iterator, counting every GetNext of every iterator it hands out.
class CountedPoints final : public ITraversePointIterator {
public:
    CountedPoints(std::vector<Ref<ITraversePoint>> points, std::shared_ptr<long long> steps)
        : points_(std::move(points)), steps_(std::move(steps)) {}

    void Initialize() override { next_ = 0; }
    Ref<ITraversePoint> GetNext() override {
        ++*steps_;
        return next_ < points_.size() ? points_[next_++] : Ref<ITraversePoint>();
    }
    Ref<ITraversePoint> GetItem(const Long& Index) override { return points_.at(static_cast<std::size_t>(Index)); }
    Long Size() override { return static_cast<Long>(points_.size()); }

private:
    std::vector<Ref<ITraversePoint>> points_;
    std::shared_ptr<long long> steps_;
    std::size_t next_ = 0;
};

struct Traverse final : ITraverse {
    std::vector<Ref<ITraversePoint>> points;
    Text jobNumber, fileName, horizontalDatum, horizontalEpoch, accuracyClass;
    Text fieldBook, pageNumber, title, projection, units, comments;
    Double horizontalAccuracy = UndefinedValue;
    Date traverseDate = UndefinedDate;
    // The GetNext calls of all the iterators handed out.
    std::shared_ptr<long long> steps = std::make_shared<long long>(0);

    Text JobNumber() override { return jobNumber; }
    Text OriginalFileName() override { return fileName; }
    Text HorizontalDatum() override { return horizontalDatum; }
    Text HorizontalEpoch() override { return horizontalEpoch; }
    Double HorizontalAccuracy() override { return horizontalAccuracy; }
    Text HorizontalAccuracyClass() override { return accuracyClass; }
    Date TraverseDate() override { return traverseDate; }
    Text FieldBook() override { return fieldBook; }
    Text PageNumber() override { return pageNumber; }
    Text Title() override { return title; }
    Text Projection() override { return projection; }
    Text Units() override { return units; }
    Ref<ITraversePointIterator> TraversePoints() override { return MakeRef<CountedPoints>(points, steps); }
    Ref<ISurveyErrorQueue> Errors() override { return {}; }
    Text Comments() override { return comments; }
};

// A traverse through the points, every other value left at its default.
inline Ref<Traverse> TraverseThrough(std::vector<Ref<ITraversePoint>> points) {
    Ref<Traverse> traverse = MakeRef<Traverse>();
    traverse->points = std::move(points);
    return traverse;
}

}  // namespace tesl::fakes

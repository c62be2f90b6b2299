#include <tessaline/core/geometry/StationCalculator.h>

#include <algorithm>
#include <cstddef>
#include <map>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Guarded.h>
#include <tessaline/core/geometry/CalculatorGuids.h>
#include <tessaline/core/geometry/KochanekSpline.h>
#include <tessaline/core/geometry/PlaneHelpers.h>
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/core/model/ITraversePointIterator.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/core/text/QuickSort.h>
#include <tessaline/platform/automation/CheckedDouble.h>
#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/Guid.h>

namespace tesl {
namespace {

const ClassRegistration stationRegistration({
    "Tesl.StationCalculator",
    Guid::Parse(guids::CLSID_StationCalculator),
    true,
    [] { return Ref<IObject>(StationCalculator::Create()); },
});

const char* const kModule = "StationCalculator";
const char* const kStationingSource = "Tesl.StationCalculator.BuildSplineStationing";
const char* const kUnableToProject =
    "Unable to project baseline on centerline. Centerline may be located too far away. Usually this is because the "
    "baseline is associated with the wrong centerline or baseline and centerline coordinate reference system do not "
    "match.";
const char* const kMappingOrder =
    "Error in station mapping order. Check that baseline and profile run in the same direction.";

// The projection parameter of a zero-length segment: never inside 0..1.
constexpr Double kNoProjection = 9999999.0;
// Where the order check starts, so that any ordinary first station passes it.
constexpr Double kLowestStation = -9999999.0;

// A profile point with the baseline point nearest to it and their squared distance.
struct OffsetStruct {
    Long baselinePointId;
    Long inputPointId;
    Double Distance;
};

// A baseline station paired with a distance along the profile from its first point.
struct StationStruct {
    Double ProjectedDistance;
    Double Station;
};

// The projection parameter of p on the segment from a to b; a segment of no length takes no
// projection.
Double SegmentParameter(PlanePoint a, PlanePoint b, PlanePoint p) {
    if (DistanceSquared(a.x, a.y, b.x, b.y) == 0.0) return kNoProjection;
    return ProjectionParameter(a, b, p);
}

// The profile's points in the order of its Points iterator.
std::vector<PlanePoint> ProfilePoints(const Ref<IProfileCenterline>& profile) {
    const Ref<ISurveyPointIterator> points = profile->Points();
    const Long count = points->Size();
    // A profile without points leaves nothing to size the station array by.
    if (count < 1) RaiseRuntimeError(SubscriptOutOfRange);
    std::vector<PlanePoint> plane;
    plane.reserve(static_cast<std::size_t>(count));
    for (Long i = 0; i < count; ++i) {
        const Ref<ISurveyPoint> point = points->GetItem(i);
        plane.push_back({point->X(), point->Y()});
    }
    return plane;
}

// Element 0 is start; every further element adds the distance from the previous point.
std::vector<Double> CumulativeStations(const std::vector<PlanePoint>& points, Double start) {
    std::vector<Double> stations;
    stations.reserve(points.size());
    stations.push_back(start);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Double step = PointDistance(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
        stations.push_back((stations.back() + CheckedDouble(step)).value());
    }
    return stations;
}

// The pairs with the smallest and the largest distance; the earliest wins a tie.
StationStruct MinProjectedDistance(const std::vector<StationStruct>& pairs) {
    StationStruct found = pairs.front();
    for (const StationStruct& pair : pairs) {
        if (pair.ProjectedDistance < found.ProjectedDistance) found = pair;
    }
    return found;
}

StationStruct MaxProjectedDistance(const std::vector<StationStruct>& pairs) {
    StationStruct found = pairs.front();
    for (const StationStruct& pair : pairs) {
        if (pair.ProjectedDistance > found.ProjectedDistance) found = pair;
    }
    return found;
}

// The station at distance d beyond the pair, continuing with slope 1.
Double Continued(const StationStruct& pair, Double d) {
    return (pair.Station + (CheckedDouble(d) - pair.ProjectedDistance)).value();
}

// The fallback when no baseline point projects onto the profile: the profile's first and last
// points are projected onto the first baseline segment that takes the first point, giving the
// pairs (0, station of the first) and (length, station of the last), in the order of their
// stations. Failures are raised again with this procedure's text in front.
void backupSpline(const Ref<ITraverse>& baseline, const std::vector<PlanePoint>& profile, Double length,
                  std::vector<StationStruct>& pairs) {
    guarded(Procedure{"backupSpline", kModule, RaiseAgain, DisplayErrorDialog}, [&] {
        const PlanePoint& first = profile.front();
        const PlanePoint& last = profile.back();
        const Ref<ITraversePointIterator> points = baseline->TraversePoints();
        points->Initialize();
        Ref<ITraversePoint> start = points->GetNext();
        if (!start) return;
        for (Ref<ITraversePoint> stop = points->GetNext(); stop; start = stop, stop = points->GetNext()) {
            const PlanePoint from{start->Easting(), start->Northing()};
            const PlanePoint to{stop->Easting(), stop->Northing()};
            const Double t1 = SegmentParameter(from, to, first);
            if (t1 < 0.0 || t1 > 1.0) continue;

            const CheckedDouble s1 = start->Station();
            const CheckedDouble rise = stop->Station() - s1;
            const Double st1 = (s1 + t1 * rise).value();
            const Double t2 = SegmentParameter(from, to, last);
            const Double st2 = (s1 + t2 * rise).value();
            if (st2 > st1) {
                pairs.push_back({0.0, st1});
                pairs.push_back({length, st2});
            } else {
                pairs.push_back({length, st1});
                pairs.push_back({0.0, st2});
            }
            return;
        }
    });
}

}  // namespace

Ref<StationCalculator> StationCalculator::Create() { return MakeRef<StationCalculator>(); }

void StationCalculator::put_Baseline(const Ref<ITraverse>& value) {
    baseline_ = value;
    if (!baseline_) return;
    locator_.LoadBaseline(baseline_);
}

void StationCalculator::BuildStationing() {
    // A run that fails leaves no stations, so that no point reads a station it was never given.
    stations_.clear();
    stations_ = baseline_ ? BuildSplineStationing() : BuildSimpleStationing();
}

Double StationCalculator::GetStation(Long profilePointId) {
    if (stations_.empty()) return UndefinedValue;
    if (profilePointId < 0 || static_cast<std::size_t>(profilePointId) >= stations_.size()) {
        RaiseRuntimeError(SubscriptOutOfRange);
    }
    return stations_[static_cast<std::size_t>(profilePointId)];
}

std::vector<Double> StationCalculator::BuildSimpleStationing() {
    const std::vector<PlanePoint> points = ProfilePoints(profile_);
    // A distance counted from a start station that did not read is no station: none is given.
    const Double start = profile_->Station();
    if (start == UndefinedValue) return {};
    return CumulativeStations(points, start);
}

std::vector<Double> StationCalculator::BuildSplineStationing() {
    const std::vector<PlanePoint> points = ProfilePoints(profile_);
    const Long count = static_cast<Long>(points.size());

    std::vector<SortItem<OffsetStruct>> nearest;
    nearest.reserve(points.size());
    for (Long k = 0; k < count; ++k) {
        Double distance = 0.0;
        const Long id = locator_.FindClosestPoint(points[static_cast<std::size_t>(k)].x,
                                                  points[static_cast<std::size_t>(k)].y, distance);
        nearest.push_back({distance, OffsetStruct{id, k, distance}});
    }
    SortByKey(nearest, 0);

    const std::vector<Double> along = CumulativeStations(points, 0.0);
    const Double length = along.back();

    // The profile points of each baseline point, nearest first: the sorted records filtered by
    // baseline point, gathered in one pass.
    std::map<Long, std::vector<Long>> candidates;
    for (const SortItem<OffsetStruct>& record : nearest) {
        candidates[record.Item.baselinePointId].push_back(record.Item.inputPointId);
    }

    // Each baseline point gives at most one pair: from the nearest profile point whose segment
    // takes its projection. The last point's segment is the one that ends there, so the single
    // point of a one-point profile has no segment.
    std::vector<StationStruct> pairs;
    const Ref<ITraversePointIterator> baselinePoints = baseline_->TraversePoints();
    baselinePoints->Initialize();
    Long j = 0;
    for (Ref<ITraversePoint> point = baselinePoints->GetNext(); point; point = baselinePoints->GetNext(), ++j) {
        const auto selection = candidates.find(j);
        if (selection == candidates.end()) continue;
        const PlanePoint baselinePoint{point->Easting(), point->Northing()};
        for (const Long p : selection->second) {
            if (p == count - 1 && p == 0) continue;
            const std::size_t a = static_cast<std::size_t>(p == count - 1 ? p - 1 : p);
            const std::size_t b = a + 1;
            const Double t = SegmentParameter(points[a], points[b], baselinePoint);
            if (t < 0.0 || t > 1.0) continue;
            const Double distance = (along[a] + t * (CheckedDouble(along[b]) - along[a])).value();
            pairs.push_back({distance, point->Station()});
            break;
        }
    }

    if (pairs.empty()) backupSpline(baseline_, points, length, pairs);
    if (pairs.empty()) throw ComError(kErrStationingFailed, kStationingSource, kUnableToProject);

    std::vector<Double> stations(points.size(), 0.0);
    const StationStruct first = MinProjectedDistance(pairs);
    const StationStruct last = MaxProjectedDistance(pairs);

    // The two outer points give the spline slope 1 at its ends, matching the continuation
    // beyond the pairs.
    const Ref<KochanekSpline> spline = KochanekSpline::Create();
    spline->AddPoint((CheckedDouble(first.ProjectedDistance) - 1.0).value(),
                     (CheckedDouble(first.Station) - 1.0).value());
    spline->AddPoint((CheckedDouble(last.ProjectedDistance) + 1.0).value(),
                     (CheckedDouble(last.Station) + 1.0).value());
    spline->put_Tension(0.0);

    // The pairs come in baseline order, so their stations rise; a profile surveyed against the
    // baseline shows as a station that rises while the distance along the profile falls back
    // behind an earlier pair's, and the spline could only map it back and forth. Pairs of one
    // station say nothing of direction (a profile across the baseline has all its points on one
    // spot of it), so they pass whatever their distances.
    Double previous = kLowestStation;
    Double farthest = kLowestStation;
    for (const StationStruct& pair : pairs) {
        if (pair.Station < previous || (pair.Station > previous && pair.ProjectedDistance < farthest)) {
            throw ComError(kErrStationingFailed, kStationingSource, kMappingOrder);
        }
        spline->AddPoint(pair.ProjectedDistance, pair.Station);
        previous = pair.Station;
        farthest = std::max(farthest, pair.ProjectedDistance);
    }

    for (std::size_t i = 0; i < points.size(); ++i) {
        const Double d = along[i];
        if (d < first.ProjectedDistance) {
            stations[i] = Continued(first, d);
        } else if (d > last.ProjectedDistance) {
            stations[i] = Continued(last, d);
        } else {
            stations[i] = spline->Evaluate(d);
        }
    }
    return stations;
}

}  // namespace tesl

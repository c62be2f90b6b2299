/*
 * Builds profile centerlines in memory from a start station and plain x, y pairs. Profile turns
 * each pair into a SurveyPoint when constructed and keeps references to them. Points wraps that
 * list in a SurveyPointIterator, which takes its walking behaviour from SurveyIterator. Getters
 * with no data behind them return undefined values, empty texts, empty references or zero.
 */
#pragma once
#include <utility>
#include <vector>

#include <tessaline/core/model/IProfileCenterline.h>
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/model/SurveyIterator.h>
#include <tessaline/core/parse/NoValue.h>
#include "tests/core/geometry/TraverseFakes.h"

namespace tesl::fakes {

class SurveyPoint final : public ISurveyPoint {
public:
    SurveyPoint(Double x, Double y) : x_(x), y_(y) {}

    Double X() override { return x_; }
    Double Y() override { return y_; }
    Double Z() override { return UndefinedValue; }
    Text Code() override { return {}; }
    Text CodeDescription() override { return {}; }
    Long Id() override { return UndefinedId; }
    // Zero is a usable number, unlike the UndefinedValue that Z and Station give, so adding it
    // leaves an elevation unchanged.
    Double VerticalAdjustment() override { return 0.0; }
    Double Station() override { return UndefinedValue; }
    Text PointTag() override { return {}; }
    Double LateralOffset() override { return 0.0; }
    Double BaselineOffset() override { return UndefinedValue; }

private:
    Double x_, y_;
};

class SurveyPointIterator final : public SurveyIterator<ISurveyPointIterator, ISurveyPoint, 0, IteratorItems::Copied> {
public:
    // The list is taken by value and moved on, so the iterator doesn't depend on the caller's
    // list.
    explicit SurveyPointIterator(List points) : SurveyIterator(std::move(points)) {}
};

// A profile: its start station and points; nothing else is read by the calculator.
class Profile final : public IProfileCenterline {
public:
    struct Point {
        Double x, y;
    };
    Profile(Double startStation, const std::vector<Point>& points) : station_(startStation) {
        // Points keep the order given; nothing here sorts them.
        for (const Point& p : points) points_.push_back(MakeRef<SurveyPoint>(p.x, p.y));
    }
    static Ref<Profile> Create(Double startStation, const std::vector<Point>& points) {
        return MakeRef<Profile>(startStation, points);
    }

    // Each call builds a new iterator from a copy of the reference list, so two walks over one
    // profile don't share a position.
    Ref<ISurveyPointIterator> Points() override { return MakeRef<SurveyPointIterator>(points_); }
    Double StartX() override { return 0.0; }
    Double StartY() override { return 0.0; }
    Double Station() override { return station_; }
    Text AltName() override { return {}; }
    Ref<IVerticalControl> Benchmark() override { return {}; }
    Ref<IGage> Gage() override { return {}; }
    Text FieldBook() override { return {}; }
    Text PageNumber() override { return {}; }
    Double WaterSurfaceElevation() override { return UndefinedValue; }
    Date WaterSurfaceTime() override { return UndefinedDate; }
    Date SurveyDate() override { return UndefinedDate; }
    Text Description() override { return {}; }

private:
    Double station_;
    std::vector<Ref<ISurveyPoint>> points_;
};

}  // namespace tesl::fakes

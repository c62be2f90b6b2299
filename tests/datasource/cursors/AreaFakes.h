#pragma once
#include <utility>
#include <vector>

#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ISurveyArea.h>
#include <tessaline/core/model/ISurveyAreaIterator.h>
#include "tests/datasource/cursors/CursorFakes.h"

// Areas and rings whose every value the test sets, nested as deep as the test likes.
namespace tesl::fakes {

struct FakeRing final : IAreaRing {
    PointList points;
    std::vector<Ref<IAreaRing>> inner;
    // SurveyPoints gives no object, as a getter that failed and reported it does.
    bool pointsFail = false;

    Ref<ISurveyPointIterator> SurveyPoints() override { return pointsFail ? nullptr : Walk(points); }
    Ref<IAreaRingIterator> InternalRings() override { return MakeRef<List<IAreaRingIterator, IAreaRing>>(inner); }
};

struct FakeArea final : ISurveyArea {
    Ref<IAreaRing> exterior;
    Text altName, fieldBook, pageNumber, description;
    Ref<IVerticalControl> benchmark;
    Ref<IGage> gage;
    Double waterSurfaceElevation = UndefinedValue;
    Date waterSurfaceTime = UndefinedDate, surveyDate = UndefinedDate;

    Ref<IAreaRing> AreaRing() override { return exterior; }
    Text AltName() override { return altName; }
    Ref<IVerticalControl> Benchmark() override { return benchmark; }
    Text FieldBook() override { return fieldBook; }
    Text PageNumber() override { return pageNumber; }
    Date SurveyDate() override { return surveyDate; }
    Text Description() override { return description; }
    Ref<IGage> Gage() override { return gage; }
    Double WaterSurfaceElevation() override { return waterSurfaceElevation; }
    Date WaterSurfaceTime() override { return waterSurfaceTime; }
};

// A ring of the given points holding the given rings.
inline Ref<FakeRing> RingOf(PointList points, std::vector<Ref<IAreaRing>> inner = {}) {
    Ref<FakeRing> ring = MakeRef<FakeRing>();
    ring->points = std::move(points);
    ring->inner = std::move(inner);
    return ring;
}

// An area of the given exterior ring, every other value left at its default.
inline Ref<FakeArea> AreaOf(Ref<IAreaRing> exterior) {
    Ref<FakeArea> area = MakeRef<FakeArea>();
    area->exterior = std::move(exterior);
    return area;
}

inline Ref<ISurveyAreaIterator> Areas(std::vector<Ref<ISurveyArea>> areas) {
    return MakeRef<List<ISurveyAreaIterator, ISurveyArea>>(std::move(areas));
}

}  // namespace tesl::fakes

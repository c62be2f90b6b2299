/*
 * Implements the cross section interface with four fixed coordinates, for code that works on a
 * range line. Create passes them to the constructor, and the start and stop getters return them
 * unchanged. The other getters answer with undefined values, undefined dates, empty texts or empty
 * references, so a caller that reads them gets no survey data.
 */
#pragma once
#include <tessaline/core/model/ICrossSection.h>
#include <tessaline/core/model/ISurveyPointIterator.h>
#include <tessaline/core/parse/NoValue.h>

namespace tesl::fakes {

// A cross section: only its range line's start and stop points mean anything.
class CrossSection final : public ICrossSection {
public:
    CrossSection(Double startX, Double startY, Double stopX, Double stopY)
        : startX_(startX), startY_(startY), stopX_(stopX), stopY_(stopY) {}
    static Ref<CrossSection> Create(Double startX, Double startY, Double stopX, Double stopY) {
        return MakeRef<CrossSection>(startX, startY, stopX, stopY);
    }

    // The reference is empty, not an iterator over zero points, so a caller has to test it before
    // walking the points.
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
    // Set once by the constructor; no method changes them.
    Double startX_, startY_, stopX_, stopY_;
};

}  // namespace tesl::fakes

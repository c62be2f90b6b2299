/*
 * Collects the points of a profile, works out their stations on request and answers for its water
 * surface. Points are cloned on the way in and handed out live, so a station set later shows on a
 * point already obtained. The gage supplies the water surface until an elevation or a time is set
 * here; from then on the stored values win, and no member switches back.
 */
#include <tessaline/readers/entities/QJProfileCenterline.h>

#include <tessaline/core/geometry/StationCalculator.h>

namespace tesl {

Ref<QJProfileCenterline> QJProfileCenterline::Create() { return MakeRef<QJProfileCenterline>(); }

void QJProfileCenterline::Initialize(Double startX, Double startY, Double station, const Text& altName) {
    startX_ = startX;
    startY_ = startY;
    station_ = station;
    altName_ = altName;
    waterSurfaceElevation_ = UndefinedValue;
}

void QJProfileCenterline::BuildStationing(const Ref<ITraverse>& baseline) {
    if (points_->empty()) return;
    const Ref<StationCalculator> calculator = StationCalculator::Create();
    calculator->put_Baseline(baseline);
    // shared_from_this works only while a shared pointer already owns the profile.
    calculator->put_Profile(Ref<IProfileCenterline>(shared_from_this()));
    calculator->BuildStationing();
    // The calculator numbers the points as Points lists them: in the order added.
    Long i = 0;
    for (const Ref<ISurveyPoint>& point : *points_) {
        // AddPoint stores only QJSurveyPoint clones, so the query back to that type finds the
        // setter.
        query<QJSurveyPoint>(point)->put_Station(calculator->GetStation(i++));
    }
}

void QJProfileCenterline::AddPoint(const Ref<QJSurveyPoint>& point) { points_->push_back(point->Clone()); }

void QJProfileCenterline::put_WaterSurfaceElevation(Double value) {
    waterSurfaceElevation_ = value;
    explicitWaterSurface_ = true;
}

void QJProfileCenterline::put_WaterSurfaceTime(Date value) {
    surveyDate_ = value;
    explicitWaterSurface_ = true;
}

Ref<ISurveyPointIterator> QJProfileCenterline::Points() {
    const Ref<QJSurveyPointIterator> points = QJSurveyPointIterator::Create();
    points->InitPoints(points_);
    return points;
}

Ref<IGage> QJProfileCenterline::Gage() { return explicitWaterSurface_ ? Ref<IGage>() : gage_; }

Double QJProfileCenterline::WaterSurfaceElevation() {
    if (explicitWaterSurface_) return waterSurfaceElevation_;
    return gage_ ? gage_->WaterSurfaceElevation() : UndefinedValue;
}

Date QJProfileCenterline::WaterSurfaceTime() {
    // With only an explicit elevation set, this gives the survey date, even when the gage has its
    // own.
    if (explicitWaterSurface_) return surveyDate_;
    return gage_ ? gage_->MeasurementDate() : UndefinedDate;
}

}  // namespace tesl

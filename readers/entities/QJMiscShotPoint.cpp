/*
 * Copies a miscellaneous shot and answers for its water surface from the gage it holds.
 */
#include <tessaline/readers/entities/QJMiscShotPoint.h>

namespace tesl {

Ref<QJMiscShotPoint> QJMiscShotPoint::Create() { return MakeRef<QJMiscShotPoint>(); }

Ref<IMiscShotPoint> QJMiscShotPoint::Clone() {
    const Ref<QJMiscShotPoint> copy = Create();
    copy->put_Benchmark(benchmark_);
    copy->put_Gage(gage_);
    copy->put_FieldBook(fieldBook_);
    copy->put_PageNumber(pageNumber_);
    copy->put_SurveyDate(surveyDate_);
    // SetPoint makes the clone, so passing the stored point directly still gives the copy a point
    // object of its own.
    copy->SetDescription(description_);
    copy->SetPoint(point_);
    return copy;
}

Double QJMiscShotPoint::WaterSurfaceElevation() { return gage_ ? gage_->WaterSurfaceElevation() : UndefinedValue; }

Date QJMiscShotPoint::WaterSurfaceTime() { return gage_ ? gage_->MeasurementDate() : UndefinedDate; }

}  // namespace tesl

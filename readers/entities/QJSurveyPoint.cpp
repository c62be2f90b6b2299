#include <tessaline/readers/entities/QJSurveyPoint.h>

#include <optional>

#include <tessaline/platform/automation/CheckedMath.h>
#include <tessaline/platform/automation/Conversions.h>

namespace tesl {
namespace {

// An id text that is no number, is longer than ten characters or does not fit 32 bits gives
// 0: such ids are kept only as the tag, and a read never ends on one.
Long IdFromText(const Text& idText) {
    if (idText.size() > 10) return 0;
    const std::optional<Double> value = TryToDouble(idText);
    if (!value) return 0;
    return TryToLong(*value).value_or(0);
}

}  // namespace

Ref<QJSurveyPoint> QJSurveyPoint::Create() { return MakeRef<QJSurveyPoint>(); }

Double QJSurveyPoint::Z() { return CheckedAdd(z_, verticalAdjustment_); }

void QJSurveyPoint::Initialize(const Text& idText, Double x, Double y, Double z, Double verticalAdjustment,
                               const Text& code, const SharedText& codeDescription, Double station,
                               Double baselineOffset) {
    x_ = x;
    y_ = y;
    z_ = z;
    verticalAdjustment_ = verticalAdjustment;
    code_ = code;
    codeDescription_ = codeDescription;
    station_ = station;
    baselineOffset_ = baselineOffset;
    pointTag_ = idText;
    id_ = IdFromText(idText);
}

Ref<QJSurveyPoint> QJSurveyPoint::Clone() {
    auto clone = Create();
    clone->Initialize(pointTag_, x_, y_, z_, verticalAdjustment_, code_, codeDescription_, station_, baselineOffset_);
    return clone;
}

}  // namespace tesl

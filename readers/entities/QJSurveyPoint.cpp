#include <tessaline/readers/entities/QJSurveyPoint.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <tessaline/platform/automation/CheckedMath.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/entities/PointArena.h>

namespace tesl {
namespace {

// An id text that is no number, is longer than ten characters or does not fit 32 bits gives
// 0: such ids are kept only as the tag, and a read never ends on one.
Long IdFromText(std::string_view idText) {
    if (idText.size() > 10) return 0;
    // Up to nine plain digits, as ids mostly are, read as the number they are.
    if (!idText.empty() && idText.size() <= 9 &&
        std::all_of(idText.begin(), idText.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        Long id = 0;
        for (const char c : idText) id = id * 10 + (c - '0');
        return id;
    }
    const std::optional<Double> value = TryToDouble(idText);
    if (!value) return 0;
    return TryToLong(*value).value_or(0);
}

}  // namespace

Ref<QJSurveyPoint> QJSurveyPoint::Create() { return MakeRef<QJSurveyPoint>(); }

Double QJSurveyPoint::Z() { return CheckedAdd(z_, verticalAdjustment_); }

void QJSurveyPoint::Initialize(std::string_view idText, Double x, Double y, Double z, Double verticalAdjustment,
                               const Text& code, const SharedText& codeDescription, Double station,
                               Double baselineOffset) {
    SharedPointCode shared;
    if (!code.empty() || !codeDescription.empty()) shared = SharedPointCode::Make(PointCode{code, codeDescription});
    Initialize(idText, x, y, z, verticalAdjustment, std::move(shared), station, baselineOffset);
}

void QJSurveyPoint::Initialize(std::string_view idText, Double x, Double y, Double z, Double verticalAdjustment,
                               SharedPointCode code, Double station, Double baselineOffset) {
    x_ = x;
    y_ = y;
    z_ = z;
    verticalAdjustment_ = verticalAdjustment;
    code_ = std::move(code);
    station_ = station;
    baselineOffset_ = baselineOffset;
    pointTag_ = idText;
    id_ = IdFromText(idText);
}

Ref<QJSurveyPoint> QJSurveyPoint::Clone() {
    PointArena* const arena = PointArena::Current();
    auto clone = arena ? arena->Make() : Create();
    QJSurveyPoint& copy = *clone;
    // The Id is a function of the tag alone, so the clone takes it rather than reading the tag
    // again.
    copy.id_ = id_;
    copy.pointTag_ = pointTag_;
    copy.x_ = x_;
    copy.y_ = y_;
    copy.z_ = z_;
    copy.verticalAdjustment_ = verticalAdjustment_;
    copy.code_ = code_;
    copy.station_ = station_;
    copy.baselineOffset_ = baselineOffset_;
    return clone;
}

}  // namespace tesl

/*
 * Holds the values of one parsed data line: Init stores them as given, without checks, and
 * PointTag formats the id on each call instead of keeping a text.
 */
#include <tessaline/readers/pro/ProSurveyPoint.h>

#include <tessaline/platform/automation/Conversions.h>

namespace tesl {

Ref<ProSurveyPoint> ProSurveyPoint::Create() { return MakeRef<ProSurveyPoint>(); }

void ProSurveyPoint::Init(Long id, Double station, Double x, Double y, Double z, const Text& code,
                          const SharedText& codeDescription) {
    id_ = id;
    station_ = station;
    x_ = x;
    y_ = y;
    z_ = z;
    code_ = code;
    codeDescription_ = codeDescription;
}

Text ProSurveyPoint::PointTag() { return FormatLong(id_); }

}  // namespace tesl

/*
 * InitSurveyPoint computes nothing: it stores the values as given, unchecked. Until it has run the
 * numbers stand at 0, so a new point's id equals that of the file's first point.
 */
#include <tessaline/readers/txb830/TXB830SurveyPoint.h>

#include <tessaline/platform/automation/Conversions.h>

namespace tesl {

Ref<TXB830SurveyPoint> TXB830SurveyPoint::Create() { return MakeRef<TXB830SurveyPoint>(); }

void TXB830SurveyPoint::InitSurveyPoint(Long id, Double x, Double y, Double z, const Text& code,
                                        const SharedText& codeDescription, Double station, Double lateralOffset) {
    id_ = id;
    x_ = x;
    y_ = y;
    z_ = z;
    code_ = code;
    codeDescription_ = codeDescription;
    station_ = station;
    lateralOffset_ = lateralOffset;
}

Text TXB830SurveyPoint::PointTag() { return FormatLong(id_); }

}  // namespace tesl

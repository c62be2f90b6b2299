/*
 * Turns the data lines of a PRO file into points and keeps them in one list, in the order they
 * were added. AddPointFromLine splits a line, parses its four numbers, looks up the code if there
 * is one and appends the point; Points passes that list to a new iterator. A line that fails adds
 * nothing, so the caller can reuse its id for the next one.
 */
#include <tessaline/readers/pro/ProProfileCenterline.h>

#include <vector>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/PropogateError.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/core/parse/ValueRange.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/readers/pro/ProSurveyPoint.h>

namespace tesl {

Ref<ProProfileCenterline> ProProfileCenterline::Create() { return MakeRef<ProProfileCenterline>(); }

Ref<ISurveyPointIterator> ProProfileCenterline::Points() {
    auto points = QJSurveyPointIterator::Create();
    points->InitPoints(points_);
    return points;
}

Boolean ProProfileCenterline::AddPointFromLine(const Ref<IMonitor>& monitor, Long pointId, const Text& line,
                                               const CodeDictionary& codes) {
    const std::vector<Text> tokens = SplitNonEmpty(line, " ");
    if (tokens.size() < 4) {
        PropogateError(monitor->errorQueue(), monitor->Filename(), kErrInvalidDataRecord, SeverityError,
                       "ProProfileCenterline.AddPointFromLine", monitor->LineNumber(),
                       "Invalid Data Record. PRO data record must contain a station, easting, northing, elevation, "
                       "and code values separated by spaces.");
        return false;
    }
    const auto record = [&] { return "PRO data record :" + QuoteLine(TrimBlanks(line)); };
    // The four values are parsed before any is tested, so one bad value does not keep the others
    // on the line from being checked.
    const Double station = ParseBoundedDouble(monitor, tokens[0], "Non-numeric station", "Station", record);
    const Double x = ParseBoundedDouble(monitor, tokens[1], "Non-numeric X value", "Easting", record);
    const Double y = ParseBoundedDouble(monitor, tokens[2], "Non-numeric Y value", "Northing", record);
    const Double z = ParseBoundedDouble(monitor, tokens[3], "Non-numeric Z value", "Elevation", record);
    if (station == UndefinedValue || x == UndefinedValue || y == UndefinedValue || z == UndefinedValue) return false;
    // Only the fifth token is the code and later ones are ignored: "10 500 600 7.5 EP left" gives
    // "EP". With four tokens the lookup is skipped, so a missing code is never looked up as an
    // empty one.
    const Text code = tokens.size() > 4 ? tokens[4] : Text{};
    const SharedText description = tokens.size() > 4 ? LookupCodeDescription(code, codes) : SharedText{};
    auto point = ProSurveyPoint::Create();
    point->Init(pointId, station, x, y, z, code, description);
    points_->push_back(point);
    return true;
}

}  // namespace tesl

/*
 * Turns the #X, #P and #M records of a survey into cross sections, profiles and miscellaneous
 * shots, and applies follow-up records to the feature that is open. Each declaration calls
 * ClearDataRecords, then builds an object, stamps it from the shared survey state and makes it the
 * open one. Cross sections and profiles also enter their list in the state at once, while a shot
 * is only made the open one here. Date, field book, page, benchmark and gage are read at the
 * moment of declaration, so the records that set them must come earlier in the file.
 */
#include <tessaline/readers/qj/QJFeatureRecords.h>

#include <algorithm>
#include <vector>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/parse/DateParsers.h>
#include <tessaline/core/parse/TextFields.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/readers/qj/QJBoundedValues.h>
#include <tessaline/readers/qj/QJFeatureClosing.h>
#include <tessaline/readers/qj/QJFeatureStamp.h>
#include <tessaline/readers/qj/QJRecord.h>

namespace tesl {
namespace {

// The water-surface time of the open feature: the time of the record on the working day.
template <class Feature>
void SetWaterSurfaceTime(const QJRecordContext& context, Feature& feature, const Text& text, const Text& label) {
    Text value = text;
    const Date time = ParseTime(context.monitor, value, label);
    // A time that cannot be read leaves the feature's earlier value alone. The day comes from the
    // state and not from the feature, so a #H02 between the declaration and this record changes
    // the result.
    if (time != UndefinedDate) feature.put_WaterSurfaceTime(CombineDateTime(context.state.currentDate, time));
}

// A survey's features tend to have as many points as the one declared before them: room for
// that many (up to a bound) is reserved ahead, so that a feature's list does not grow by copies
// and ends without spare room.
template <class Feature, class List>
void ReserveAsBefore(Feature& feature, const List& declared) {
    constexpr std::size_t kMostReserved = 4096;
    // Must run before the new feature is pushed, or back() would be that feature itself. After a
    // feature of 120 points room for 120 is reserved, after one of 10000 only 4096. The first
    // feature of a list gets no reservation.
    if (!declared.empty()) feature.ReservePoints(std::min(declared.back()->StoredPointCount(), kMostReserved));
}

void DeclareCrossSection(const QJRecordContext& context, const Text& text) {
    QJSurveyState& state = context.state;
    const std::vector<Text> tokens = SplitNonEmpty(text, " ");
    // Comes before the token check, so that even a malformed #X01 ends the feature before it.
    ClearDataRecords(context);
    // Five tokens are enough: a name that is missing becomes an empty text.
    if (tokens.size() < 5) {
        context.Report(kErrInvalidDataRecord, SeverityError, "DispatchCrossSectionRecord",
                       "Invalid #X01 data record. #X01 records must contain a StartX, StartY, StopX, StopY, Station, "
                       "and Name separated by spaces.");
        return;
    }
    const Ref<IMonitor>& monitor = context.monitor;
    auto section = QJCrossSection::Create();
    section->put_monitor(context.WeakMonitor());
    Stamp(*section, state);
    const QJBoundedRecord record{"DispatchCrossSectionRecord", "#X01 data record :" + QuoteField(text)};
    const Double startX = BoundedDouble(context, record, "Start X", tokens[0], "Invalid #X01 Start X");
    const Double startY = BoundedDouble(context, record, "Start Y", tokens[1], "Invalid #X01 Start Y");
    const Double stopX = BoundedDouble(context, record, "End X", tokens[2], "Invalid #X01 End X");
    const Double stopY = BoundedDouble(context, record, "End Y", tokens[3], "Invalid #X01 End Y");
    const Double station = BoundedStation(context, record, "Station", tokens[4], "Invalid Station");
    // "10 20 110 20 500 MAIN CHANNEL" gives the start 10, 20, the end 110, 20, the station 500 and
    // the name "MAIN CHANNEL". Since the text was split without empty tokens, several blanks
    // inside a name shrink to one.
    section->Initialize(startX, startY, stopX, stopY, state.currentDate, station, JoinTokens(tokens, 5, " "));
    ReserveAsBefore(*section, state.crossSections);
    state.crossSections.push_back(section);
    // Kept with the section because the monitor's line moves on, while a report made later may
    // have to name the declaration.
    section->put_DeclaredLine(monitor->LineNumber());
    // The list and the state share one object, so later #X02 to #X04 records change the section
    // that is already in the list.
    state.openCrossSection = section;
}

// Works like DeclareCrossSection, but needs only three tokens: "10 20 0 CENTER LINE" starts at 10,
// 20 with station 0 and the name "CENTER LINE". Initialize takes no date here, so the working day
// is set separately.
void DeclareProfile(const QJRecordContext& context, const Text& text) {
    QJSurveyState& state = context.state;
    ClearDataRecords(context);
    const std::vector<Text> tokens = SplitNonEmpty(text, " ");
    if (tokens.size() < 3) {
        context.Report(kErrInvalidHeaderRecord, SeverityError, "DispatchProfileCenterlineRecord",
                       "Invalid #P01 Profile Declaration '" + QuoteField(text) + "'");
        return;
    }
    const Ref<IMonitor>& monitor = context.monitor;
    const QJBoundedRecord record{"DispatchProfileCenterlineRecord",
                                 "#P01 Profile Declaration '" + QuoteField(text) + "'"};
    const Double startX = BoundedDouble(context, record, "Start X", tokens[0], "Invalid Profile Start X");
    const Double startY = BoundedDouble(context, record, "Start Y", tokens[1], "Invalid Profile Start Y");
    const Double station = BoundedDouble(context, record, "Start Station", tokens[2], "Invalid Profile Start Station");
    auto profile = QJProfileCenterline::Create();
    Stamp(*profile, state);
    profile->put_SurveyDate(state.currentDate);
    profile->Initialize(startX, startY, station, JoinTokens(tokens, 3, " "));
    ReserveAsBefore(*profile, state.profiles);
    state.profiles.push_back(profile);
    profile->put_DeclaredLine(monitor->LineNumber());
    state.openProfile = profile;
}

}  // namespace

// Only code 01 creates a section; 02 to 04 need an open one and are otherwise reported and
// dropped. The codes with a meaning of their own are matched as exact text before the numeric
// value is looked at.
void DispatchCrossSectionRecord(const QJRecordContext& context, const Text& code, const Text& text) {
    constexpr const char* kProcedure = "DispatchCrossSectionRecord";
    QJSurveyState& state = context.state;
    const Ref<QJCrossSection>& section = state.openCrossSection;
    const std::optional<Long> number = CodeNumber(code);
    if (code == "01") {
        DeclareCrossSection(context, text);
    } else if (code == "02") {
        if (section) {
            section->put_RangeName(text);
        } else {
            context.Report(kErrInvalidDataRecord, SeverityError, kProcedure,
                           "Range Name (#X02) specified out of order. #X02 records must be recorded after #X01 "
                           "records.");
        }
    } else if (code == "03") {
        if (section) {
            SetWaterSurfaceTime(context, *section, text, "Invalid #X03 Water Surface Time");
        } else {
            context.Report(kErrInvalidDataRecord, SeverityError, kProcedure,
                           "Water Surface Time (#X03) specified out of order. #X03 records must be recorded after "
                           "#X01 records.");
        }
    } else if (code == "04") {
        if (section) {
            // There is no duplicate check as for gages: a repeated #X04 calls the setter again.
            section->put_WaterSurfaceElevation(BoundedDouble(context, {kProcedure, "#X04 record"},
                                                             "Pro-rated Water Surface Elevation", text,
                                                             "Invalid #X04 Pro-rated Water Surface Elevation"));
        } else {
            context.Report(kErrInvalidDataRecord, SeverityError, kProcedure,
                           "Water Surface Elevation (#X04) specified out of order. #X04 records must be recorded "
                           "after #X01 records.");
        }
    } else if (!number) {
        context.Report(kErrInvalidDataRecord, SeverityError, kProcedure, "Invalid survey code: #X" + code);
    } else if (*number >= 10) {
        // The text is collected in the state and not on the section, so it needs no open section.
        // Numeric codes below 10 that matched no branch above, such as 05, have no effect.
        state.crossSectionDescription.Append(text, " ");
    }
}

// Follows the same scheme as the cross section records, but has no branch for code 02: "#P02"
// reads as the number 2, which is below 10, and is passed over without a report.
void DispatchProfileCenterlineRecord(const QJRecordContext& context, const Text& code, const Text& text) {
    constexpr const char* kProcedure = "DispatchProfileCenterlineRecord";
    QJSurveyState& state = context.state;
    const Ref<QJProfileCenterline>& profile = state.openProfile;
    const std::optional<Long> number = CodeNumber(code);
    if (code == "01") {
        DeclareProfile(context, text);
    } else if (code == "03") {
        if (profile) {
            SetWaterSurfaceTime(context, *profile, text, "Invalid #P03 Water Surface Time");
        } else {
            context.Report(kErrInvalidDataRecord, SeverityError, kProcedure,
                           "Water Surface Time (#P03) specified out of order. #P03 records must be recorded after "
                           "#P01 records.");
        }
    } else if (code == "04") {
        if (profile) {
            profile->put_WaterSurfaceElevation(BoundedDouble(context, {kProcedure, "#P04 record"},
                                                             "Pro-rated Water Surface Elevation", text,
                                                             "Invalid #P04 Pro-rated Water Surface Elevation"));
        } else {
            context.Report(kErrInvalidDataRecord, SeverityError, kProcedure,
                           "Water Surface Elevation (#P04) specified out of order. #P04 records must be recorded "
                           "after #P01 records.");
        }
    } else if (!number) {
        context.Report(kErrInvalidDataRecord, SeverityError, kProcedure, "Invalid survey code: #P" + code);
    } else if (*number >= 10) {
        state.profileDescription.Append(text, " ");
    }
}

void DispatchMiscShotPointsRecord(const QJRecordContext& context, const Text& /*code*/, const Text& text) {
    QJSurveyState& state = context.state;
    // The flag marks a description that has already been used. The next #M record then starts a
    // fresh one instead of adding to the old text.
    if (state.miscDescriptionUsed) {
        state.miscDescription.Clear();
        state.miscDescriptionUsed = false;
    }
    state.miscDescription.Append(text, " ");
    ClearDataRecords(context);
    auto shot = QJMiscShotPoint::Create();
    Stamp(*shot, state);
    shot->put_SurveyDate(state.currentDate);
    // Each #M record replaces the open shot, while the description goes on growing: three records
    // "TOP", "OF" and "BANK" in a row create three shots but one description.
    state.openMiscShot = shot;
}

}  // namespace tesl

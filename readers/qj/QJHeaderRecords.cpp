/*
 * Fills the survey state from the records on the survey as a whole, its crew, equipment and
 * weather. Most header values are stored as text; date, scale factor and accuracies are parsed.
 * Equipment and weather arrive over several records and are therefore held as pending objects: the
 * next code 01 record moves equipment to its list, and the next #H02 does so for weather. The last
 * of each is still pending when the functions here are done. The working day, field book and page
 * set here are also what later objects are stamped with.
 */
#include <tessaline/readers/qj/QJHeaderRecords.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/parse/DateParsers.h>
#include <tessaline/core/parse/NumericParsers.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/KeyCompare.h>
#include <tessaline/readers/entities/QJCrewMember.h>
#include <tessaline/readers/qj/QJNoDuplicate.h>
#include <tessaline/readers/qj/QJRecord.h>

namespace tesl {
namespace {

// "+-0.05" gives an accuracy; anything else is a class.
bool IsAccuracyValue(const Text& text) { return text.starts_with("+-"); }

// The working day changes with each #H02, while the survey date keeps the first defined one. The
// weather moved to the list here keeps its own day, since it was stamped when its first #W record
// was read.
void SetWorkingDay(const QJRecordContext& context, const Text& text) {
    QJSurveyState& state = context.state;
    state.currentDate = ParseDate(context.monitor, text, "Invalid #H02 Record");
    if (state.surveyDate == UndefinedDate) state.surveyDate = state.currentDate;
    // A pending observation without any text waits for the next working day or the end.
    if (state.pendingWeather && !state.pendingWeather->IsUndefined()) {
        AddNoDuplicate(context, state.weather, state.pendingWeather,
                       "Duplicate weather observation from line " + FormatLong(state.latestWeatherLine) +
                           " ignored.");
        // Makes the next #W record start a new observation, stamped with the new day.
        state.pendingWeather = nullptr;
    }
}

void SetVersion(const QJRecordContext& context, const Text& text) {
    if (text == "QJ06" || text == "QJ09") {
        context.state.version = text;
        return;
    }
    // The marker replaces any version accepted before. Reading is not stopped here.
    context.state.version = "INVALID_QJ_VERSION";
    context.Report(kErrInvalidHeaderRecord, SeverityError, "DispatchHeaderRecord",
                   "Invalid File Format Version : " + QuoteField(text));
}

Text CrewAssignment(const Text& code) {
    if (code == "01") return "Party Chief";
    if (code == "02") return "Instrument Man";
    if (code == "03") return "Rodman";
    return "Other";
}

}  // namespace

// Exact codes are tested before the first digit, so a code starting with 2 that gets that far
// belongs to the title, and whatever is left goes to the comments.
void DispatchHeaderRecord(const QJRecordContext& context, const Text& code, const Text& text) {
    QJSurveyState& state = context.state;
    const Ref<IMonitor>& monitor = context.monitor;
    if (code == "00") {
        SetVersion(context, text);
    } else if (code == "01") {
        state.originalFileName = text;
    } else if (code == "02") {
        SetWorkingDay(context, text);
    } else if (code == "03") {
        if (IsAccuracyValue(text)) {
            // Cutting the first two characters turns "+-0.05" into "0.05", which is then parsed. A
            // text without the sign pair is stored as the survey order instead.
            state.verticalAccuracy = ParseDouble(monitor, text.substr(2), "Invalid #H03 record");
        } else {
            state.surveyOrder = text;
        }
    } else if (code == "04") {
        state.horizontalDatum = text;
    } else if (code == "05") {
        state.jobNumber = text;
    } else if (code == "06") {
        state.units = text;
    } else if (code == "07") {
        state.projection = text;
    } else if (code == "08") {
        state.location = text;
    } else if (code == "09") {
        state.contractor = text;
    } else if (code == "10") {
        state.currentFieldBook = text;
        // The survey keeps the first book that is not empty, while the current one follows each
        // record: after "12" and "13" new features are stamped with 13 and the survey still shows
        // 12. Pages work the same way.
        if (state.fieldBook.empty()) state.fieldBook = text;
    } else if (code == "11") {
        state.currentPage = text;
        if (state.pageNumber.empty()) state.pageNumber = text;
    } else if (code == "12") {
        state.combinedScaleFactor = ParseDouble(monitor, text, "Invalid #H12 record");
    } else if (code == "13") {
        state.parishName = text;
    } else if (code == "14") {
        state.quadName = text;
    } else if (code == "15") {
        state.contractNumber = text;
    } else if (code == "16") {
        state.horizontalEpoch = text;
    } else if (code == "17") {
        if (IsAccuracyValue(text)) {
            state.horizontalAccuracy = ParseDouble(monitor, text.substr(2), "Invalid #H17 record");
        } else {
            state.horizontalAccuracyClass = text;
        }
    } else if (code == "18" || code == "19") {
        // Without this branch these two codes would end up in the comments.
        return;
    } else if (code.starts_with('2')) {
        state.title.Append(text, " ");
    } else {
        state.comments.Append(text, " ");
    }
}

void DispatchCrewRecord(const QJRecordContext& context, const Text& code, const Text& text) {
    QJSurveyState& state = context.state;
    auto member = QJCrewMember::Create();
    member->put_Name(text);
    member->put_Assignment(CrewAssignment(code));
    // The insert tests and records the name in one step. Only the name counts: "ABC" as party
    // chief and later "abc" as rodman is a duplicate, and the first assignment stands.
    if (!state.crewNames.insert(CompareKey(text, vbTextCompare)).second) {
        context.Report(kErrInvalidHeaderRecord, SeverityWarning, "DispatchCrewRecord",
                       "Duplicate crew member ignored: " + QuoteField(text));
        return;
    }
    state.crew->push_back(member);
}

void DispatchEquipment(const QJRecordContext& context, const Text& code, const Text& text) {
    QJSurveyState& state = context.state;
    if (code == "01") {
        if (state.pendingEquipment) {
            // The description must be set before AddNoDuplicate, which compares it too. The buffer
            // is then cleared so that its text does not run into the next item.
            state.pendingEquipment->put_Description(state.equipmentDescription.ToString());
            state.equipmentDescription.Clear();
            AddNoDuplicate(context, state.equipment, state.pendingEquipment, "Duplicate equipment ignored");
        }
        state.pendingEquipment = QJEquipment::Create();
        state.pendingEquipment->put_Instrument(text);
        return;
    }
    // Records other than code 01 need an item to describe, so they are reported and dropped until
    // one has been started.
    if (!state.pendingEquipment) {
        context.Report(kErrInvalidHeaderRecord, SeverityError, "DispatchEquipment",
                       "No Equipment initializer record (#E01) found");
        return;
    }
    const std::optional<Long> number = CodeNumber(code);
    if (code == "02") {
        state.pendingEquipment->put_SerialNumber(text);
    } else if (code == "03") {
        state.pendingEquipment->put_Model(text);
    } else if (!number) {
        context.Report(kErrInvalidDataRecord, SeverityError, "DispatchEquipment", "Invalid survey code: #E" + code);
    } else if (*number >= 10) {
        state.equipmentDescription.Append(text, " ");
    } else {
        // Reached by numbers below 10 without a branch of their own, such as 04.
        context.Report(kErrUnknownRecordCode, SeverityWarning, "DispatchEquipment", "Unrecognized Equipment Record");
    }
}

void DispatchWeatherRecord(const QJRecordContext& context, const Text& code, const Text& text) {
    QJSurveyState& state = context.state;
    // Taken for each #W record, even an unrecognized one, so that a duplicate report at the next
    // #H02 names the last line of the observation.
    state.latestWeatherLine = context.monitor->LineNumber();
    // Only the first record of an observation stamps it; a change of field book or page before the
    // next #H02 does not alter it.
    if (!state.pendingWeather) {
        state.pendingWeather = QJWeather::Create();
        state.pendingWeather->put_TimeStamp(state.currentDate);
        state.pendingWeather->put_FieldBook(state.currentFieldBook);
        state.pendingWeather->put_PageNumber(state.currentPage);
    }
    QJWeather& weather = *state.pendingWeather;
    if (code == "01") {
        weather.put_Temperature(text);
    } else if (code == "02") {
        weather.put_Pressure(text);
    } else if (code == "03") {
        weather.put_Humidity(text);
    } else if (code == "04") {
        weather.put_CloudConditions(text);
    } else if (code == "05") {
        weather.put_WindSpeed(text);
    } else if (code == "06") {
        weather.put_WindDirection(text);
    } else {
        // The pending observation created above remains. If no other record gives it a text,
        // SetWorkingDay leaves it pending.
        context.Report(kErrUnknownRecordCode, SeverityWarning, "DispatchWeatherRecord", "Unrecognized Record");
    }
}

}  // namespace tesl

/*
 * Builds gage readings from #G records, which all work on the state's current gage. A #G02 selects
 * or starts a gage, #G03 gives its elevation, and #G04 adds the time and commits the reading to
 * the list under a key made of its values. After the commit a clone is current, so later records
 * complete the reading without touching the object that earlier features were stamped with. A
 * value that is already set is not overwritten but reported as a duplicate, which is why a new
 * reading needs a new #G02.
 */
#include <tessaline/readers/qj/QJGageRecords.h>

#include <array>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/parse/DateParsers.h>
#include <tessaline/platform/automation/Conversions.h>
#include <tessaline/platform/automation/DateParts.h>
#include <tessaline/readers/qj/QJBoundedValues.h>

namespace tesl {
namespace {

constexpr const char* kGageProcedure = "DispatchGageRecord";

// Where a value of the gage's record is reported out of range, named as its duplicate report
// names the record.
QJBoundedRecord GageRecord(const Text& what, QJGage& gage) {
    return {kGageProcedure, what + " record for " + QuoteField(gage.StoredName())};
}

void ReportGageDuplicate(const QJRecordContext& context, const Text& message) {
    context.Report(kErrInvalidDataRecord, SeverityWarning, kGageProcedure, message);
}

// The duplicate report of a value that belongs to one reading only.
Text ReadingDuplicate(const Text& what, QJGage& gage, const Text& text) {
    return "Duplicate " + what + " record ignored for " + QuoteField(gage.StoredName()) +
           ". (Make sure a separate #G02 record exists for each gage reading) This value will be ignored :" +
           QuoteField(text);
}

// Identifies a committed reading; the number texts read back exactly, so equal keys mean equal values.
Text ReadingKey(QJGage& gage) {
    // A gage "G1" measured at noon of day 45000 with elevation 3.2 gets the key "G1_45000.5_3.2".
    return gage.Name() + "_" + FormatShortest(gage.MeasurementDate().serial) + "_" +
           FormatShortest(gage.WaterSurfaceElevation());
}

// A new gage takes the code, field book, page and benchmark that hold now, and is not yet in the
// list: CommitReading adds its copy.
void SelectGage(QJSurveyState& state, const Text& text) {
    if (state.gages.Exists(text)) {
        state.currentGage = state.gages.Item(text);
        return;
    }
    auto gage = QJGage::Create();
    gage->put_Name(text);
    gage->put_Code(state.gageCode);
    gage->put_FieldBook(state.currentFieldBook);
    gage->put_PageNumber(state.currentPage);
    gage->put_Benchmark(state.currentBenchmark);
    state.currentGage = gage;
}

// Needs a current gage, which DispatchGageRecord has made sure of.
void CommitReading(const QJRecordContext& context, const Text& text) {
    QJSurveyState& state = context.state;
    // A defined date means that this gage already had its #G04, so a second time is refused before
    // anything is parsed or cloned.
    if (state.currentGage->MeasurementDate() != UndefinedDate) {
        ReportGageDuplicate(context, ReadingDuplicate("measurement date/time (#G04)", *state.currentGage, text));
        return;
    }
    Text value = text;
    const Date time = ParseTime(context.monitor, value, "Invalid Gage date/time #G04");
    // When the time cannot be read the date stays undefined, yet the reading is still cloned and
    // offered to the list.
    if (time != UndefinedDate) state.currentGage->put_MeasurementDate(CombineDateTime(state.currentDate, time));
    // Features stamped before keep the gage as it was; later records complete the committed copy.
    state.currentGage = state.currentGage->Clone();
    // The key is fixed at this point. A #G03 that follows the #G04 still sets the elevation of the
    // committed copy, but the key keeps the undefined value it was built with.
    const Text key = ReadingKey(*state.currentGage);
    if (state.gages.Exists(key)) {
        // The clone stays current without being in the list, so records that follow a duplicate do
        // not reach the reading committed earlier.
        ReportGageDuplicate(context, "Duplicate gage (name/time/water surface elevation) entry");
    } else {
        state.gages.Add(key, state.currentGage);
    }
}

void SetCoordinates(const QJRecordContext& context, QJGage& gage, const Text& text) {
    // One defined coordinate is enough to refuse the whole pair, so the two numbers never come
    // from different records.
    if (gage.Easting() != UndefinedValue || gage.Northing() != UndefinedValue) {
        ReportGageDuplicate(context,
                            "Duplicate Coordinates (#G07) record ignored for " + QuoteField(gage.StoredName()));
        return;
    }
    Text label = "Invalid Gage Coordinate";
    // Written northing first: the pair holds the second number first.
    const std::array<Double, 2> pair =
        BoundedCoordinatePair(context, GageRecord("Coordinates (#G07)", gage), text, label);
    // For the text "650000 3400000" the pair is 3400000, 650000, which makes the easting 3400000
    // and the northing 650000.
    gage.put_Easting(pair[0]);
    gage.put_Northing(pair[1]);
}

}  // namespace

void DispatchGageRecord(const QJRecordContext& context, const Text& code, const Text& text) {
    QJSurveyState& state = context.state;
    if (code != "01" && code != "02" && !state.currentGage) {
        context.Report(kErrInvalidHeaderRecord, SeverityError, kGageProcedure,
                       "No previously defined #G02 record for gage record");
        return;
    }
    // Gives the reference below an object to bind to when a #G01 or #G02 comes first.
    if (!state.currentGage) state.currentGage = QJGage::Create();
    // Stays bound to the gage that was current on entry. SelectGage and CommitReading replace the
    // state's gage, so this reference must not be used after calling them.
    QJGage& gage = *state.currentGage;
    if (code == "01") {
        // Only remembered here: the code reaches a gage when a later #G02 creates one, so #G01 has
        // to precede it.
        state.gageCode = text;
    } else if (code == "02") {
        SelectGage(state, text);
    } else if (code == "03") {
        if (gage.WaterSurfaceElevation() == UndefinedValue) {
            gage.put_WaterSurfaceElevation(BoundedDouble(context, GageRecord("water surface elevation (#G03)", gage),
                                                         "Water Surface Elevation", text,
                                                         "Invalid water surface elevation #G03"));
        } else {
            ReportGageDuplicate(context, ReadingDuplicate("water surface elevation (#G03)", gage, text));
        }
    } else if (code == "04") {
        CommitReading(context, text);
    } else if (code == "05") {
        if (gage.LocalMeanSeaLevelReference() == UndefinedValue) {
            gage.put_LocalMeanSeaLevelReference(BoundedDouble(context, GageRecord("LMSL (#G05)", gage),
                                                              "Local Mean Sea Level", text,
                                                              "Invalid local mean sea level #G05"));
        } else {
            ReportGageDuplicate(context, "Duplicate LMSL (#G05) record ignored for " + QuoteField(gage.StoredName()));
        }
    } else if (code == "06") {
        if (gage.MeanLowerLowWaterReference() == UndefinedValue) {
            gage.put_MeanLowerLowWaterReference(BoundedDouble(context, GageRecord("MLLW (#G06)", gage),
                                                              "Mean Lower Low Water", text,
                                                              "Invalid mean lower low water reference #G06"));
        } else {
            ReportGageDuplicate(context, "Duplicate MLLW (#G06) record ignored for " + QuoteField(gage.StoredName()));
        }
    } else if (code == "07") {
        SetCoordinates(context, gage, text);
    } else if (code != "08" && code != "09") {
        // Takes all codes not named above, numeric or not; 08 and 09 are dropped. The added blank
        // keeps the texts of successive records apart.
        gage.AddDescription(text + " ");
    }
}

}  // namespace tesl

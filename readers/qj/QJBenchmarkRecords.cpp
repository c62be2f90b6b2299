/*
 * Turns #V and #T records into benchmarks kept in the survey state. Both dispatchers work on
 * state.currentBenchmark, which Declare sets on code 01, so a declaration has to come before the
 * records that fill it. Codes 02 to 08 go through FillOnce, shared by both tags, where the first
 * usable value stays and a repeat is reported in the wording of the Tag. Permanent records also
 * set the survey's own epoch, datum and vertical adjustment, even with no benchmark declared yet.
 */
#include <tessaline/readers/qj/QJBenchmarkRecords.h>

#include <array>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Quoted.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/readers/qj/QJBoundedValues.h>

namespace tesl {
namespace {

// How one benchmark tag words its messages.
struct Tag {
    const char* procedure;
    char letter;  // 'V' or 'T'

    // Starting from Text makes each + append; a bare "#" plus a char would be pointer arithmetic.
    // Code 07 under 'V' gives "#V07".
    Text Record(const Text& code) const { return Text("#") + letter + code; }
    Text InvalidLabel(const Text& code) const { return "Invalid " + Record(code) + " record"; }
    // Where a value of the benchmark's record is reported out of range.
    QJBoundedRecord Bounded(const Text& code, QJVerticalControl& benchmark) const {
        return {procedure, Record(code) + " record for " + QuoteField(benchmark.StoredName())};
    }
};

constexpr Tag kPermanent{"DispatchPermanentBenchmarkRecord", 'V'};
constexpr Tag kTemporary{"DispatchTemporaryBenchmarkRecord", 'T'};

// The messages of #T06 and #T07 run into the name without a blank.
Text DuplicateText(const Tag& tag, const Text& code) {
    const bool joined = tag.letter == 'T' && (code == "06" || code == "07");
    return "Duplicate " + tag.Record(code) + " record ignored for" + (joined ? "" : " ");
}

void ReportDuplicate(const QJRecordContext& context, const Tag& tag, const Text& code, QJVerticalControl& benchmark) {
    context.Report(kErrInvalidDataRecord, SeverityWarning, tag.procedure,
                   DuplicateText(tag, code) + QuoteField(benchmark.StoredName()));
}

// The current benchmark after a declaration: the one declared earlier under the name, or a
// new one, stamped with the working day and the vertical adjustment, that the dictionary
// keeps from now on. Says whether it is new.
bool Declare(QJSurveyState& state, const Text& name) {
    if (state.currentBenchmark && state.benchmarks.Exists(name)) {
        // Nothing is stamped again here: the benchmark keeps the survey date and adjustment it
        // already has.
        state.currentBenchmark = state.benchmarks.Item(name);
        return false;
    }
    auto benchmark = QJVerticalControl::Create();
    benchmark->put_SurveyDate(state.currentDate);
    benchmark->put_Name(name);
    // The adjustment in force now is copied in, so a later #V09 changes the current benchmark and
    // those declared after it, not earlier ones.
    benchmark->put_Adjustment(state.verticalAdjustment);
    state.benchmarks.Add(name, benchmark);
    state.currentBenchmark = benchmark;
    return true;
}

// Codes 02 to 08, which fill a value once: the answer is false for any other code.
bool FillOnce(const QJRecordContext& context, const Tag& tag, const Text& code, const Text& text) {
    QJVerticalControl& benchmark = *context.state.currentBenchmark;
    bool given = false;
    if (code == "02") {
        // An unreadable or out-of-range elevation is stored as the no-value marker, so the field
        // still counts as free and a later 02 record can fill it without a duplicate message.
        given = benchmark.DocumentedElevation() != UndefinedValue;
        if (!given) {
            benchmark.put_DocumentedElevation(BoundedDouble(context, tag.Bounded(code, benchmark),
                                                            "Documented Elevation", text, tag.InvalidLabel(code)));
        }
    } else if (code == "03") {
        given = !benchmark.Epoch().empty();
        if (!given) benchmark.put_Epoch(text);
    } else if (code == "04") {
        given = !benchmark.VerticalDatum().empty();
        if (!given) benchmark.put_VerticalDatum(text);
    } else if (code == "05") {
        given = !benchmark.Condition().empty();
        if (!given) benchmark.put_Condition(text);
    } else if (code == "06") {
        given = benchmark.MeasuredElevation() != UndefinedValue;
        if (!given) {
            benchmark.put_MeasuredElevation(BoundedDouble(context, tag.Bounded(code, benchmark), "Measured Elevation",
                                                          text, tag.InvalidLabel(code)));
        }
    } else if (code == "07") {
        // One stored coordinate is enough to make a later 07 record a duplicate, so the two are
        // filled together or not at all after the first usable value.
        given = benchmark.Easting() != UndefinedValue || benchmark.Northing() != UndefinedValue;
        if (!given) {
            Text label = tag.letter == 'V' ? Text("Invalid Benchmark Coordinate")
                                           : "Invalid Benchmark Coordinate for " + QuoteField(benchmark.StoredName());
            // Written northing first: the pair holds the second number first.
            const std::array<Double, 2> pair =
                BoundedCoordinatePair(context, tag.Bounded(code, benchmark), text, label);
            // For the text "5000, 2000" pair[0] is 2000, the easting, and pair[1] is 5000, the
            // northing.
            benchmark.put_Easting(pair[0]);
            benchmark.put_Northing(pair[1]);
        }
    } else if (code == "08") {
        given = !benchmark.PID().empty();
        if (!given) benchmark.put_PID(text);
    } else {
        return false;
    }
    if (given) ReportDuplicate(context, tag, code, benchmark);
    return true;
}

bool IsIgnoredPermanentCode(const Text& code) {
    // The length is tested first so that both characters exist; "13" to "19" match, "12" and "20"
    // do not.
    return code.size() == 2 && code[0] == '1' && code[1] >= '3' && code[1] <= '9';
}

}  // namespace

void DispatchPermanentBenchmarkRecord(const QJRecordContext& context, const Text& code, const Text& text) {
    QJSurveyState& state = context.state;
    if (code == "01") {
        Declare(state, text);
    } else if (code == "03") {
        // The survey takes the epoch only while it has none, and FillOnce below offers the same
        // text to the current benchmark.
        if (state.epoch.empty()) state.epoch = text;
    } else if (code == "04") {
        if (state.verticalDatum.empty()) state.verticalDatum = text;
    } else if (code == "09") {
        // A value that cannot be read, or is out of range, is reported and leaves the adjustment as
        // it was.
        const Double adjustment = BoundedDouble(context, {kPermanent.procedure, "#V09 record"}, "Vertical Adjustment",
                                                text, "Invalid vertical adjustment #V09");
        if (adjustment != UndefinedValue) state.verticalAdjustment = adjustment;
    }
    // Codes 03, 04 and 09 have done their survey-wide work above, so without a benchmark they end
    // here silently; a code such as 02 has nothing to fill and is an error.
    if (!state.currentBenchmark) {
        if (code != "03" && code != "04" && code != "09") {
            context.Report(kErrInvalidDataRecord, SeverityError, kPermanent.procedure,
                           "Permanent benchmark record must be preceded by #V01 record : " + QuoteField(text));
        }
        return;
    }
    QJVerticalControl& benchmark = *state.currentBenchmark;
    if (code == "01") {
        // A repeated #V01 runs this too: it marks a benchmark first declared by #T01 as permanent
        // and replaces its field book and page.
        benchmark.put_Permanent(true);
        benchmark.put_Name(text);
        benchmark.put_FieldBook(state.currentFieldBook);
        benchmark.put_PageNumber(state.currentPage);
    } else if (code == "09") {
        // After an unreadable #V09 this copies in the adjustment already in force, not the
        // no-value marker.
        benchmark.put_Adjustment(state.verticalAdjustment);
    } else if (code == "10") {
        // Codes 10 to 12 are not filled once: a repeat overwrites the earlier value without a
        // duplicate message.
        benchmark.put_LocalMeanSeaLevelRelationship(BoundedDouble(context, kPermanent.Bounded(code, benchmark),
                                                                  "Local Mean Sea Level Relationship", text,
                                                                  "Invalid #V10 Record"));
    } else if (code == "11") {
        benchmark.put_MeanLowerLowWaterRelationship(BoundedDouble(context, kPermanent.Bounded(code, benchmark),
                                                                  "Mean Lower Low Water Relationship", text,
                                                                  "Invalid #V11 Record"));
    } else if (code == "12") {
        benchmark.put_NationalTidalDatumEpoch(text);
    } else if (!IsIgnoredPermanentCode(code) && !FillOnce(context, kPermanent, code, text)) {
        benchmark.ExtendDescription(text);
    }
}

void DispatchTemporaryBenchmarkRecord(const QJRecordContext& context, const Text& code, const Text& text) {
    QJSurveyState& state = context.state;
    // Only 01 is exempt, unlike for #V: #T03 and #T04 set nothing on the survey, so they too need
    // a benchmark.
    if (code != "01" && !state.currentBenchmark) {
        context.Report(kErrInvalidDataRecord, SeverityError, kTemporary.procedure,
                       "Temporary benchmark record must be preceded by #T01 record : " + QuoteField(text));
        return;
    }
    if (code == "01") {
        // A repeated #T01 only makes the benchmark current; its permanent mark, field book and
        // page stay as they were.
        if (!Declare(state, text)) return;
        QJVerticalControl& benchmark = *state.currentBenchmark;
        benchmark.put_Permanent(false);
        benchmark.put_FieldBook(state.currentFieldBook);
        benchmark.put_PageNumber(state.currentPage);
    } else if (code == "09") {
        // Temporary benchmarks set no vertical adjustment.
    } else if (!FillOnce(context, kTemporary, code, text)) {
        // Codes from 10 up land here, so #T10 extends the description where #V10 sets a value.
        state.currentBenchmark->ExtendDescription(text);
    }
}

}  // namespace tesl

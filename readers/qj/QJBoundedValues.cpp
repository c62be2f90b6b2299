/*
 * Reads a record's numbers with the shared parsers and turns a value of impossible size into an
 * error report plus the no-value marker. Each reader parses first and then passes the result
 * through the same bound check, so callers have one marker to test, whether the text was
 * unreadable or the number too large.
 */
#include <tessaline/readers/qj/QJBoundedValues.h>

#include <vector>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Severity.h>
#include <tessaline/core/parse/MeasureParsers.h>
#include <tessaline/core/parse/NumericParsers.h>
#include <tessaline/core/parse/ValueRange.h>

namespace tesl {
namespace {

// The value, or the no-value marker once an out-of-range value is reported.
Double WithinBound(const QJRecordContext& context, const QJBoundedRecord& record, std::string_view name,
                   std::string_view written, Double value) {
    if (!IsOutOfRange(value)) return value;
    context.Report(kErrInvalidDataRecord, SeverityError, record.procedure,
                   OutOfRangeMessage(name, written, record.where));
    return UndefinedValue;
}

}  // namespace

Double BoundedDouble(const QJRecordContext& context, const QJBoundedRecord& record, std::string_view name,
                     const Text& text, const Text& label) {
    return WithinBound(context, record, name, text, ParseDouble(context.monitor, text, label));
}

Double BoundedStation(const QJRecordContext& context, const QJBoundedRecord& record, std::string_view name,
                      const Text& text, const Text& label) {
    return WithinBound(context, record, name, text, ParseStation(context.monitor, text, label));
}

std::array<Double, 2> BoundedCoordinatePair(const QJRecordContext& context, const QJBoundedRecord& record,
                                            const Text& text, Text& label) {
    std::array<Double, 2> pair = ParseCoordinatePair(context.monitor, text, label);
    if (!IsOutOfRange(pair[0]) && !IsOutOfRange(pair[1])) return pair;
    // A value out of range was read, so the text is a pair of two numbers.
    const std::vector<Text> written = CoordinatePairTexts(text);
    // The text is northing first and the pair easting first, so written[0] goes with pair[1]. Only
    // the offending element becomes the marker: with just the first number too large, pair[0]
    // keeps its easting.
    pair[1] = WithinBound(context, record, "Northing", written[0], pair[1]);
    pair[0] = WithinBound(context, record, "Easting", written[1], pair[0]);
    return pair;
}

}  // namespace tesl

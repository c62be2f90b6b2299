#pragma once
#include <array>
#include <string_view>

#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// The numbers of a QJ record that the survey takes as coordinates, elevations, stations or a
// vertical adjustment, read by their parsers and then bounded: a value of a magnitude no survey
// reaches is reported at the record's line as out of range, naming the field, the value as
// written and the record, and then reads as a value that did not parse (the no-value marker).

// The record the numbers belong to: the procedure that reports for it, and the record as the
// message names it ("#V07 record for BM1").
struct QJBoundedRecord {
    std::string_view procedure;
    Text where;
};

// ParseDouble of the text with the label, bounded; name is the field as the message names it.
Double BoundedDouble(const QJRecordContext& context, const QJBoundedRecord& record, std::string_view name,
                     const Text& text, const Text& label);

// ParseStation of the text with the label, bounded.
Double BoundedStation(const QJRecordContext& context, const QJBoundedRecord& record, std::string_view name,
                      const Text& text, const Text& label);

// ParseCoordinatePair of a text written northing first (element 0 the easting, element 1 the
// northing), each element bounded on its own.
std::array<Double, 2> BoundedCoordinatePair(const QJRecordContext& context, const QJBoundedRecord& record,
                                            const Text& text, Text& label);

}  // namespace tesl

/*
 * Cuts a line's record type and section id from fixed columns, by which the survey reader splits
 * section blocks.
 */
#include <tessaline/readers/txb830/TXB830RecordType.h>

#include <tessaline/core/parse/TextFields.h>

namespace tesl {

Text RecordTypeOf(const Text& line) { return FixedColumns(line, 9, 3); }

bool IsSectionLineRecord(const Text& line) { return RecordTypeOf(line) == "A01"; }

Text SectionIdOf(const Text& line) { return GetFixedField(line, 1, 6); }

}  // namespace tesl

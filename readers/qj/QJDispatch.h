#pragma once
#include <span>

#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// Splits one record and hands it to the procedure of its tag: a data block, with the numbers of
// its lines, to the data records, a record line by its tag; a tag no procedure handles is
// ignored without a message.
void DispatchRecord(const QJRecordContext& context, const Text& record, std::span<const Long> dataLineNumbers);

}  // namespace tesl

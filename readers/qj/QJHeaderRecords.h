#pragma once
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// The records that describe the survey as a whole and its field work.

// #H: the survey's header values, the working day, field book and page that later records
// are stamped with, and the title and comments collected over several records.
void DispatchHeaderRecord(const QJRecordContext& context, const Text& code, const Text& text);

// #C: a crew member; a name already in the crew (ignoring case) is a duplicate.
void DispatchCrewRecord(const QJRecordContext& context, const Text& code, const Text& text);

// #E and #I alike: equipment, pending from its code 01 record until the next one.
void DispatchEquipment(const QJRecordContext& context, const Text& code, const Text& text);

// #W: a weather observation, pending until the next #H02 or the end of the file.
void DispatchWeatherRecord(const QJRecordContext& context, const Text& code, const Text& text);

}  // namespace tesl

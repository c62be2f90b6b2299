#pragma once
#include <tessaline/readers/qj/QJRecordContext.h>

namespace tesl {

// Appends the item unless the list holds one that its Equals finds equal; a duplicate is
// reported (-200004, warning) with the message and left out.
void AddNoDuplicate(const QJRecordContext& context, WeatherList& list, const Ref<QJWeather>& weather,
                    const Text& message);
void AddNoDuplicate(const QJRecordContext& context, EquipmentList& list, const Ref<QJEquipment>& equipment,
                    const Text& message);

}  // namespace tesl

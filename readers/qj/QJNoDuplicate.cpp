/*
 * Builds a comparison key from an item's values and lets the list decide with it whether the item
 * is new, reporting a warning if it is not.
 */
#include <tessaline/readers/qj/QJNoDuplicate.h>

#include <tessaline/core/errors/ErrorNumbers.h>
#include <tessaline/core/errors/Severity.h>

namespace tesl {
namespace {

template <class List, class Item, class Key>
void Add(const QJRecordContext& context, List& list, const Ref<Item>& item, Key key, const Text& message) {
    if (!list.Add(item, std::move(key))) {
        context.Report(kErrInvalidDataRecord, SeverityWarning, "AddNoDuplicate", message);
    }
}

}  // namespace

void AddNoDuplicate(const QJRecordContext& context, WeatherList& list, const Ref<QJWeather>& weather,
                    const Text& message) {
    // The time stamp is part of the key, so equal weather on two days is kept twice. Field book
    // and page are not, so they do not make an observation distinct.
    WeatherKey key{weather->Temperature(), weather->Pressure(),  weather->Humidity(), weather->CloudConditions(),
                   weather->WindSpeed(),   weather->WindDirection(), weather->TimeStamp()};
    Add(context, list, weather, std::move(key), message);
}

void AddNoDuplicate(const QJRecordContext& context, EquipmentList& list, const Ref<QJEquipment>& equipment,
                    const Text& message) {
    // Two instruments of one model with different serial numbers both stay.
    EquipmentKey key{equipment->Instrument(), equipment->SerialNumber(), equipment->Model(),
                     equipment->Description()};
    Add(context, list, equipment, std::move(key), message);
}

}  // namespace tesl

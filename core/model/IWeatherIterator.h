#pragma once
#include <tessaline/core/model/IWeather.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// The weather observations of a survey. Size precedes GetItem in this interface.
struct TESL_API IWeatherIterator : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Initialize", SlotKind::Method},
        {"GetNext", SlotKind::Method},
        {"Size", SlotKind::Get},
        {"GetItem", SlotKind::Method},
    };
    virtual void Initialize() = 0;
    virtual Ref<IWeather> GetNext() = 0;
    virtual Long Size() = 0;
    virtual Ref<IWeather> GetItem(const Long& Index) = 0;
};

}  // namespace tesl

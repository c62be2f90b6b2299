/*
 * Holds the conditions noted at one moment of a survey, together with the field book and page
 * where they were noted.
 */
#pragma once
#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// One weather observation; the values are texts as the survey wrote them.
struct TESL_API IWeather : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Temperature", SlotKind::Get},
        {"Pressure", SlotKind::Get},
        {"Humidity", SlotKind::Get},
        {"CloudConditions", SlotKind::Get},
        {"WindSpeed", SlotKind::Get},
        {"WindDirection", SlotKind::Get},
        {"TimeStamp", SlotKind::Get},
        {"FieldBook", SlotKind::Get},
        {"PageNumber", SlotKind::Get},
    };
    // Because readings are Text, a caller that compares or calculates must convert them first and
    // be ready for text that is not a number.
    virtual Text Temperature() = 0;
    virtual Text Pressure() = 0;
    virtual Text Humidity() = 0;
    virtual Text CloudConditions() = 0;
    virtual Text WindSpeed() = 0;
    virtual Text WindDirection() = 0;
    // This is the only Date here, so observations can be put in time order without parsing text.
    virtual Date TimeStamp() = 0;
    virtual Text FieldBook() = 0;
    virtual Text PageNumber() = 0;
};

}  // namespace tesl

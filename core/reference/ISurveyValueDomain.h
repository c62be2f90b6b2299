#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The value-domain table: for each named domain (PROJECTION, UNITS, CODE, ...), the value
// the system uses for each key written in a survey.
struct TESL_API ISurveyValueDomain : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"LoadTable", SlotKind::Method},
        {"LookupValue", SlotKind::Method},
        {"LookupKeys", SlotKind::Method},
    };
    virtual void LoadTable(const Text& tableFileName, const Text& delimiter = ",") = 0;
    virtual Text LookupValue(const Text& domain, const Text& Key) = 0;
    virtual std::vector<Text> LookupKeys(const Text& domain) = 0;
};

}  // namespace tesl

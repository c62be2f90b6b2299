/*
 * Carries one problem as file, line, text and numeric severity, with read access only, so a
 * problem is filled in by the class that implements it.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// One problem found in a survey file.
struct TESL_API ISurveyError : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Filename", SlotKind::Get},  {"LineNumber", SlotKind::Get}, {"Description", SlotKind::Get},
        {"ToString", SlotKind::Method}, {"severity", SlotKind::Get},
    };
    virtual Text Filename() = 0;
    virtual Long LineNumber() = 0;
    virtual Text Description() = 0;
    virtual Text ToString() = 0;
    // The lower-case spelling is the member's name in kSlots too, so both have to change together.
    virtual Long severity() = 0;
};

}  // namespace tesl

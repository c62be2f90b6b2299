#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/ICommandItem.h>

namespace tesl TESL_API {

// The menus and toolbars of a document.
struct TESL_API ICommandBars : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Find", SlotKind::Method},
    };
    // The command item with that identifier and subtype; no object when the bars lack it.
    // The bars hold no sub-menus and create no commands, so both flags change nothing.
    virtual Ref<ICommandItem> Find(const Ref<IUID>& identifier, Boolean noRecurse, Boolean noCreate) = 0;
};

}  // namespace tesl

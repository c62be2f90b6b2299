#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/catalog/IGxSelection.h>

namespace tesl TESL_API {

// What an object implements to hear of changes of a catalog selection.
struct TESL_API IGxSelectionEvents : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"OnSelectionChanged", SlotKind::Method},
    };
    virtual void OnSelectionChanged(const Ref<IGxSelection>& selection, const Ref<IObject>& initiator) = 0;
};

// Where a selection's listeners connect. The selection does not keep its listeners alive:
// one that is released stops hearing without disconnecting.
struct TESL_API IGxSelectionEventSource : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Advise", SlotKind::Method},
        {"Unadvise", SlotKind::Method},
    };
    // Connects the listener; the answer is the cookie that disconnects it.
    virtual Long Advise(const Ref<IGxSelectionEvents>& listener) = 0;
    // Disconnects; an unknown cookie changes nothing.
    virtual void Unadvise(Long cookie) = 0;
};

}  // namespace tesl

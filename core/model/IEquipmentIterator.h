#pragma once
#include <tessaline/core/model/IEquipment.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// The equipment of a survey party. Size precedes GetItem in this interface.
struct TESL_API IEquipmentIterator : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Initialize", SlotKind::Method},
        {"GetNext", SlotKind::Method},
        {"Size", SlotKind::Get},
        {"GetItem", SlotKind::Method},
    };
    virtual void Initialize() = 0;
    virtual Ref<IEquipment> GetNext() = 0;
    virtual Long Size() = 0;
    virtual Ref<IEquipment> GetItem(const Long& Index) = 0;
};

}  // namespace tesl

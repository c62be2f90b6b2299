/*
 * Gives access to a survey's IGage readings, either in sequence or by index.
 */
#pragma once
#include <tessaline/core/model/IGage.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// The gage readings of a survey.
struct TESL_API IGageIterator : virtual IObject {
    // GetItem comes before Size here, the reverse of ICrewMemberIterator and IEquipmentIterator,
    // so their tables cannot be copied over.
    static constexpr Slot kSlots[] = {
        {"Initialize", SlotKind::Method},
        {"GetNext", SlotKind::Method},
        {"GetItem", SlotKind::Method},
        {"Size", SlotKind::Get},
    };
    virtual void Initialize() = 0;
    virtual Ref<IGage> GetNext() = 0;
    virtual Ref<IGage> GetItem(const Long& Index) = 0;
    virtual Long Size() = 0;
};

}  // namespace tesl

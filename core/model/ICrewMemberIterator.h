#pragma once
#include <tessaline/core/model/ICrewMember.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// The members of a survey party. Size precedes GetItem in this interface.
struct TESL_API ICrewMemberIterator : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Initialize", SlotKind::Method},
        {"GetNext", SlotKind::Method},
        {"Size", SlotKind::Get},
        {"GetItem", SlotKind::Method},
    };
    virtual void Initialize() = 0;
    virtual Ref<ICrewMember> GetNext() = 0;
    virtual Long Size() = 0;
    virtual Ref<ICrewMember> GetItem(const Long& Index) = 0;
};

}  // namespace tesl

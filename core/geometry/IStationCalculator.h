#pragma once
#include <tessaline/core/model/IProfileCenterline.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl TESL_API {

// Gives every point of a profile centerline its station: along the profile itself, or mapped
// onto the stationing of a baseline.
struct TESL_API IStationCalculator : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Baseline", SlotKind::Put},
        {"Baseline", SlotKind::Get},
        {"Profile", SlotKind::Put},
        {"Profile", SlotKind::Get},
        {"BuildStationing", SlotKind::Method},
        {"GetStation", SlotKind::Method},
    };
    virtual void put_Baseline(const Ref<ITraverse>& value) = 0;
    virtual Ref<ITraverse> Baseline() = 0;
    virtual void put_Profile(const Ref<IProfileCenterline>& value) = 0;
    virtual Ref<IProfileCenterline> Profile() = 0;
    virtual void BuildStationing() = 0;
    virtual Double GetStation(Long profilePointId) = 0;
};

}  // namespace tesl

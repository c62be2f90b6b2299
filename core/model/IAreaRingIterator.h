/*
 * Lets a caller walk the rings that IAreaRing::InternalRings returns; each ring has its own
 * InternalRings, so nested areas are read by repeating the walk one level down.
 */
#pragma once
#include <tessaline/core/model/IAreaRing.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// Rings of an area.
struct TESL_API IAreaRingIterator : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Initialize", SlotKind::Method},
        {"GetNext", SlotKind::Method},
        {"GetItem", SlotKind::Method},
        {"Size", SlotKind::Get},
    };
    virtual void Initialize() = 0;
    virtual Ref<IAreaRing> GetNext() = 0;
    virtual Ref<IAreaRing> GetItem(const Long& Index) = 0;
    virtual Long Size() = 0;
};

}  // namespace tesl

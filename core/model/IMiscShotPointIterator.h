/*
 * Gives access to a survey's IMiscShotPoint objects, either in sequence or by index.
 */
#pragma once
#include <tessaline/core/model/IMiscShotPoint.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// The miscellaneous shot points of a survey.
struct TESL_API IMiscShotPointIterator : virtual IObject {
    // Table and virtuals share one order, GetItem before Size; a change to one needs the same
    // change in the other.
    static constexpr Slot kSlots[] = {
        {"Initialize", SlotKind::Method},
        {"GetNext", SlotKind::Method},
        {"GetItem", SlotKind::Method},
        {"Size", SlotKind::Get},
    };
    virtual void Initialize() = 0;
    virtual Ref<IMiscShotPoint> GetNext() = 0;
    virtual Ref<IMiscShotPoint> GetItem(const Long& Index) = 0;
    virtual Long Size() = 0;
};

}  // namespace tesl

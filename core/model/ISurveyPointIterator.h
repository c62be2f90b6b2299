/*
 * Gives the points of a line or ring in sequence or by index; since GetNext is told no position,
 * two loops sharing one iterator object would also share their progress.
 */
#pragma once
#include <tessaline/core/model/ISurveyPoint.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// The points of a line or ring.
struct TESL_API ISurveyPointIterator : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Initialize", SlotKind::Method},
        {"GetNext", SlotKind::Method},
        {"GetItem", SlotKind::Method},
        {"Size", SlotKind::Get},
    };
    virtual void Initialize() = 0;
    virtual Ref<ISurveyPoint> GetNext() = 0;
    virtual Ref<ISurveyPoint> GetItem(const Long& Index) = 0;
    virtual Long Size() = 0;
};

}  // namespace tesl

/*
 * Gives the points of a traverse or baseline, in sequence or by index; it is the type that
 * ITraverse::TraversePoints returns, and its elements are ITraversePoint, not ISurveyPoint.
 */
#pragma once
#include <tessaline/core/model/ITraversePoint.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// The points of a traverse or baseline.
struct TESL_API ITraversePointIterator : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Initialize", SlotKind::Method},
        {"GetNext", SlotKind::Method},
        {"GetItem", SlotKind::Method},
        {"Size", SlotKind::Get},
    };
    virtual void Initialize() = 0;
    virtual Ref<ITraversePoint> GetNext() = 0;
    virtual Ref<ITraversePoint> GetItem(const Long& Index) = 0;
    virtual Long Size() = 0;
};

}  // namespace tesl

/*
 * Walks the areas of a survey either in sequence with GetNext, which takes no argument and so
 * relies on a position held by the iterator itself, or by index with GetItem.
 */
#pragma once
#include <tessaline/core/model/ISurveyArea.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// The areas of a survey.
struct TESL_API ISurveyAreaIterator : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Initialize", SlotKind::Method},
        {"GetNext", SlotKind::Method},
        {"GetItem", SlotKind::Method},
        {"Size", SlotKind::Get},
    };
    virtual void Initialize() = 0;
    virtual Ref<ISurveyArea> GetNext() = 0;
    virtual Ref<ISurveyArea> GetItem(const Long& Index) = 0;
    virtual Long Size() = 0;
};

}  // namespace tesl

#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl TESL_API {

struct IAreaRingIterator;
struct ISurveyPointIterator;

// One ring of an area: its vertices and the rings nested directly inside it.
struct TESL_API IAreaRing : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"SurveyPoints", SlotKind::Get},
        {"InternalRings", SlotKind::Get},
    };
    virtual Ref<ISurveyPointIterator> SurveyPoints() = 0;
    virtual Ref<IAreaRingIterator> InternalRings() = 0;
};

}  // namespace tesl

// What the members return, after the interface so that headers naming each other still build.
#include <tessaline/core/model/IAreaRingIterator.h>
#include <tessaline/core/model/ISurveyPointIterator.h>

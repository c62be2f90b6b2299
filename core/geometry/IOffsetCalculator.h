#pragma once
#include <tessaline/core/model/ICrossSection.h>
#include <tessaline/core/model/ITraverse.h>
#include <tessaline/core/parse/NoValue.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl TESL_API {

// Where a cross section's range line crosses the baseline, and how far along the range line
// that crossing lies from its start.
struct TESL_API IOffsetCalculator : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Baseline", SlotKind::Put},     {"Baseline", SlotKind::Get},   {"CrossSection", SlotKind::Put},
        {"CrossSection", SlotKind::Get}, {"IntersectX", SlotKind::Get}, {"IntersectY", SlotKind::Get},
        {"RangeStartToBaselineDistance", SlotKind::Get},
    };
    virtual void put_Baseline(const Ref<ITraverse>& value) = 0;
    virtual Ref<ITraverse> Baseline() = 0;
    virtual void put_CrossSection(const Ref<ICrossSection>& value) = 0;
    virtual Ref<ICrossSection> CrossSection() = 0;
    virtual Double IntersectX() = 0;
    virtual Double IntersectY() = 0;
    virtual Double RangeStartToBaselineDistance() = 0;
};

}  // namespace tesl

#pragma once
#include <tessaline/core/model/SurveyTypeCode.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl {

// What the workspace helper tells a new dataset helper: the kind of survey file, its name
// with its extension, and its folder.
struct _SvyDatasetHelper : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"SurveyType", SlotKind::Put},
        {"DatasetName", SlotKind::Put},
        {"WorkspacePath", SlotKind::Put},
    };
    virtual void put_SurveyType(const SurveyTypeCode& value) = 0;
    virtual void put_DatasetName(const Text& value) = 0;
    virtual void put_WorkspacePath(const Text& value) = 0;
};

}  // namespace tesl

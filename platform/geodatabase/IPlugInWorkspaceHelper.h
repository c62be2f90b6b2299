#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/geodatabase/IPlugInDatasetHelper.h>
#include <tessaline/platform/system/IArray.h>

namespace tesl TESL_API {

// One opened workspace of a plug-in data source: its datasets.
struct TESL_API IPlugInWorkspaceHelper : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"RowCountIsCalculated", SlotKind::Get}, {"OIDIsRecordNumber", SlotKind::Get},
        {"NativeType", SlotKind::Get},           {"DatasetNames", SlotKind::Get},
        {"OpenDataset", SlotKind::Method},
    };
    virtual Boolean RowCountIsCalculated() = 0;
    virtual Boolean OIDIsRecordNumber() = 0;
    // The host's native type of a dataset; this platform has none, so no object is the answer.
    virtual Ref<IObject> NativeType(const Long& datasetType, const Text& localName) = 0;
    // The datasets of the requested dataset type code, as an array of dataset objects.
    virtual Ref<IArray> DatasetNames(const Long& datasetType) = 0;
    virtual Ref<IPlugInDatasetHelper> OpenDataset(const Text& localName) = 0;
};

}  // namespace tesl

/*
 * Reads and replaces the metadata of datasets, each picked out by the full name passed with the
 * call.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/system/IXmlPropertySet.h>

namespace tesl TESL_API {

// The metadata of a workspace's datasets, named by their full names.
struct TESL_API IPlugInMetadata : virtual IObject {
    // Metadata has two entries because the property is both read and written; the slot kind tells
    // them apart.
    static constexpr Slot kSlots[] = {
        {"CanEditMetadata", SlotKind::Get},
        {"Metadata", SlotKind::Get},
        {"Metadata", SlotKind::Put},
    };
    virtual Boolean CanEditMetadata() = 0;
    virtual Ref<IXmlPropertySet> Metadata(const Text& fullName) = 0;
    virtual void put_Metadata(const Text& fullName, const Ref<IXmlPropertySet>& value) = 0;
};

}  // namespace tesl

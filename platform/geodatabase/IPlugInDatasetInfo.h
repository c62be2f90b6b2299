/*
 * Describes a dataset by name, kind and geometry, so that the host can list it without opening it.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/geodatabase/DatasetType.h>
#include <tessaline/platform/geometry/GeometryType.h>

namespace tesl TESL_API {

// What the host shows of a dataset before opening it.
struct TESL_API IPlugInDatasetInfo : virtual IObject {
    // The entries follow the order of the methods below and should be changed together with them.
    static constexpr Slot kSlots[] = {
        {"LocalDatasetName", SlotKind::Get},
        {"DatasetType", SlotKind::Get},
        {"GeometryType", SlotKind::Get},
        {"ShapeFieldName", SlotKind::Get},
    };
    virtual Text LocalDatasetName() = 0;
    // The tesl:: prefix reaches the enumeration, which the method of the same name hides within
    // this struct.
    virtual tesl::DatasetType DatasetType() = 0;
    virtual tesl::GeometryType GeometryType() = 0;
    virtual Text ShapeFieldName() = 0;
};

}  // namespace tesl

#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/automation/Variant.h>
#include <tessaline/platform/geodatabase/IFields.h>
#include <tessaline/platform/geodatabase/IPlugInCursorHelper.h>
#include <tessaline/platform/geometry/IEnvelope.h>

namespace tesl TESL_API {

// One dataset of a plug-in workspace: its feature classes by index and name, their fields,
// the dataset's extent, and the fetches of rows. A field map is the host's array of 32-bit
// integers, one element per field.
struct TESL_API IPlugInDatasetHelper : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"ClassCount", SlotKind::Get},    {"ClassName", SlotKind::Get},       {"ClassIndex", SlotKind::Get},
        {"Bounds", SlotKind::Get},        {"Fields", SlotKind::Get},          {"FetchByID", SlotKind::Method},
        {"FetchAll", SlotKind::Method},   {"FetchByEnvelope", SlotKind::Method}, {"OIDFieldIndex", SlotKind::Get},
        {"ShapeFieldIndex", SlotKind::Get},
    };
    virtual Long ClassCount() = 0;
    virtual Text ClassName(const Long& classIndex) = 0;
    virtual Long ClassIndex(const Text& name) = 0;
    virtual Ref<IEnvelope> Bounds() = 0;
    virtual Ref<IFields> Fields(const Long& classIndex) = 0;
    virtual Ref<IPlugInCursorHelper> FetchByID(const Long& classIndex, const Long& id, const Variant& fieldMap) = 0;
    virtual Ref<IPlugInCursorHelper> FetchAll(const Long& classIndex, const Text& whereClause,
                                              const Variant& fieldMap) = 0;
    virtual Ref<IPlugInCursorHelper> FetchByEnvelope(const Long& classIndex, const Ref<IEnvelope>& envelope,
                                                     const Boolean& strictSearch, const Text& whereClause,
                                                     const Variant& fieldMap) = 0;
    virtual Long OIDFieldIndex(const Long& classIndex) = 0;
    virtual Long ShapeFieldIndex(const Long& classIndex) = 0;
};

}  // namespace tesl

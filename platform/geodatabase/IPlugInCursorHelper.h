#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/geodatabase/IRowBuffer.h>
#include <tessaline/platform/geometry/IGeometry.h>

namespace tesl TESL_API {

// The row source of one fetch of a plug-in feature class. The host reads the current record,
// moves on with NextRecord (which raises at the end) and asks IsFinished.
struct TESL_API IPlugInCursorHelper : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"NextRecord", SlotKind::Method},
        {"IsFinished", SlotKind::Method},
        {"QueryValues", SlotKind::Method},
        {"QueryShape", SlotKind::Method},
    };
    virtual void NextRecord() = 0;
    virtual Boolean IsFinished() = 0;
    // Writes the current record's values into the row and answers its object id.
    virtual Long QueryValues(const Ref<IRowBuffer>& row) = 0;
    // Fills the host's geometry with the current record's shape.
    virtual void QueryShape(const Ref<IGeometry>& geometry) = 0;
};

}  // namespace tesl

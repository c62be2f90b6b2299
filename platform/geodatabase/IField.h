#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Types.h>
#include <tessaline/platform/geodatabase/FieldType.h>
#include <tessaline/platform/geodatabase/IGeometryDef.h>

namespace tesl TESL_API {

// One field of a table or feature class.
struct TESL_API IField : virtual IObject {
    static constexpr Slot kSlots[] = {
        {"Name", SlotKind::Get},      {"Type", SlotKind::Get},       {"Length", SlotKind::Get},
        {"Precision", SlotKind::Get}, {"Scale", SlotKind::Get},      {"IsNullable", SlotKind::Get},
        {"GeometryDef", SlotKind::Get},
    };
    virtual Text Name() = 0;
    virtual FieldType Type() = 0;
    virtual Long Length() = 0;
    virtual Long Precision() = 0;
    virtual Long Scale() = 0;
    virtual Boolean IsNullable() = 0;
    // The shapes' definition of a geometry field; no object for other fields.
    virtual Ref<IGeometryDef> GeometryDef() = 0;
};

}  // namespace tesl

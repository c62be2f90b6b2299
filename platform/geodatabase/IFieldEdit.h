/*
 * Adds setters to the read-only field interface, so one object can be filled through this side and
 * handed on as an IField. The virtual base keeps a single IField part in an implementing object.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geodatabase/IField.h>

namespace tesl TESL_API {

// The writable side of a field.
struct TESL_API IFieldEdit : virtual IField {
    // Lists the setters alone and hides the table of the same name in IField, which lists the
    // getters.
    static constexpr Slot kSlots[] = {
        {"Name", SlotKind::Put},      {"Type", SlotKind::Put},       {"Length", SlotKind::Put},
        {"Precision", SlotKind::Put}, {"Scale", SlotKind::Put},      {"IsNullable", SlotKind::Put},
        {"GeometryDef", SlotKind::Put},
    };
    virtual void put_Name(const Text& value) = 0;
    virtual void put_Type(const FieldType& value) = 0;
    virtual void put_Length(const Long& value) = 0;
    virtual void put_Precision(const Long& value) = 0;
    virtual void put_Scale(const Long& value) = 0;
    virtual void put_IsNullable(const Boolean& value) = 0;
    virtual void put_GeometryDef(const Ref<IGeometryDef>& value) = 0;
};

}  // namespace tesl

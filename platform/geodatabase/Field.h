/*
 * Stores a field's description in plain members behind one object that serves both the reading and
 * the writing interface. The setters keep whatever they are given and check nothing against the
 * other properties, so consistency between type, length and geometry definition is up to the
 * caller. Values can be set in any order.
 */
#pragma once
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geodatabase/IFieldEdit.h>

namespace tesl TESL_API {

// A new field has an empty name, type SmallInteger, length, precision and scale 0, accepts
// Null and has no geometry definition.
class TESL_API Field final : public IFieldEdit {
public:
    static Ref<Field> Create() { return MakeRef<Field>(); }

    Text Name() override { return name_; }
    void put_Name(const Text& value) override { name_ = value; }
    FieldType Type() override { return type_; }
    void put_Type(const FieldType& value) override { type_ = value; }
    Long Length() override { return length_; }
    void put_Length(const Long& value) override { length_ = value; }
    Long Precision() override { return precision_; }
    void put_Precision(const Long& value) override { precision_ = value; }
    Long Scale() override { return scale_; }
    void put_Scale(const Long& value) override { scale_ = value; }
    Boolean IsNullable() override { return nullable_; }
    void put_IsNullable(const Boolean& value) override { nullable_ = value; }
    Ref<IGeometryDef> GeometryDef() override { return geometryDef_; }
    void put_GeometryDef(const Ref<IGeometryDef>& value) override { geometryDef_ = value; }

private:
    Text name_;
    // Set explicitly so that a field whose type is never assigned still reads as a definite type.
    FieldType type_ = FieldTypeSmallInteger;
    Long length_ = 0;
    Long precision_ = 0;
    Long scale_ = 0;
    Boolean nullable_ = true;
    // The definition is shared, not copied, so a later change to it shows through every field that
    // refers to it.
    Ref<IGeometryDef> geometryDef_;
};

}  // namespace tesl

/*
 * Holds an ordered list of shared fields behind the reading and writing interfaces; positions stay
 * valid because fields are only ever appended.
 */
#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geodatabase/IFieldsEdit.h>

namespace tesl TESL_API {

// A new field collection has no field.
class TESL_API Fields final : public IFieldsEdit {
public:
    static Ref<Fields> Create() { return MakeRef<Fields>(); }

    Long FieldCount() override { return static_cast<Long>(fields_.size()); }
    Ref<IField> Field(const Long& index) override;
    Long FindField(const Text& name) override;
    void AddField(const Ref<IField>& field) override;

private:
    // The references are shared, so renaming a field after it was added changes what FindField
    // finds.
    std::vector<Ref<IField>> fields_;
};

}  // namespace tesl

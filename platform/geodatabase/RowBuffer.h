#pragma once
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/geodatabase/IRowBuffer.h>

namespace tesl TESL_API {

// A row buffer over a field collection, one Empty value per field the collection had when the
// buffer was made.
class TESL_API RowBuffer final : public IRowBuffer {
public:
    static Ref<RowBuffer> Create(const Ref<IFields>& fields);
    explicit RowBuffer(const Ref<IFields>& fields);

    Ref<IFields> Fields() override { return fields_; }
    Variant Value(const Long& index) override;
    void put_Value(const Long& index, const Variant& value) override;
    void put_Value(const Long& index, Variant&& value) override;

private:
    std::size_t Offset(Long index) const;

    Ref<IFields> fields_;
    std::vector<Variant> values_;
};

}  // namespace tesl

#include <tessaline/platform/geodatabase/RowBuffer.h>

#include <utility>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

Ref<RowBuffer> RowBuffer::Create(const Ref<IFields>& fields) { return MakeRef<RowBuffer>(fields); }

RowBuffer::RowBuffer(const Ref<IFields>& fields)
    : fields_(fields), values_(static_cast<std::size_t>(fields->FieldCount())) {}

Variant RowBuffer::Value(const Long& index) { return values_[Offset(index)]; }

void RowBuffer::put_Value(const Long& index, const Variant& value) { values_[Offset(index)] = value; }

void RowBuffer::put_Value(const Long& index, Variant&& value) { values_[Offset(index)] = std::move(value); }

std::size_t RowBuffer::Offset(Long index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) RaiseRuntimeError(SubscriptOutOfRange);
    return static_cast<std::size_t>(index);
}

}  // namespace tesl

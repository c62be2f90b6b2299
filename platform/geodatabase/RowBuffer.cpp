#include <tessaline/platform/geodatabase/RowBuffer.h>

#include <memory>
#include <utility>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

Ref<RowBuffer> RowBuffer::Create(const Ref<IFields>& fields) { return MakeRef<RowBuffer>(fields); }

RowBuffer::RowBuffer(const Ref<IFields>& fields)
    : fields_(fields), values_(static_cast<std::size_t>(fields->FieldCount())) {}

Variant RowBuffer::Value(const Long& index) { return values_[Offset(index)]; }

// A slot still Empty holds nothing to destroy, so the value is made in its place: one dispatch
// on the value's type instead of two (a row is mostly written once, into a new buffer).
void RowBuffer::put_Value(const Long& index, const Variant& value) {
    Variant& slot = values_[Offset(index)];
    if (slot.IsEmpty()) {
        std::construct_at(&slot, value);
    } else {
        slot = value;
    }
}

void RowBuffer::put_Value(const Long& index, Variant&& value) {
    Variant& slot = values_[Offset(index)];
    if (slot.IsEmpty()) {
        std::construct_at(&slot, std::move(value));
    } else {
        slot = std::move(value);
    }
}

std::size_t RowBuffer::Offset(Long index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= values_.size()) RaiseRuntimeError(SubscriptOutOfRange);
    return static_cast<std::size_t>(index);
}

}  // namespace tesl

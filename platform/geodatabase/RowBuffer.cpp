#include <tessaline/platform/geodatabase/RowBuffer.h>

#include <memory>
#include <type_traits>
#include <utility>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {

Ref<RowBuffer> RowBuffer::Create(const Ref<IFields>& fields) { return MakeRef<RowBuffer>(fields); }

RowBuffer::RowBuffer(const Ref<IFields>& fields)
    : fields_(fields), values_(static_cast<std::size_t>(fields->FieldCount())) {}

Variant RowBuffer::Value(const Long& index) { return values_[Offset(index)]; }

// A copy of a text or an array can run out of memory. Made aside first, it leaves the slot
// as it was when it fails; only the move, which cannot fail, reaches the slot.
void RowBuffer::put_Value(const Long& index, const Variant& value) { put_Value(index, Variant(value)); }

static_assert(std::is_nothrow_move_constructible_v<Variant> && std::is_nothrow_move_assignable_v<Variant>);

// A slot still Empty holds nothing to destroy, so the value is moved into its place: one
// dispatch on the value's type instead of two (a row is mostly written once, into a new
// buffer).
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

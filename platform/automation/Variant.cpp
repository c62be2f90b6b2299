#include <tessaline/platform/automation/Variant.h>

#include <cstdint>
#include <utility>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

// The held value of type T, const when the variant is; anything else is a type mismatch.
template <class T, class Storage>
auto& Expect(Storage& value) {
    auto* found = std::get_if<T>(&value);
    if (!found) RaiseRuntimeError(TypeMismatch);
    return *found;
}

constexpr Long kBooleanTrue = -1;

}  // namespace

VariantArray::VariantArray(VarType elementType, Long lowerBound, std::vector<Variant> elements)
    : elementType_(elementType), lowerBound_(lowerBound), elements_(std::move(elements)) {}

Long VariantArray::UBound() const {
    return static_cast<Long>(std::int64_t{lowerBound_} + static_cast<std::int64_t>(elements_.size()) - 1);
}

std::size_t VariantArray::Offset(Long index) const {
    const std::int64_t offset = std::int64_t{index} - lowerBound_;
    if (offset < 0 || offset >= static_cast<std::int64_t>(elements_.size())) RaiseRuntimeError(SubscriptOutOfRange);
    return static_cast<std::size_t>(offset);
}

const Variant& VariantArray::Item(Long index) const { return elements_[Offset(index)]; }

Variant& VariantArray::Item(Long index) { return elements_[Offset(index)]; }

Variant Variant::Null() {
    Variant null;
    null.value_ = NullValue{};
    return null;
}

VarType Variant::Type() const {
    struct TypeOf {
        VarType operator()(std::monostate) const { return vbEmpty; }
        VarType operator()(NullValue) const { return vbNull; }
        VarType operator()(Integer) const { return vbInteger; }
        VarType operator()(Long) const { return vbLong; }
        VarType operator()(Double) const { return vbDouble; }
        VarType operator()(Boolean) const { return vbBoolean; }
        VarType operator()(const Text&) const { return vbString; }
        VarType operator()(Date) const { return vbDate; }
        VarType operator()(const Ref<IObject>&) const { return vbObject; }
        VarType operator()(const VariantArray& array) const {
            return static_cast<VarType>(vbArray + array.ElementType());
        }
    };
    return std::visit(TypeOf{}, value_);
}

Long Variant::AsLong() const {
    if (const auto* flag = std::get_if<Boolean>(&value_)) return *flag ? kBooleanTrue : 0;
    if (const auto* number = std::get_if<Integer>(&value_)) return *number;
    return Expect<Long>(value_);
}

Double Variant::AsDouble() const {
    if (const auto* number = std::get_if<Double>(&value_)) return *number;
    return AsLong();
}

Boolean Variant::AsBoolean() const { return Expect<Boolean>(value_); }

const Text& Variant::AsText() const { return Expect<Text>(value_); }

Date Variant::AsDate() const { return Expect<Date>(value_); }

const Ref<IObject>& Variant::AsObject() const { return Expect<Ref<IObject>>(value_); }

const VariantArray& Variant::AsArray() const { return Expect<VariantArray>(value_); }

VariantArray& Variant::AsArray() { return Expect<VariantArray>(value_); }

}  // namespace tesl

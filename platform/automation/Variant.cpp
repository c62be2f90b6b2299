/*
 * Implements the automation value and its arrays. A Variant holds one alternative of a
 * std::variant, which Type maps to its code. The typed reads end in Expect, which raises a type
 * mismatch for any other alternative; AsLong and AsDouble try their widening cases before that. A
 * VariantArray keeps its elements in one flat vector, and the Item members find a place in it
 * through Offset, which checks the indexes against bounds_.
 */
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

// Beyond this many elements an array cannot be made, whatever the memory.
constexpr std::size_t kMaxElements = std::size_t{1} << 28;

// Types without an alternative of their own in Variant borrow another: a Byte zero is held as a
// Long, a Single or Currency zero as a Double, and Type on such an element reports the borrowed
// type.
Variant ZeroOf(VarType elementType) {
    switch (elementType) {
        case vbInteger:
        case vbLong:
        case vbByte: return Variant(Long{0});
        case vbSingle:
        case vbDouble:
        case vbCurrency: return Variant(0.0);
        case vbDate: return Variant(Date{});
        case vbString: return Variant(Text());
        case vbBoolean: return Variant(false);
        default: return {};
    }
}

}  // namespace

// Members initialise in declaration order, bounds_ before elements_, so the size is read before
// the vector is moved from. Swapping the two declarations would break the count.
VariantArray::VariantArray(VarType elementType, Long lowerBound, std::vector<Variant> elements)
    : elementType_(elementType),
      bounds_{{lowerBound, static_cast<Long>(elements.size())}},
      elements_(std::move(elements)) {}

VariantArray::VariantArray(VarType elementType, std::vector<ArrayBound> bounds)
    : elementType_(elementType), bounds_(std::move(bounds)) {
    if (bounds_.empty()) RaiseRuntimeError(SubscriptOutOfRange);
    std::size_t total = 1;
    for (const ArrayBound& bound : bounds_) {
        if (bound.count < 0) RaiseRuntimeError(SubscriptOutOfRange);
        // Dividing the limit keeps the test itself from overflowing: with total at 2^20, a count
        // of 512 compares against 2^28 / 512 = 2^19 and raises. A zero count must skip the
        // division; it makes the array empty.
        if (bound.count != 0 && total > kMaxElements / static_cast<std::size_t>(bound.count)) {
            RaiseRuntimeError(OutOfMemory);
        }
        total *= static_cast<std::size_t>(bound.count);
    }
    elements_.assign(total, ZeroOf(elementType));
}

const ArrayBound& VariantArray::Bound(Long dimension) const {
    if (dimension < 1 || dimension > Dimensions()) RaiseRuntimeError(SubscriptOutOfRange);
    return bounds_[static_cast<std::size_t>(dimension - 1)];
}

Long VariantArray::LBound(Long dimension) const { return Bound(dimension).lower; }

Long VariantArray::UBound(Long dimension) const {
    const ArrayBound& bound = Bound(dimension);
    // Worked out in 64 bits because lower + count can pass the Long range before 1 is taken off,
    // as with one element at lower bound 2147483647.
    return static_cast<Long>(std::int64_t{bound.lower} + bound.count - 1);
}

// Each dimension's stride is the product of the counts before it. With bounds 1 to 3 and 0 to 1,
// indexes (2, 1) give 1 * 1 + 1 * 3 = 4.
std::size_t VariantArray::Offset(std::span<const Long> indexes) const {
    if (indexes.size() != bounds_.size()) RaiseRuntimeError(SubscriptOutOfRange);
    std::size_t offset = 0;
    std::size_t stride = 1;
    for (std::size_t d = 0; d < bounds_.size(); ++d) {
        // Subtracting in 64 bits keeps a far-off index from wrapping round into the valid range.
        const std::int64_t position = std::int64_t{indexes[d]} - bounds_[d].lower;
        if (position < 0 || position >= bounds_[d].count) RaiseRuntimeError(SubscriptOutOfRange);
        offset += static_cast<std::size_t>(position) * stride;
        stride *= static_cast<std::size_t>(bounds_[d].count);
    }
    return offset;
}

const Variant& VariantArray::Item(Long index) const { return elements_[Offset(std::span<const Long>(&index, 1))]; }

Variant& VariantArray::Item(Long index) { return elements_[Offset(std::span<const Long>(&index, 1))]; }

const Variant& VariantArray::Item(std::span<const Long> indexes) const { return elements_[Offset(indexes)]; }

Variant& VariantArray::Item(std::span<const Long> indexes) { return elements_[Offset(indexes)]; }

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
            // An array of Long reports 8192 + 3 = 8195, a value that no single enumerator names.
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
    // AsLong handles the remaining numeric cases, so True reads as -1.0 and a Text raises its type
    // mismatch there. Every Long fits a Double exactly.
    return AsLong();
}

Boolean Variant::AsBoolean() const { return Expect<Boolean>(value_); }

const Text& Variant::AsText() const { return Expect<Text>(value_); }

Date Variant::AsDate() const { return Expect<Date>(value_); }

const Ref<IObject>& Variant::AsObject() const { return Expect<Ref<IObject>>(value_); }

const VariantArray& Variant::AsArray() const { return Expect<VariantArray>(value_); }

VariantArray& Variant::AsArray() { return Expect<VariantArray>(value_); }

}  // namespace tesl

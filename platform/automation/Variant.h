#pragma once
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include <tessaline/platform/automation/Date.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

// The automation variant type codes; an array's code is vbArray plus its element type.
enum VarType : Long {
    vbEmpty = 0,
    vbNull = 1,
    vbInteger = 2,
    vbLong = 3,
    vbSingle = 4,
    vbDouble = 5,
    vbCurrency = 6,
    vbDate = 7,
    vbString = 8,
    vbObject = 9,
    vbError = 10,
    vbBoolean = 11,
    vbVariant = 12,
    vbDataObject = 13,
    vbByte = 17,
    vbArray = 8192,
};

class Variant;

// The bounds of one dimension of an array: its lower bound and its number of elements.
struct TESL_API ArrayBound {
    Long lower;
    Long count;
};

// An array as the automation language has it: an element type and, per dimension, a lower
// bound and a size. Elements are reached by their automation indexes, LBound to UBound of
// each dimension; the one-index members read the first dimension.
class TESL_API VariantArray {
public:
    // One dimension holding the given elements.
    VariantArray(VarType elementType, Long lowerBound, std::vector<Variant> elements);
    // Any number of dimensions (at least one), each element the element type's zero: 0,
    // False, "" or the zero date, Empty for variants and objects. Raises run-time error 9
    // for a negative size or no dimension, 7 for more elements than memory can hold.
    VariantArray(VarType elementType, std::vector<ArrayBound> bounds);

    VarType ElementType() const { return elementType_; }
    Long Dimensions() const { return static_cast<Long>(bounds_.size()); }
    // Of the dimension counted from 1; raises run-time error 9 for a dimension it lacks.
    Long LBound(Long dimension = 1) const;
    // LBound - 1 when the dimension has no element.
    Long UBound(Long dimension = 1) const;
    // Raises run-time error 9 outside LBound() to UBound(), or when the array has more
    // than one dimension.
    const Variant& Item(Long index) const;
    Variant& Item(Long index);
    // One index per dimension; raises run-time error 9 for a wrong count or an index outside.
    const Variant& Item(std::span<const Long> indexes) const;
    Variant& Item(std::span<const Long> indexes);

private:
    std::size_t Offset(std::span<const Long> indexes) const;
    const ArrayBound& Bound(Long dimension) const;

    VarType elementType_;
    std::vector<ArrayBound> bounds_;
    // The first dimension varies fastest.
    std::vector<Variant> elements_;
};

// A value at a boundary: row values, field maps, calls by member name. A new Variant is Empty,
// which also stands for a value never written (distinct from Null). Reading it as the wrong
// type raises run-time error 13.
class TESL_API Variant {
public:
    Variant() = default;
    Variant(Integer value) : value_(value) {}
    Variant(Long value) : value_(value) {}
    Variant(Double value) : value_(value) {}
    Variant(Boolean value) : value_(value) {}
    Variant(Text value) : value_(std::move(value)) {}
    Variant(const char* value) : value_(Text(value)) {}
    Variant(Date value) : value_(value) {}
    template <class T>
    Variant(const Ref<T>& object) : value_(Ref<IObject>(object)) {}
    Variant(VariantArray array) : value_(std::move(array)) {}

    static Variant Null();

    VarType Type() const;
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsNull() const { return std::holds_alternative<NullValue>(value_); }

    // Numeric reads widen without rounding: a Boolean reads as -1 or 0, an Integer also as a Long,
    // an Integer or a Long also as a Double.
    Long AsLong() const;
    Double AsDouble() const;
    Boolean AsBoolean() const;
    const Text& AsText() const;
    Date AsDate() const;
    const Ref<IObject>& AsObject() const;
    const VariantArray& AsArray() const;
    VariantArray& AsArray();

private:
    struct NullValue {};

    std::variant<std::monostate, NullValue, Integer, Long, Double, Boolean, Text, Date, Ref<IObject>, VariantArray>
        value_;
};

}  // namespace TESL_API

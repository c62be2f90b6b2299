/*
 * Offers the library's objects to C callers through two handles, tesl_object for an object and
 * tesl_value for a Variant. A caller creates an object, builds argument values, calls members by
 * name or by slot, reads the result through the getters and frees what it was given. Functions
 * with an error record run their work inside Guard, which turns exceptions into a returned number;
 * those that return a pointer answer nullptr when they fail.
 */
#include <tessaline/core/server/TeslServer.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <vector>

#include <tessaline/core/server/SelfRegistration.h>
#include <tessaline/platform/automation/Coercion.h>
#include <tessaline/platform/automation/ComError.h>
#include <tessaline/platform/automation/Dispatch.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/automation/Utf8Text.h>

// Holds a reference to the object together with the interface it is seen through, so one object
// may have several handles with different interfaces, as tesl_query gives.
struct tesl_object {
    tesl::DispatchObject target;
};

struct tesl_value {
    tesl::Variant value;
    // The interface an object value was obtained as.
    const tesl::DispatchInterface* as = nullptr;
};

namespace tesl {
namespace {

// A copy the C caller frees with tesl_free; nullptr when memory runs out.
char* CopyForCaller(const Text& utf8) {
    char* copy = static_cast<char*>(std::malloc(utf8.size() + 1));
    if (copy) std::memcpy(copy, utf8.c_str(), utf8.size() + 1);
    return copy;
}

// Either text may come out as nullptr when memory is short; the number, set first, still tells the
// failure.
void Fill(tesl_error* error, Long number, const Text& source, const Text& description) {
    if (!error) return;
    error->number = number;
    error->source = CopyForCaller(MixedTextToUtf8(source));
    error->description = CopyForCaller(MixedTextToUtf8(description));
}

// Runs a call for the C side: its failure becomes the error's number (and the error record);
// no exception passes.
template <class Body>
int32_t Guard(tesl_error* error, Body body) noexcept {
    // The old record is overwritten, not freed, so a caller reusing one clears it with
    // tesl_error_clear first. Success leaves number 0 and both texts null.
    if (error) *error = tesl_error{0, nullptr, nullptr};
    try {
        body();
        return 0;
    } catch (const ComError& raised) {
        // Converting the texts can itself run out of memory. The inner handler keeps the number
        // then, since an exception leaving a noexcept function would end the process.
        try {
            Fill(error, raised.Number(), raised.Source(), raised.Description());
        } catch (...) {
            if (error) error->number = raised.Number();
        }
        return raised.Number();
    } catch (const std::bad_alloc&) {
        if (error) error->number = OutOfMemory;
        return OutOfMemory;
    } catch (...) {
        try {
            Fill(error, InternalError, kRuntimeErrorSource, RuntimeErrorText(InternalError));
        } catch (...) {
            if (error) error->number = InternalError;
        }
        return InternalError;
    }
}

// A new value for the caller; nullptr when memory runs out.
tesl_value* NewValue(Variant value, const DispatchInterface* as = nullptr) noexcept {
    try {
        return new tesl_value{std::move(value), as};
    } catch (...) {
        return nullptr;
    }
}

bool IsElementType(int32_t type) {
    switch (type) {
        case vbInteger:
        case vbLong:
        case vbSingle:
        case vbDouble:
        case vbCurrency:
        case vbDate:
        case vbString:
        case vbObject:
        case vbBoolean:
        case vbVariant:
        case vbByte: return true;
        default: return false;
    }
}

[[noreturn]] void RaiseInvalidArgument() { RaiseRuntimeError(InvalidProcedureCall); }

// A null object handle raises ObjectNotSet, while a null value handle in the overload below counts
// as an invalid argument.
const tesl_object& Require(const tesl_object* object) {
    if (!object) RaiseRuntimeError(ObjectNotSet);
    return *object;
}

const tesl_value& Require(const tesl_value* value) {
    if (!value) RaiseInvalidArgument();
    return *value;
}

void Give(tesl_object** out, DispatchObject target) {
    if (!out) RaiseInvalidArgument();
    *out = new tesl_object{std::move(target)};
}

// One index per dimension is read, so the caller's array must hold at least that many; its length
// cannot be checked here.
std::vector<Long> Indexes(const VariantArray& array, const int32_t* indexes) {
    if (!indexes) RaiseInvalidArgument();
    return std::vector<Long>(indexes, indexes + array.Dimensions());
}

const VariantArray& ArrayOf(const tesl_value* value) {
    const Variant& held = Require(value).value;
    // An array's type is its element type with the vbArray bit added, 8192 + 3 for an array of
    // Long, so testing the bit alone accepts arrays of whatever element type.
    if ((held.Type() & vbArray) == 0) RaiseRuntimeError(TypeMismatch);
    return held.AsArray();
}

// Serves both tesl_invoke and tesl_call: a name selects the lookup by name and kind, a null name
// the slot. In the slot form kind is not looked at.
int32_t Call(const tesl_object* object, Long slot, const char* name, int32_t kind, tesl_value* const* args,
             int32_t count, tesl_value** result, tesl_error* error) {
    // Cleared ahead of the call, so that after a failure the caller holds nullptr and has nothing
    // to free.
    if (result) *result = nullptr;
    return Guard(error, [&] {
        const DispatchObject& target = Require(object).target;
        // Checked before reserve, where a negative count cast to size_t would ask for an enormous
        // block.
        if (count < 0 || (count > 0 && !args)) RaiseInvalidArgument();
        std::vector<Variant> values;
        values.reserve(static_cast<std::size_t>(count));
        for (int32_t i = 0; i < count; ++i) values.push_back(Require(args[i]).value);
        // The cast to CallKind below takes the number as it is, so its range is checked first.
        if (name && (kind < TESL_METHOD || kind > TESL_PUTREF)) RaiseInvalidArgument();
        DispatchValue returned = name ? CallByName(target, Utf8ToWindows1252(name), static_cast<CallKind>(kind), values)
                                      : InvokeSlot(target, slot, values);
        // Arguments the member changed go back into the caller's values. This comes after the call
        // has succeeded, so an error raised by the member leaves them as they were. A handle
        // passed twice ends with the value of its later place.
        for (int32_t i = 0; i < count; ++i) args[i]->value = std::move(values[static_cast<std::size_t>(i)]);
        if (result) {
            *result = new tesl_value{std::move(returned.value), returned.as};
        }
    });
}

}  // namespace
}  // namespace tesl

// The entry points are defined inside the namespace, where its names need no prefix. A function
// of C linkage is the one the header declares at global scope, whichever namespace defines it;
// GCC gives a definition the visibility of its namespace block, so this block exports.
namespace tesl TESL_API {
extern "C" {

// free accepts null, so the record of a successful call can be cleared too, and the reset lets a
// record be cleared twice.
void tesl_error_clear(tesl_error* error) {
    if (!error) return;
    std::free(error->source);
    std::free(error->description);
    *error = tesl_error{0, nullptr, nullptr};
}

void tesl_free(char* text) { std::free(text); }

int32_t tesl_create(const char* prog_id, tesl_object** created, tesl_error* error) {
    return Guard(error, [&] {
        if (!prog_id) RaiseInvalidArgument();
        Give(created, CreateDispatchObject(Utf8ToWindows1252(prog_id)));
    });
}

int32_t tesl_create_by_clsid(const char* clsid, tesl_object** created, tesl_error* error) {
    return Guard(error, [&] {
        if (!clsid) RaiseInvalidArgument();
        Give(created, CreateDispatchObject(Guid::Parse(clsid)));
    });
}

void tesl_object_release(tesl_object* object) { delete object; }

int32_t tesl_query(const tesl_object* object, const char* interface_name_or_iid, tesl_object** queried,
                   tesl_error* error) {
    return Guard(error, [&] {
        if (!interface_name_or_iid) RaiseInvalidArgument();
        Give(queried, QueryDispatch(Require(object).target, interface_name_or_iid));
    });
}

char* tesl_interface_name(const tesl_object* object) {
    // An empty text means no object or no known interface, nullptr that memory ran out. There is
    // no error record to fill, so the exception is stopped here without Guard.
    try {
        const bool named = object && object->target.as;
        return CopyForCaller(named ? object->target.as->Name() : Text());
    } catch (...) {
        return nullptr;
    }
}

int32_t tesl_find_member(const tesl_object* object, const char* name, int32_t kind, int32_t* slot, tesl_error* error) {
    return Guard(error, [&] {
        const DispatchObject& target = Require(object).target;
        if (!name || !slot || kind < TESL_METHOD || kind > TESL_PUTREF) RaiseInvalidArgument();
        // Slots belong to an interface, so an object without a known one has none to find.
        if (!target.as) RaiseRuntimeError(ObjectDoesNotSupportMember);
        *slot = target.as->FindSlot(Utf8ToWindows1252(name), static_cast<CallKind>(kind));
    });
}

int32_t tesl_invoke(const tesl_object* object, int32_t slot, tesl_value* const* args, int32_t count,
                    tesl_value** result, tesl_error* error) {
    return Call(object, slot, nullptr, 0, args, count, result, error);
}

int32_t tesl_call(const tesl_object* object, const char* name, int32_t kind, tesl_value* const* args, int32_t count,
                  tesl_value** result, tesl_error* error) {
    // Call reads a null name as a call by slot, so it is refused before it gets there.
    if (!name) return Guard(error, [] { RaiseInvalidArgument(); });
    return Call(object, -1, name, kind, args, count, result, error);
}

tesl_value* tesl_value_empty(void) { return NewValue({}); }
tesl_value* tesl_value_null(void) { return NewValue(Variant::Null()); }
tesl_value* tesl_value_long(int32_t value) { return NewValue(Variant(Long{value})); }
tesl_value* tesl_value_double(double value) { return NewValue(Variant(Double{value})); }
tesl_value* tesl_value_boolean(int value) { return NewValue(Variant(Boolean{value != 0})); }
tesl_value* tesl_value_date(double serial) { return NewValue(Variant(Date(serial))); }

tesl_value* tesl_value_text(const char* utf8) {
    // The conversion runs before NewValue is entered, outside its handler, and so needs one of its
    // own.
    try {
        return NewValue(Variant(Utf8ToWindows1252(utf8 ? utf8 : "")));
    } catch (...) {
        return nullptr;
    }
}

tesl_value* tesl_value_object(const tesl_object* object) {
    // A null handle makes an object value that refers to nothing; tesl_get_object gives it back as
    // a null handle and returns 0.
    if (!object) return NewValue(Variant(Ref<IObject>()));
    return NewValue(Variant(object->target.object), object->target.as);
}

tesl_value* tesl_value_array(int32_t element_type, int32_t dimensions, const int32_t* lower_bounds,
                             const int32_t* counts) {
    try {
        // Bad arguments and exhausted memory both answer nullptr. A dimension is given as a lower
        // bound and a count: 1 and 3 give indexes 1 to 3.
        if (dimensions < 1 || !lower_bounds || !counts || !IsElementType(element_type)) return nullptr;
        std::vector<ArrayBound> bounds;
        for (int32_t d = 0; d < dimensions; ++d) bounds.push_back({lower_bounds[d], counts[d]});
        return NewValue(Variant(VariantArray(static_cast<VarType>(element_type), std::move(bounds))));
    } catch (...) {
        return nullptr;
    }
}

void tesl_value_free(tesl_value* value) { delete value; }

int32_t tesl_value_type(const tesl_value* value) {
    return value ? static_cast<int32_t>(value->value.Type()) : TESL_EMPTY;
}

int32_t tesl_get_long(const tesl_value* value, int32_t* out, tesl_error* error) {
    return Guard(error, [&] {
        const Long number = CoerceToLong(Require(value).value);
        if (!out) RaiseInvalidArgument();
        *out = number;
    });
}

int32_t tesl_get_double(const tesl_value* value, double* out, tesl_error* error) {
    return Guard(error, [&] {
        const Double number = CoerceToDouble(Require(value).value);
        if (!out) RaiseInvalidArgument();
        *out = number;
    });
}

int32_t tesl_get_text(const tesl_value* value, char** out, tesl_error* error) {
    return Guard(error, [&] {
        if (!out) RaiseInvalidArgument();
        char* copy = CopyForCaller(MixedTextToUtf8(CoerceToText(Require(value).value)));
        // Thrown so that Guard reports OutOfMemory; going on would be a success with a null text.
        if (!copy) throw std::bad_alloc();
        *out = copy;
    });
}

int32_t tesl_get_object(const tesl_value* value, tesl_object** out, tesl_error* error) {
    return Guard(error, [&] {
        const tesl_value& held = Require(value);
        if (!out) RaiseInvalidArgument();
        if (held.value.Type() != vbObject) RaiseRuntimeError(TypeMismatch);
        const Ref<IObject>& object = held.value.AsObject();
        *out = object ? new tesl_object{DispatchObject{object, held.as}} : nullptr;
    });
}

int32_t tesl_array_dimensions(const tesl_value* array) {
    if (!array || (array->value.Type() & vbArray) == 0) return 0;
    return array->value.AsArray().Dimensions();
}

int32_t tesl_array_bounds(const tesl_value* array, int32_t dimension, int32_t* lower, int32_t* upper,
                          tesl_error* error) {
    return Guard(error, [&] {
        const VariantArray& held = ArrayOf(array);
        const Long low = held.LBound(dimension);
        const Long high = held.UBound(dimension);
        // Either pointer may be null when the caller wants only the other bound.
        if (lower) *lower = low;
        if (upper) *upper = high;
    });
}

int32_t tesl_array_get(const tesl_value* array, const int32_t* indexes, tesl_value** element, tesl_error* error) {
    return Guard(error, [&] {
        const VariantArray& held = ArrayOf(array);
        const Variant& item = held.Item(Indexes(held, indexes));
        if (!element) RaiseInvalidArgument();
        // The element carries no interface of its own, so the registry is asked for one that fits
        // the object. Elements of other types, and an object element that refers to nothing, get
        // none.
        const bool object = item.Type() == vbObject && item.AsObject();
        *element = new tesl_value{item, object ? DispatchRegistry::Instance().FindFor(*item.AsObject()) : nullptr};
    });
}

int32_t tesl_array_set(tesl_value* array, const int32_t* indexes, const tesl_value* element, tesl_error* error) {
    return Guard(error, [&] {
        if (!array || (array->value.Type() & vbArray) == 0) RaiseRuntimeError(TypeMismatch);
        VariantArray& held = array->value.AsArray();
        Variant& item = held.Item(Indexes(held, indexes));
        // The index is resolved before the element handle is looked at. The element is converted
        // to the array's element type, so an array of Long goes on holding Longs when a Double is
        // put in.
        item = CoerceToElement(Require(element).value, held.ElementType());
    });
}

int32_t tesl_register_server(tesl_error* error) {
    return Guard(error, [] { RegisterServer(); });
}

int32_t tesl_unregister_server(tesl_error* error) {
    return Guard(error, [] { UnregisterServer(); });
}

}  // extern "C"
}  // namespace tesl

#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <tessaline/platform/automation/Coercion.h>
#include <tessaline/platform/automation/DispatchInterface.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/automation/Slots.h>

namespace tesl {

// Builds an interface's dispatch table from its slot list and its members, one member pointer
// per slot in slot order:
//
//   MakeDispatch<IMonitor, &IMonitor::Filename, &IMonitor::LineNumber, &IMonitor::put_LineNumber,
//                &IMonitor::AppendError, &IMonitor::errorQueue>("IMonitor", guids::IID_IMonitor)
//
// Each slot's kind is checked against its member at compile time: a property read takes no
// argument and gives a result, a property write takes one argument and gives none.

// How a declared parameter type is made from a Variant argument and, when the member may
// change it, written back. The primary template serves the automation scalars and enums.
template <class T>
struct DispatchArg {
    using Holder = T;
    static Holder From(const Variant& value) {
        if constexpr (std::is_same_v<T, Long>) {
            return CoerceToLong(value);
        } else if constexpr (std::is_same_v<T, Double>) {
            return CoerceToDouble(value);
        } else if constexpr (std::is_same_v<T, Boolean>) {
            return CoerceToBoolean(value);
        } else if constexpr (std::is_same_v<T, Text>) {
            return CoerceToText(value);
        } else if constexpr (std::is_same_v<T, Date>) {
            return CoerceToDate(value);
        } else if constexpr (std::is_same_v<T, Variant>) {
            return value;
        } else {
            static_assert(std::is_enum_v<T>, "no Variant coercion for this parameter type");
            return static_cast<T>(CoerceToLong(value));
        }
    }
    static Variant Back(const Holder& held) {
        if constexpr (std::is_enum_v<T>) {
            return Variant(static_cast<Long>(held));
        } else {
            return Variant(held);
        }
    }
};

// An object parameter: Nothing passes as no object, an object that lacks the interface or
// anything else raises run-time error 13.
template <class T>
struct DispatchArg<Ref<T>> {
    using Holder = Ref<T>;
    static Holder From(const Variant& value) {
        if (value.Type() != vbObject) RaiseRuntimeError(TypeMismatch);
        const Ref<IObject>& object = value.AsObject();
        if (!object) return {};
        Ref<T> typed = query<T>(object);
        if (!typed) RaiseRuntimeError(TypeMismatch);
        return typed;
    }
    static Variant Back(const Holder& held) { return Variant(held); }
};

// A read-only array of numbers counted from 0: a one-dimensional array whose lower bound is
// 0 or below (indexes below 0 are never reached). A lower bound above 0 leaves index 0
// outside the array, run-time error 9.
template <>
struct DispatchArg<std::span<const Double>> {
    using Holder = std::vector<Double>;
    static Holder From(const Variant& value) {
        if ((value.Type() & vbArray) == 0) RaiseRuntimeError(TypeMismatch);
        const VariantArray& array = value.AsArray();
        if (array.Dimensions() != 1 || array.LBound() > 0) RaiseRuntimeError(SubscriptOutOfRange);
        Holder numbers;
        for (std::int64_t i = 0; i <= array.UBound(); ++i)
            numbers.push_back(CoerceToDouble(array.Item(static_cast<Long>(i))));
        return numbers;
    }
};

// Adds any other parameter type by specialising DispatchArg with a Holder, a From and, for a
// type the member may change, a WriteBack(holder, variant).
template <class T>
concept WritesBack = requires(const typename DispatchArg<T>::Holder& held, Variant& value) {
    DispatchArg<T>::WriteBack(held, value);
};

// A declared parameter of type P: passed by value or const reference it is only read; passed
// by non-const reference the member may change it, and the caller's Variant is updated.
template <class P>
struct DispatchParam {
    using Plain = std::remove_cvref_t<P>;
    using Arg = DispatchArg<Plain>;
    static constexpr bool kWritten = std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

    static void WriteBack(const typename Arg::Holder& held, Variant& value) {
        if constexpr (!kWritten) {
            return;
        } else if constexpr (WritesBack<Plain>) {
            Arg::WriteBack(held, value);
        } else {
            value = Arg::Back(held);
        }
    }
};

// A result as a Variant, with the interface an object result is obtained as.
template <class R>
DispatchValue DispatchResult(R result) {
    if constexpr (std::is_same_v<R, Variant>) {
        const DispatchInterface* as = nullptr;
        if (result.Type() == vbObject && result.AsObject()) {
            as = DispatchRegistry::Instance().FindFor(*result.AsObject());
        }
        return {std::move(result), as};
    } else if constexpr (std::is_same_v<R, std::vector<Text>>) {
        std::vector<Variant> items(result.begin(), result.end());
        return {Variant(VariantArray(vbString, 0, std::move(items))), nullptr};
    } else if constexpr (std::is_enum_v<R>) {
        return {Variant(static_cast<Long>(result)), nullptr};
    } else if constexpr (requires { typename R::element_type; }) {
        using Interface = typename R::element_type;
        const DispatchRegistry& registry = DispatchRegistry::Instance();
        const DispatchInterface* as = registry.FindByType(typeid(Interface));
        if (!as && result) as = registry.FindFor(*result);
        return {Variant(result), as};
    } else {
        return {Variant(std::move(result)), nullptr};
    }
}

template <class M>
struct MemberTraits;

template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...)> {
    using Class = C;
    using Result = R;
    static constexpr std::size_t kArity = sizeof...(P);
    using Params = std::tuple<P...>;
};

template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...) const> : MemberTraits<R (C::*)(P...)> {};

template <auto Member, std::size_t... I>
DispatchValue InvokeMember(IObject& object, std::span<Variant> args, std::index_sequence<I...>) {
    using Traits = MemberTraits<decltype(Member)>;
    using Class = typename Traits::Class;
    auto& self = dynamic_cast<Class&>(object);
    // Braced initialisation coerces the arguments from left to right.
    std::tuple<typename DispatchParam<std::tuple_element_t<I, typename Traits::Params>>::Arg::Holder...> held{
        DispatchParam<std::tuple_element_t<I, typename Traits::Params>>::Arg::From(args[I])...};
    const auto writeBack = [&] {
        (DispatchParam<std::tuple_element_t<I, typename Traits::Params>>::WriteBack(std::get<I>(held), args[I]), ...);
    };
    if constexpr (std::is_void_v<typename Traits::Result>) {
        (self.*Member)(std::get<I>(held)...);
        writeBack();
        return {};
    } else {
        DispatchValue result = DispatchResult((self.*Member)(std::get<I>(held)...));
        writeBack();
        return result;
    }
}

template <auto Member>
DispatchValue InvokeMember(IObject& object, std::span<Variant> args) {
    return InvokeMember<Member>(object, args, std::make_index_sequence<MemberTraits<decltype(Member)>::kArity>{});
}

template <auto Member>
constexpr PutStyle PutStyleOf() {
    using Traits = MemberTraits<decltype(Member)>;
    if constexpr (Traits::kArity != 1) {
        return PutStyle::Value;
    } else {
        using Plain = std::remove_cvref_t<std::tuple_element_t<0, typename Traits::Params>>;
        if constexpr (std::is_same_v<Plain, Variant>) return PutStyle::Either;
        if constexpr (requires { typename Plain::element_type; }) return PutStyle::Object;
        return PutStyle::Value;
    }
}

template <auto Member>
constexpr bool FitsSlot(SlotKind kind) {
    using Traits = MemberTraits<decltype(Member)>;
    constexpr bool returns = !std::is_void_v<typename Traits::Result>;
    switch (kind) {
        case SlotKind::Get: return returns && Traits::kArity == 0;
        case SlotKind::Put: return !returns && Traits::kArity == 1;
        case SlotKind::Method: return true;
    }
    return false;
}

template <class Interface, auto... Members>
constexpr bool MembersFitSlots() {
    constexpr auto& slots = Interface::kSlots;
    if (std::size(slots) != sizeof...(Members)) return false;
    std::size_t i = 0;
    return (FitsSlot<Members>(slots[i++].kind) && ...);
}

// A pointer to a virtual member holds 1 + the member's byte offset in the table of virtual
// functions, a pointer to another member the function's (even) address: the C++ ABI of GCC
// and Clang.
template <auto Member>
std::ptrdiff_t VirtualOffsetOf() {
    struct Representation {
        std::ptrdiff_t pointer;
        std::ptrdiff_t adjustment;
    };
    static_assert(sizeof(Member) == sizeof(Representation));
    const auto member = Member;
    Representation representation{};
    std::memcpy(&representation, &member, sizeof representation);
    return (representation.pointer & 1) != 0 ? representation.pointer - 1 : -1;
}

template <class Interface>
bool Implements(IObject& object) {
    return dynamic_cast<Interface*>(&object) != nullptr;
}

template <class Interface, auto... Members>
DispatchInterface MakeDispatch(std::string_view name, std::string_view iid) {
    static_assert(MembersFitSlots<Interface, Members...>(), "the members do not follow the interface's slot list");
    std::vector<DispatchMember> members{DispatchMember{&InvokeMember<Members>,
                                                       static_cast<Long>(MemberTraits<decltype(Members)>::kArity),
                                                       PutStyleOf<Members>(),
                                                       {},
                                                       VirtualOffsetOf<Members>()}...};
    return DispatchInterface(name, Guid::Parse(iid), SlotsOf<Interface>(), std::move(members), &Implements<Interface>,
                             typeid(Interface));
}

// An interface with no member of its own.
template <class Interface>
DispatchInterface MakeEmptyDispatch(std::string_view name, std::string_view iid) {
    return DispatchInterface(name, Guid::Parse(iid), {}, {}, &Implements<Interface>, typeid(Interface));
}

}  // namespace tesl

#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Guid.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Slots.h>
#include <tessaline/platform/automation/Variant.h>

namespace tesl TESL_API {

class DispatchInterface;

// How a member is called by name: a method, a property read, a property write of a value
// (Let) or of an object (Set).
enum class CallKind { Method, Get, Put, PutRef };

// What a property write accepts: a value, an object, or a Variant that may hold either.
enum class PutStyle { Value, Object, Either };

// A call's result, with the interface an object result was obtained as (nullptr for none).
struct TESL_API DispatchValue {
    Variant value;
    const DispatchInterface* as = nullptr;
};

// One slot's call adaptor: coerces the arguments to the member's declared types, calls it on
// an object known to implement the interface, writes by-reference arguments back and gives the
// result as a Variant.
struct TESL_API DispatchMember {
    DispatchValue (*invoke)(IObject& object, std::span<Variant> args);
    Long arity;
    PutStyle putStyle;
    // Values of the trailing arguments a caller may leave out, last argument last.
    std::vector<Variant> defaults;
    // The member's place in its class's table of virtual functions, in bytes; -1 for a member
    // that is not virtual. Shows that a table follows the interface's declaration order.
    std::ptrdiff_t virtualOffset = -1;
};

// An interface callable by member name: its name, identifier, slot list and one adaptor per
// slot. Names match ignoring case.
class TESL_API DispatchInterface {
public:
    DispatchInterface(std::string_view name, const Guid& iid, std::span<const Slot> slots,
                      std::vector<DispatchMember> members, bool (*implementedBy)(IObject&), std::type_index type);

    const Text& Name() const { return name_; }
    const Guid& Iid() const { return iid_; }
    std::span<const Slot> Slots() const { return slots_; }
    std::span<const DispatchMember> Members() const { return members_; }
    std::type_index Type() const { return type_; }
    bool IsImplementedBy(IObject& object) const { return implementedBy_(object); }

    // Lets the last arguments of a slot's member be left out: the defaults stand in for them.
    DispatchInterface&& WithDefaults(Long slot, std::vector<Variant> defaults) &&;

    // The slot that a call of this kind by this name reaches; run-time error 438 when none.
    // A method call also reaches a property read, and a read a method, as the language allows.
    Long FindSlot(std::string_view name, CallKind kind) const;
    // Calls a slot: 438 for a slot the interface lacks, 450 for a wrong number of arguments.
    DispatchValue Invoke(IObject& object, Long slot, std::span<Variant> args) const;

private:
    Text name_;
    Guid iid_;
    std::span<const Slot> slots_;
    std::vector<DispatchMember> members_;
    bool (*implementedBy_)(IObject&);
    std::type_index type_;
};

// Every interface callable by name, registered once by a static DispatchRegistration.
class TESL_API DispatchRegistry {
public:
    static DispatchRegistry& Instance();

    // Raises run-time error 457 when the name (ignoring case), the identifier or the type is taken.
    void Register(DispatchInterface dispatch);

    // nullptr when unknown.
    const DispatchInterface* FindByName(std::string_view name) const;
    const DispatchInterface* FindByIid(const Guid& iid) const;
    const DispatchInterface* FindByType(std::type_index type) const;
    // The first interface, in the order registered, that the object implements; nullptr for
    // none. Gives an object passed on as a plain Variant the interface it is used through.
    const DispatchInterface* FindFor(IObject& object) const;
    // Every interface, in the order registered.
    std::vector<const DispatchInterface*> Interfaces() const;

private:
    std::vector<std::unique_ptr<DispatchInterface>> interfaces_;
    std::unordered_map<Text, const DispatchInterface*> byName_;
    std::unordered_map<Text, const DispatchInterface*> byIid_;
    std::unordered_map<std::type_index, const DispatchInterface*> byType_;
};

struct TESL_API DispatchRegistration {
    explicit DispatchRegistration(DispatchInterface dispatch);
};

}  // namespace TESL_API

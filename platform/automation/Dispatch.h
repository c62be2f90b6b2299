#pragma once
#include <span>
#include <string_view>

#include <tessaline/platform/automation/DispatchInterface.h>
#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Guid.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Variant.h>

namespace tesl TESL_API {

// An object as another program holds it: the object and the interface it was obtained as,
// which decides the members its calls by name reach. No interface means no member at all.
struct TESL_API DispatchObject {
    Ref<IObject> object;
    const DispatchInterface* as = nullptr;
};

// Creates a class by programmatic id (ignoring case) or class identifier, used through its
// default interface: its own "_" + class name, else "I" + class name, else the interface of
// the class's own name (the model's class entries). Raises run-time error 429 for an unknown
// or non-creatable class.
DispatchObject CreateDispatchObject(std::string_view progId);
DispatchObject CreateDispatchObject(const Guid& clsid);

// The same object used through another interface, named or given by its identifier (either
// form of the identifier); run-time error 13 when the object does not implement it.
DispatchObject QueryDispatch(const DispatchObject& target, std::string_view interfaceNameOrIid);

// Calls by slot number, or by member name (ignoring case) and kind: 438 for a member the
// interface lacks (or an object used through no interface), 450 for a wrong number of
// arguments. By-reference arguments are written back into `args`.
DispatchValue InvokeSlot(const DispatchObject& target, Long slot, std::span<Variant> args);
DispatchValue CallByName(const DispatchObject& target, std::string_view name, CallKind kind, std::span<Variant> args);

}  // namespace TESL_API

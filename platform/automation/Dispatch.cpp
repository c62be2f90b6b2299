/*
 * Creates objects through the class registry and pairs each with the interface that decides which
 * members can be called on it. Creation runs the class's factory and picks a default interface
 * from DispatchRegistry, while QueryDispatch keeps the object and changes only the interface.
 * CallByName resolves a name to a slot and passes it to InvokeSlot, which lets the interface make
 * the call.
 */
#include <tessaline/platform/automation/Dispatch.h>

#include <optional>

#include <tessaline/platform/automation/ClassRegistry.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

constexpr std::string_view kProgIdPrefix = "Tesl.";

// For "Tesl.Monitor" this tries "_Monitor", then "IMonitor", then "Monitor". A null result does
// not stop creation, but calls on that object then raise 438.
const DispatchInterface* DefaultInterfaceOf(const ClassEntry& entry) {
    std::string_view className = entry.progId;
    if (className.starts_with(kProgIdPrefix)) className.remove_prefix(kProgIdPrefix.size());
    const DispatchRegistry& registry = DispatchRegistry::Instance();
    if (const auto* own = registry.FindByName("_" + Text(className))) return own;
    if (const auto* named = registry.FindByName("I" + Text(className))) return named;
    return registry.FindByName(className);
}

DispatchObject Create(const ClassEntry* entry) {
    // A failed lookup arrives here as null, so both overloads share this one check.
    if (!entry || !entry->creatable || !entry->factory) RaiseRuntimeError(CannotCreateObject);
    DispatchObject created{entry->factory(), DefaultInterfaceOf(*entry)};
    if (!created.object) RaiseRuntimeError(CannotCreateObject);
    return created;
}

// An identifier in either form, braced or bare; nothing for an interface name.
std::optional<Guid> IidOf(std::string_view text) {
    // "IMonitor" has neither a brace nor 36 characters, so it goes to the name lookup without
    // being parsed.
    if (text.empty() || (text.front() != '{' && text.size() != 36)) return std::nullopt;
    try {
        return Guid::Parse(text);
    } catch (const ComError&) {
        // Text that only looked like an identifier is still tried as a name.
        return std::nullopt;
    }
}

}  // namespace

DispatchObject CreateDispatchObject(std::string_view progId) {
    return Create(ClassRegistry::Instance().FindByProgId(progId));
}

DispatchObject CreateDispatchObject(const Guid& clsid) { return Create(ClassRegistry::Instance().FindByClsid(clsid)); }

DispatchObject QueryDispatch(const DispatchObject& target, std::string_view interfaceNameOrIid) {
    const DispatchRegistry& registry = DispatchRegistry::Instance();
    const auto iid = IidOf(interfaceNameOrIid);
    const DispatchInterface* wanted = iid ? registry.FindByIid(*iid) : registry.FindByName(interfaceNameOrIid);
    if (!wanted || !wanted->IsImplementedBy(target.object.get())) RaiseRuntimeError(TypeMismatch);
    return {target.object, wanted};
}

DispatchValue InvokeSlot(const DispatchObject& target, Long slot, std::span<Variant> args) {
    if (!target.as) RaiseRuntimeError(ObjectDoesNotSupportMember);
    return target.as->Invoke(target.object.get(), slot, args);
}

DispatchValue CallByName(const DispatchObject& target, std::string_view name, CallKind kind, std::span<Variant> args) {
    // FindSlot is reached through the interface pointer before InvokeSlot makes its own check, so
    // the test is needed here too.
    if (!target.as) RaiseRuntimeError(ObjectDoesNotSupportMember);
    return InvokeSlot(target, target.as->FindSlot(name, kind), args);
}

}  // namespace tesl

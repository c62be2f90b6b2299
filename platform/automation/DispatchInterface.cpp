/*
 * Resolves members by name and calls them through per-slot adaptors, and keeps the process-wide
 * registry of interfaces. A DispatchInterface holds its slot list and adaptors in parallel, so the
 * index FindSlot returns is the one Invoke takes. DispatchRegistry owns the interfaces and indexes
 * them by name, identifier and type. A DispatchRegistration adds one as it is constructed, and
 * lookups find only what has been registered by then.
 */
#include <tessaline/platform/automation/DispatchInterface.h>

#include <utility>

#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl {
namespace {

// Member and interface names are plain ASCII, so only ASCII letters fold.
Text NameKey(std::string_view name) {
    Text key(name);
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
}

// The identifier's raw bytes serve as a text key, so the map needs no hash for Guid.
Text IidKey(const Guid& iid) { return Text(iid.bytes.begin(), iid.bytes.end()); }

// How well a slot answers a call: 2 exactly, 1 by the language's leniency, 0 not at all.
int Fit(const Slot& slot, const DispatchMember& member, CallKind kind) {
    // Methods and property reads stand in for each other at fit 1, but writes have no such
    // fallback. PutStyle::Either passes both write tests, since each excludes only the opposite
    // style.
    switch (kind) {
        case CallKind::Method: return slot.kind == SlotKind::Method ? 2 : slot.kind == SlotKind::Get ? 1 : 0;
        case CallKind::Get: return slot.kind == SlotKind::Get ? 2 : slot.kind == SlotKind::Method ? 1 : 0;
        case CallKind::Put: return slot.kind == SlotKind::Put && member.putStyle != PutStyle::Object ? 2 : 0;
        case CallKind::PutRef: return slot.kind == SlotKind::Put && member.putStyle != PutStyle::Value ? 2 : 0;
    }
    return 0;
}

}  // namespace

DispatchInterface::DispatchInterface(std::string_view name, const Guid& iid, std::span<const Slot> slots,
                                     std::vector<DispatchMember> members, bool (*implementedBy)(IObject&),
                                     std::type_index type)
    : name_(name), iid_(iid), slots_(slots), members_(std::move(members)), implementedBy_(implementedBy), type_(type) {
    // FindSlot reads both lists with one index and no further bounds check, so their lengths must
    // agree from the start.
    if (members_.size() != slots_.size()) RaiseRuntimeError(InternalError);
}

DispatchInterface&& DispatchInterface::WithDefaults(Long slot, std::vector<Variant> defaults) && {
    // A slot outside the table makes at() throw std::out_of_range rather than a run-time error.
    DispatchMember& member = members_.at(static_cast<std::size_t>(slot));
    if (defaults.size() > static_cast<std::size_t>(member.arity)) RaiseRuntimeError(InternalError);
    member.defaults = std::move(defaults);
    // The result refers to this same object, so a chain on a temporary must be consumed within the
    // same expression.
    return std::move(*this);
}

Long DispatchInterface::FindSlot(std::string_view name, CallKind kind) const {
    const Text key = NameKey(name);
    Long best = -1;
    int bestFit = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const int fit = Fit(slots_[i], members_[i], kind);
        // The strict comparison lets a better fit replace an earlier one and keeps the first among
        // equals. For a method call, a read at slot 0 gives way to a method of the same name at
        // slot 3. Testing the fit first also avoids building keys for slots that cannot win.
        if (fit > bestFit && NameKey(slots_[i].name) == key) {
            best = static_cast<Long>(i);
            bestFit = fit;
        }
    }
    if (best < 0) RaiseRuntimeError(ObjectDoesNotSupportMember);
    return best;
}

DispatchValue DispatchInterface::Invoke(IObject& object, Long slot, std::span<Variant> args) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= members_.size()) RaiseRuntimeError(ObjectDoesNotSupportMember);
    const DispatchMember& member = members_[static_cast<std::size_t>(slot)];
    const std::size_t arity = static_cast<std::size_t>(member.arity);
    // With four parameters and two defaults, two to four arguments are accepted.
    if (args.size() > arity || args.size() + member.defaults.size() < arity) RaiseRuntimeError(WrongArgumentCount);
    if (args.size() == arity) return member.invoke(object, args);
    // The left-out arguments take their defaults; the caller's own are written back.
    std::vector<Variant> padded(args.begin(), args.end());
    // Defaults line up with the end of the parameter list. With arity 4, two defaults and three
    // arguments, this is 2 - (4 - 3) = 1, so only the second default is appended.
    const std::size_t firstDefault = member.defaults.size() - (arity - args.size());
    padded.insert(padded.end(), member.defaults.begin() + static_cast<std::ptrdiff_t>(firstDefault),
                  member.defaults.end());
    DispatchValue result = member.invoke(object, padded);
    // Only the caller's positions are moved back; changes to filled-in defaults are dropped with
    // the copy. If the call throws, this line is not reached and the caller's arguments stay as
    // they were.
    std::move(padded.begin(), padded.begin() + static_cast<std::ptrdiff_t>(args.size()), args.begin());
    return result;
}

DispatchRegistry& DispatchRegistry::Instance() {
    // Construction on first use lets static registrations in other source files run in whatever
    // order they are initialised.
    static DispatchRegistry registry;
    return registry;
}

void DispatchRegistry::Register(DispatchInterface dispatch) {
    // The keys and type are read before the interface is moved from below.
    Text nameKey = NameKey(dispatch.Name());
    Text iidKey = IidKey(dispatch.Iid());
    const std::type_index type = dispatch.Type();
    // All three indexes are checked before anything is stored, so a refused interface leaves the
    // registry unchanged.
    if (byName_.contains(nameKey) || byIid_.contains(iidKey) || byType_.contains(type)) {
        RaiseRuntimeError(DuplicateKey);
    }
    // Each interface has its own allocation, so the raw pointers in the maps and those handed out
    // stay valid when the vector grows.
    interfaces_.push_back(std::make_unique<DispatchInterface>(std::move(dispatch)));
    const DispatchInterface* added = interfaces_.back().get();
    byName_.emplace(std::move(nameKey), added);
    byIid_.emplace(std::move(iidKey), added);
    byType_.emplace(type, added);
}

const DispatchInterface* DispatchRegistry::FindByName(std::string_view name) const {
    const auto found = byName_.find(NameKey(name));
    return found == byName_.end() ? nullptr : found->second;
}

const DispatchInterface* DispatchRegistry::FindByIid(const Guid& iid) const {
    const auto found = byIid_.find(IidKey(iid));
    return found == byIid_.end() ? nullptr : found->second;
}

const DispatchInterface* DispatchRegistry::FindByType(std::type_index type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

const DispatchInterface* DispatchRegistry::FindFor(IObject& object) const {
    // An object implementing several registered interfaces gets the earliest one, so registration
    // order affects the result.
    for (const auto& dispatch : interfaces_) {
        if (dispatch->IsImplementedBy(object)) return dispatch.get();
    }
    return nullptr;
}

std::vector<const DispatchInterface*> DispatchRegistry::Interfaces() const {
    std::vector<const DispatchInterface*> listed;
    for (const auto& dispatch : interfaces_) listed.push_back(dispatch.get());
    return listed;
}

DispatchRegistration::DispatchRegistration(DispatchInterface dispatch) {
    DispatchRegistry::Instance().Register(std::move(dispatch));
}

}  // namespace tesl

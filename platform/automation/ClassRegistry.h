#pragma once
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/Guid.h>
#include <tessaline/platform/automation/Ref.h>

namespace tesl TESL_API {

// One class entry: programmatic id ("Tesl." + class name), class identifier, whether
// another program may create it, and the factory that does (empty when not creatable).
struct TESL_API ClassEntry {
    Text progId;
    Guid clsid;
    bool creatable = false;
    std::function<Ref<IObject>()> factory;
};

// Every public class is listed here once, by a static ClassRegistration in its own source file.
class TESL_API ClassRegistry {
public:
    static ClassRegistry& Instance();

    // Raises run-time error 457 when the programmatic id (ignoring case) or the class id is taken.
    void Register(ClassEntry entry);
    // Ignores case; nullptr when unknown.
    const ClassEntry* FindByProgId(std::string_view progId) const;
    const ClassEntry* FindByClsid(const Guid& clsid) const;
    const std::vector<ClassEntry>& Entries() const { return entries_; }

private:
    std::vector<ClassEntry> entries_;
    // Positions in entries_, keyed by the upper-cased programmatic id and by the class id's bytes.
    std::unordered_map<Text, std::size_t> byProgId_;
    std::unordered_map<Text, std::size_t> byClsid_;
};

struct TESL_API ClassRegistration {
    explicit ClassRegistration(ClassEntry entry);
};

// Creates an object by programmatic id, ignoring case. An unknown or non-creatable class
// raises run-time error 429.
Ref<IObject> CreateObject(std::string_view progId);
// Creates an object by class identifier, as the host creates a data source's entry object;
// an unknown or non-creatable class raises run-time error 429.
Ref<IObject> CreateObject(const Guid& clsid);

}  // namespace tesl

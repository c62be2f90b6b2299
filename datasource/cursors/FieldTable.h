#pragma once
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include <tessaline/platform/automation/Variant.h>

namespace tesl {

// A cursor class's field table: for each field name, how the value is taken from what the
// cursor stands on (Current) and which marker rule it follows (MarkerRules.h). Names are
// compared exactly, as the field schema gives them.
template <class Current>
class FieldTable {
public:
    using Value = Variant (*)(const Current&);
    struct Entry {
        std::string_view name;
        Value value;
    };

    FieldTable(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) byName_.emplace(entry.name, entry.value);
    }

    // The field's value; Empty for a name the table lacks, which is then left unwritten.
    Variant ValueOf(std::string_view name, const Current& current) const {
        const auto found = byName_.find(name);
        return found == byName_.end() ? Variant() : found->second(current);
    }

private:
    std::unordered_map<std::string_view, Value> byName_;
};

}  // namespace tesl

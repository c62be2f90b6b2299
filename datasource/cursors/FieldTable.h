#pragma once
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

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

    FieldTable(std::initializer_list<Entry> entries) : entries_(entries) {
        for (std::size_t slot = 0; slot < entries_.size(); ++slot) {
            slotOf_.emplace(entries_[slot].name, static_cast<int>(slot));
        }
    }

    // The name's entry, or -1 for a name the table lacks.
    int Find(std::string_view name) const {
        const auto found = slotOf_.find(name);
        return found == slotOf_.end() ? -1 : found->second;
    }

    // The value of the entry Find gave.
    Variant ValueAt(int slot, const Current& current) const {
        return entries_[static_cast<std::size_t>(slot)].value(current);
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string_view, int> slotOf_;
};

}  // namespace tesl

#pragma once
#include <unordered_map>
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// The feature classes of a survey dataset, by index (from 0, in the order added, no gaps) and
// by name, compared exactly.
class ClassCatalogue {
public:
    // Gives the name the next index.
    void Add(const Text& name);

    Long Count() const { return static_cast<Long>(names_.size()); }
    // The name of the index; empty when no class has it.
    Text NameOf(Long index) const;
    // The index of the name; 0 when no class has it, as for the first class.
    Long IndexOf(const Text& name) const;

private:
    std::vector<Text> names_;
    std::unordered_map<Text, Long> indexes_;
};

}  // namespace tesl

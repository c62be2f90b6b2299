/*
 * Pairs a vector, read by index, with a hash map, read by name.
 */
#include <tessaline/datasource/ClassCatalogue.h>

namespace tesl {

void ClassCatalogue::Add(const Text& name) {
    // Count() is taken before the push, so it is the new index; emplace leaves a repeated name at
    // its first index.
    indexes_.emplace(name, Count());
    names_.push_back(name);
}

Text ClassCatalogue::NameOf(Long index) const {
    return index >= 0 && index < Count() ? names_[static_cast<std::size_t>(index)] : Text{};
}

Long ClassCatalogue::IndexOf(const Text& name) const {
    const auto found = indexes_.find(name);
    return found == indexes_.end() ? 0 : found->second;
}

}  // namespace tesl

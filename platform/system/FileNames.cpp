/*
 * Keeps the names with a cursor: Next moves it on, and IsDirectory and Remove act on the name Next
 * gave last.
 */
#include <tessaline/platform/system/FileNames.h>

namespace tesl {

void FileNames::Add(const Text& name, const Boolean& isDirectory) { entries_.push_back({name, isDirectory}); }

void FileNames::Reset() {
    next_ = 0;
    current_ = kNone;
}

Text FileNames::Next() {
    while (next_ < entries_.size() && entries_[next_].removed) ++next_;
    if (next_ == entries_.size()) {
        current_ = kNone;
        // An empty text marks the end, and IsDirectory then answers false.
        return {};
    }
    current_ = next_++;
    return entries_[current_].name;
}

Boolean FileNames::IsDirectory() { return current_ != kNone && entries_[current_].isDirectory; }

void FileNames::Remove() {
    if (current_ == kNone) return;
    entries_[current_].removed = true;
    // A second Remove without a Next between does nothing.
    current_ = kNone;
}

std::vector<Text> FileNames::Names() const {
    std::vector<Text> names;
    for (const Entry& entry : entries_) {
        if (!entry.removed) names.push_back(entry.name);
    }
    return names;
}

}  // namespace tesl

#pragma once
#include <list>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/KeyCompare.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl TESL_API {

// The scripting dictionary: text keys, compared as the mode chosen at creation says, and
// entries kept in insertion order. Not copyable: the key index points into the entry list.
template <class T>
class TESL_API Dictionary {
public:
    explicit Dictionary(CompareMode mode = vbBinaryCompare) : mode_(mode) {}
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    Dictionary(Dictionary&&) = default;
    Dictionary& operator=(Dictionary&&) = default;

    Long Count() const { return static_cast<Long>(entries_.size()); }

    // Raises run-time error 457 when the key is taken.
    void Add(std::string_view key, T item) {
        Text folded = CompareKey(key, mode_);
        if (positions_.contains(folded)) RaiseRuntimeError(DuplicateKey);
        entries_.push_back({Text(key), std::move(item)});
        positions_.emplace(std::move(folded), std::prev(entries_.end()));
    }

    bool Exists(std::string_view key) const { return positions_.contains(CompareKey(key, mode_)); }

    // Raises run-time error 5 when the key is missing.
    const T& Item(std::string_view key) const { return Find(key)->item; }
    T& Item(std::string_view key) { return Find(key)->item; }

    // Raises run-time error 5 when the key is missing.
    void Remove(std::string_view key) {
        const auto found = positions_.find(CompareKey(key, mode_));
        if (found == positions_.end()) RaiseRuntimeError(InvalidProcedureCall);
        entries_.erase(found->second);
        positions_.erase(found);
    }

    void RemoveAll() {
        positions_.clear();
        entries_.clear();
    }

    // Keys as they were first added, in insertion order.
    std::vector<Text> Keys() const {
        std::vector<Text> keys;
        keys.reserve(entries_.size());
        for (const Entry& entry : entries_) keys.push_back(entry.key);
        return keys;
    }

    std::vector<T> Items() const {
        std::vector<T> items;
        items.reserve(entries_.size());
        for (const Entry& entry : entries_) items.push_back(entry.item);
        return items;
    }

private:
    struct Entry {
        Text key;
        T item;
    };
    using Position = typename std::list<Entry>::iterator;

    Position Find(std::string_view key) const {
        const auto found = positions_.find(CompareKey(key, mode_));
        if (found == positions_.end()) RaiseRuntimeError(InvalidProcedureCall);
        return found->second;
    }

    CompareMode mode_;
    std::list<Entry> entries_;
    std::unordered_map<Text, Position> positions_;
};

}  // namespace tesl

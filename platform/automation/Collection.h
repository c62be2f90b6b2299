#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/KeyCompare.h>
#include <tessaline/platform/automation/RuntimeErrors.h>

namespace tesl TESL_API {

// The automation keyed collection: items in insertion order, counted from 1, each with an
// optional text key compared ignoring case.
template <class T>
class TESL_API Collection {
public:
    Long Count() const { return static_cast<Long>(entries_.size()); }

    void Add(T item) { entries_.push_back({std::move(item), std::nullopt}); }
    // Raises run-time error 457 when the key is taken.
    void Add(T item, std::string_view key) {
        Text folded = CompareKey(key, vbTextCompare);
        if (positions_.contains(folded)) RaiseRuntimeError(DuplicateKey);
        positions_.emplace(folded, entries_.size());
        entries_.push_back({std::move(item), std::move(folded)});
    }

    bool Exists(std::string_view key) const { return positions_.contains(CompareKey(key, vbTextCompare)); }

    // By position: raises run-time error 9 outside 1 to Count().
    const T& Item(Long index) const { return entries_[Offset(index)].item; }
    T& Item(Long index) { return entries_[Offset(index)].item; }
    // By key: raises run-time error 5 when no item has the key.
    const T& Item(std::string_view key) const { return entries_[Find(key)].item; }
    T& Item(std::string_view key) { return entries_[Find(key)].item; }

    void Remove(Long index) { RemoveAt(Offset(index)); }
    void Remove(std::string_view key) { RemoveAt(Find(key)); }

private:
    struct Entry {
        T item;
        std::optional<Text> key;  // folded
    };

    std::size_t Offset(Long index) const {
        if (index < 1 || std::int64_t{index} > static_cast<std::int64_t>(entries_.size())) {
            RaiseRuntimeError(SubscriptOutOfRange);
        }
        return static_cast<std::size_t>(index - 1);
    }

    std::size_t Find(std::string_view key) const {
        const auto found = positions_.find(CompareKey(key, vbTextCompare));
        if (found == positions_.end()) RaiseRuntimeError(InvalidProcedureCall);
        return found->second;
    }

    // Later keyed items move up one place, so their recorded positions follow.
    void RemoveAt(std::size_t offset) {
        if (entries_[offset].key) positions_.erase(*entries_[offset].key);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(offset));
        for (std::size_t i = offset; i < entries_.size(); ++i) {
            if (entries_[i].key) positions_[*entries_[i].key] = i;
        }
    }

    std::vector<Entry> entries_;
    std::unordered_map<Text, std::size_t> positions_;
};

}  // namespace tesl

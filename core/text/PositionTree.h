#pragma once
#include <climits>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <tessaline/platform/automation/Types.h>

namespace tesl {

// Keyed entries kept in sequences, each a balanced tree (a treap) ordered by position; every
// subtree knows its size and its smallest and largest key, so the entries at or below a key,
// or above it, are found without visiting the others, and a sequence is cut or joined in
// logarithmic time. One pool holds the entries of all the sequences made from it, at most
// kMaxEntries; nodes are kept small, since the pool's size is what the tree's speed goes by.
class PositionTree {
public:
    using Index = std::int64_t;
    // A sequence is named by its root; kEmpty is the empty one.
    using Root = std::int32_t;
    static constexpr Root kEmpty = -1;
    static constexpr Index kMaxEntries = INT32_MAX;

    struct Entry {
        Double key;
        Index item;
    };

    // One sequence of the keys, in order, each entry's item its offset; at most kMaxEntries.
    explicit PositionTree(std::span<const Double> keys);

    Root Whole() const { return whole_; }
    Index Size(Root root) const { return root == kEmpty ? 0 : nodes_[root].size; }

    Entry Get(Root root, Index position) const;
    void Set(Root root, Index position, Entry entry);
    void Swap(Root root, Index first, Index second);

    // The first count entries and the rest.
    std::pair<Root, Root> Split(Root root, Index count);
    Root Join(Root left, Root right);

    // Appends to positions, in order, the positions of the entries whose key is <= bound
    // (a NaN key never is, and no key is <= a NaN bound), or of those whose key is not;
    // stops after limit + 1 of them. True when every such entry was found.
    bool FindAtOrBelow(Root root, Double bound, Index limit, std::vector<Index>& positions) const;
    bool FindAbove(Root root, Double bound, Index limit, std::vector<Index>& positions) const;

    // The entries of the sequence in order.
    void Append(Root root, std::vector<Entry>& entries) const;

private:
    struct Node {
        Double key;
        // The smallest key of the subtree that is not NaN; NaN when every key is.
        Double lowest;
        // The largest key of the subtree; NaN when any key is (a NaN is above every key).
        Double highest;
        std::int32_t item;
        std::uint32_t priority;
        std::int32_t size;
        Root left;
        Root right;
    };

    void Update(Root root);
    template <class Holds>
    bool Find(Root root, Index before, const Holds& holds, Index limit, std::vector<Index>& positions) const;

    std::vector<Node> nodes_;
    Root whole_ = kEmpty;
};

}  // namespace tesl

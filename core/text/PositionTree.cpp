/*
 * Keeps sequences of keyed entries as binary trees in one node pool, where an entry's position is
 * worked out from subtree sizes instead of being stored. The constructor builds one tree; Split
 * and Join then relink its nodes in place, so the roots they return replace the ones passed in.
 * Changes to keys or links are followed by Update, because lookups by position and the pruning in
 * Find rely on current sizes and key ranges.
 */
#include <tessaline/core/text/PositionTree.h>

#include <cmath>

namespace tesl {
namespace {

// The smaller of two keys, a NaN counting as no key; the larger, a NaN above every key.
Double Lower(Double a, Double b) { return std::isnan(a) || b < a ? b : a; }
// Both NaN tests are needed, since a comparison with NaN is false and would let an ordinary key
// hide it.
Double Higher(Double a, Double b) {
    if (std::isnan(a)) return a;
    return std::isnan(b) || b > a ? b : a;
}

}  // namespace

PositionTree::PositionTree(std::span<const Double> keys) {
    nodes_.reserve(keys.size());
    // Fixed pseudo-random priorities: the shapes of the trees never depend on the keys.
    std::uint32_t state = 2463534242u;
    // The path from the root along right links, root first, with priorities falling towards the
    // back.
    std::vector<Root> spine;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const Root root = static_cast<Root>(i);
        nodes_.push_back({keys[i], keys[i], keys[i], root, state, 1, kEmpty, kEmpty});
        // The tree of the entries so far keeps the highest priority on top: the new entry,
        // last in order, goes on the right-hand spine and takes below it what it outranks.
        Root below = kEmpty;
        // With priorities 5, 3 and then 4, the 4 pops the 3, takes it as left child and becomes
        // the right child of the 5.
        while (!spine.empty() && nodes_[spine.back()].priority < state) {
            below = spine.back();
            spine.pop_back();
        }
        nodes_[root].left = below;
        if (!spine.empty()) nodes_[spine.back()].right = root;
        spine.push_back(root);
    }
    // Every node's size and keys, its subtrees' first.
    std::vector<std::pair<Root, bool>> stack;
    // An explicit stack, so the walk needs no recursion: a node is pushed again before its
    // children and updated when it comes up the second time.
    if (!spine.empty()) stack.push_back({spine.front(), false});
    while (!stack.empty()) {
        auto [root, childrenDone] = stack.back();
        stack.pop_back();
        if (childrenDone) {
            Update(root);
            continue;
        }
        stack.push_back({root, true});
        if (nodes_[root].left != kEmpty) stack.push_back({nodes_[root].left, false});
        if (nodes_[root].right != kEmpty) stack.push_back({nodes_[root].right, false});
    }
    whole_ = spine.empty() ? kEmpty : spine.front();
}

// Reads only the direct children, so these must be up to date first.
void PositionTree::Update(Root root) {
    Node& node = nodes_[root];
    node.size = 1;
    node.lowest = node.key;
    node.highest = node.key;
    for (const Root child : {node.left, node.right}) {
        if (child == kEmpty) continue;
        const Node& below = nodes_[child];
        node.size += below.size;
        node.lowest = Lower(node.lowest, below.lowest);
        node.highest = Higher(node.highest, below.highest);
    }
}

// The position must lie from 0 to Size(root) - 1; beyond that the walk would reach kEmpty and
// index the pool with it.
PositionTree::Entry PositionTree::Get(Root root, Index position) const {
    for (;;) {
        const Node& node = nodes_[root];
        const Index leftSize = Size(node.left);
        if (position == leftSize) return {node.key, node.item};
        if (position < leftSize) {
            root = node.left;
        } else {
            // Skips the left subtree and this node: with 3 entries on the left, position 5 becomes
            // position 1 on the right.
            position -= leftSize + 1;
            root = node.right;
        }
    }
}

// Recursive so that Update runs on the way back up, refreshing the key range of every node on the
// path. The item must fit in 32 bits.
void PositionTree::Set(Root root, Index position, Entry entry) {
    Node& node = nodes_[root];
    const Index leftSize = Size(node.left);
    if (position == leftSize) {
        node.key = entry.key;
        node.item = static_cast<std::int32_t>(entry.item);
    } else if (position < leftSize) {
        Set(node.left, position, entry);
    } else {
        Set(node.right, position - leftSize - 1, entry);
    }
    Update(root);
}

// Exchanges the contents and leaves the nodes linked as they are, so the root stays valid.
void PositionTree::Swap(Root root, Index first, Index second) {
    if (first == second) return;
    const Entry entry = Get(root, first);
    Set(root, first, Get(root, second));
    Set(root, second, entry);
}

// A count of 0 or less puts everything in the second part, one of Size(root) or more everything in
// the first.
std::pair<PositionTree::Root, PositionTree::Root> PositionTree::Split(Root root, Index count) {
    if (root == kEmpty) return {kEmpty, kEmpty};
    Node& node = nodes_[root];
    const Index leftSize = Size(node.left);
    if (count <= leftSize) {
        const auto [first, rest] = Split(node.left, count);
        nodes_[root].left = rest;
        Update(root);
        return {first, root};
    }
    // The root and its left subtree belong to the first part: with 3 entries on the left and a
    // count of 5, one more comes from the right.
    const auto [first, rest] = Split(node.right, count - leftSize - 1);
    nodes_[root].right = first;
    Update(root);
    return {root, rest};
}

// Entries of left come before those of right. The root with the higher priority stays on top,
// which keeps the heap order that balances the tree. The two must not share nodes.
PositionTree::Root PositionTree::Join(Root left, Root right) {
    if (left == kEmpty) return right;
    if (right == kEmpty) return left;
    if (nodes_[left].priority > nodes_[right].priority) {
        const Root joined = Join(nodes_[left].right, right);
        nodes_[left].right = joined;
        Update(left);
        return left;
    }
    const Root joined = Join(left, nodes_[right].left);
    nodes_[right].left = joined;
    Update(right);
    return right;
}

// Walks in order, skipping subtrees where Any rules out a match; before is the number of entries
// ahead of this subtree. False means the limit was passed, and it ends the whole walk.
template <class Holds>
bool PositionTree::Find(Root root, Index before, const Holds& holds, Index limit, std::vector<Index>& positions) const {
    if (root == kEmpty) return true;
    const Node& node = nodes_[root];
    if (!holds.Any(node)) return true;
    if (!Find(node.left, before, holds, limit, positions)) return false;
    const Index position = before + Size(node.left);
    if (holds.One(node.key)) {
        positions.push_back(position);
        if (static_cast<Index>(positions.size()) > limit) return false;
    }
    return Find(node.right, position + 1, holds, limit, positions);
}

bool PositionTree::FindAtOrBelow(Root root, Double bound, Index limit, std::vector<Index>& positions) const {
    struct AtOrBelow {
        Double bound;
        bool Any(const Node& node) const { return node.lowest <= bound; }
        bool One(Double key) const { return key <= bound; }
    };
    // Find measures the whole vector against limit, so positions left from an earlier search would
    // count too.
    positions.clear();
    return Find(root, 0, AtOrBelow{bound}, limit, positions);
}

bool PositionTree::FindAbove(Root root, Double bound, Index limit, std::vector<Index>& positions) const {
    struct Above {
        Double bound;
        bool Any(const Node& node) const {
            // A NaN on either side makes One accept keys that a plain comparison would prune here.
            return std::isnan(node.highest) || std::isnan(bound) || node.highest > bound;
        }
        // Negated rather than key > bound, so that a NaN key matches.
        bool One(Double key) const { return !(key <= bound); }
    };
    positions.clear();
    return Find(root, 0, Above{bound}, limit, positions);
}

void PositionTree::Append(Root root, std::vector<Entry>& entries) const {
    if (root == kEmpty) return;
    Append(nodes_[root].left, entries);
    entries.push_back({nodes_[root].key, nodes_[root].item});
    Append(nodes_[root].right, entries);
}

}  // namespace tesl

/*
 * Keeps a keyed tree in three structures that must agree: the sibling lists give display order,
 * order_ gives the index, and byKey_ finds a node by key. Attach enters a node in all three, and
 * Detach takes a node and its whole subtree out of them. Each node's owner_ records its
 * membership, which is what Holds tests.
 */
#include <tessaline/platform/controls/TreeNodes.h>

#include <cstdint>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/controls/ControlErrors.h>

namespace tesl {
namespace {

constexpr const char* kTreeViewControl = "TreeView";

}  // namespace

// Nodes can outlive the collection through references held elsewhere, so Clear must reset their
// owner_ before this object goes away.
TreeNodes::~TreeNodes() { Clear(); }

Ref<TreeNode> TreeNodes::Add(const Text& key, const Text& text) { return Attach(roots_, nullptr, key, text); }

Ref<TreeNode> TreeNodes::Add(const Ref<TreeNode>& relative, TreeRelationship relationship, const Text& key,
                             const Text& text) {
    if (!relative || !Holds(*relative)) RaiseControlError(ElementNotFound, kTreeViewControl);
    if (relationship != tvwChild) RaiseRuntimeError(InvalidProcedureCall);
    return Attach(relative->children_, relative, key, text);
}

Ref<TreeNode> TreeNodes::Item(const Text& key) const {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) RaiseControlError(ElementNotFound, kTreeViewControl);
    return found->second;
}

Ref<TreeNode> TreeNodes::Item(Long index) const {
    if (index < 1 || std::int64_t{index} > static_cast<std::int64_t>(order_.size())) {
        RaiseControlError(ElementNotFound, kTreeViewControl);
    }
    // Index 1 reads order_[0]; the range check above has already excluded 0 and negative values.
    return order_[static_cast<std::size_t>(index - 1)];
}

// Item answers a reference of its own, which keeps the node alive while Detach erases it from the
// lists.
void TreeNodes::Remove(const Text& key) { Detach(Item(key)); }

void TreeNodes::Clear() {
    // This must come before order_ is emptied, because order_ is the flat list that reaches nodes
    // at every depth.
    for (const Ref<TreeNode>& node : order_) node->owner_ = nullptr;
    roots_.clear();
    order_.clear();
    byKey_.clear();
}

Ref<TreeNode> TreeNodes::Attach(std::vector<Ref<TreeNode>>& siblings, const Ref<TreeNode>& parent, const Text& key,
                                const Text& text) {
    // Tested before anything is changed, so a duplicate key leaves the tree as it was.
    if (byKey_.contains(key)) RaiseControlError(KeyNotUnique, kTreeViewControl);
    Ref<TreeNode> node = MakeRef<TreeNode>(key, text);
    // The link up is weak because the parent already holds its children strongly; two strong links
    // would keep both alive for good.
    node->parent_ = parent.weak();
    node->owner_ = this;
    siblings.push_back(node);
    order_.push_back(node);
    byKey_.emplace(key, node);
    return node;
}

void TreeNodes::Detach(const Ref<TreeNode>& node) {
    // The parent is read first, since it decides which sibling list holds the node and the link is
    // reset below.
    const Ref<TreeNode> parent = node->Parent();
    std::vector<Ref<TreeNode>>& siblings = parent ? parent->children_ : roots_;
    std::erase_if(siblings, [&](const Ref<TreeNode>& sibling) { return sibling.Is(node); });
    node->parent_.reset();
    Forget(*node);
    // Forget has just nulled owner_ throughout the subtree, so one pass drops all of it and keeps
    // the rest in order. With a, its child b, then c, removing a moves c from index 3 to 1.
    std::erase_if(order_, [](const Ref<TreeNode>& held) { return held->owner_ == nullptr; });
}

// Takes the node and everything below it out of the key index.
void TreeNodes::Forget(TreeNode& node) {
    node.owner_ = nullptr;
    byKey_.erase(node.key_);
    for (const Ref<TreeNode>& child : node.children_) Forget(*child);
}

}  // namespace tesl

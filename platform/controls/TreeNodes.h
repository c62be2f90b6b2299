#pragma once
#include <unordered_map>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/controls/TreeNode.h>

namespace tesl TESL_API {

// Where Add puts a node, relative to the node it is given.
enum TreeRelationship : Long {
    tvwChild = 4,  // after the relative's last child
};

// The node collection of a tree view. Every node has a key, unique in the collection and
// compared exactly. Indexes count from 1 in the order the nodes were added; removing nodes
// closes the gap. A missing key or index raises ElementNotFound, a taken key KeyNotUnique.
class TESL_API TreeNodes final {
public:
    TreeNodes() = default;
    TreeNodes(const TreeNodes&) = delete;
    TreeNodes& operator=(const TreeNodes&) = delete;
    ~TreeNodes();

    Long Count() const { return static_cast<Long>(order_.size()); }

    // A top-level node after the last one.
    Ref<TreeNode> Add(const Text& key, const Text& text);
    // A node placed relative to a node of this collection.
    Ref<TreeNode> Add(const Ref<TreeNode>& relative, TreeRelationship relationship, const Text& key, const Text& text);

    Ref<TreeNode> Item(const Text& key) const;
    Ref<TreeNode> Item(Long index) const;

    // Removes the node and every node below it.
    void Remove(const Text& key);
    void Clear();

    // The top-level nodes in display order.
    const std::vector<Ref<TreeNode>>& RootNodes() const { return roots_; }
    // Whether the node is in this collection now.
    Boolean Holds(const TreeNode& node) const { return node.owner_ == this; }

private:
    Ref<TreeNode> Attach(std::vector<Ref<TreeNode>>& siblings, const Ref<TreeNode>& parent, const Text& key,
                         const Text& text);
    void Detach(const Ref<TreeNode>& node);
    void Forget(TreeNode& node);

    std::vector<Ref<TreeNode>> roots_;
    std::vector<Ref<TreeNode>> order_;
    std::unordered_map<Text, Ref<TreeNode>> byKey_;
};

}  // namespace tesl

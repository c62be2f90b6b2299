#pragma once
#include <memory>
#include <vector>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/automation/IObject.h>
#include <tessaline/platform/automation/Ref.h>
#include <tessaline/platform/automation/Types.h>

namespace tesl TESL_API {

class TreeNodes;

// One node of a tree view: its key, its text, its place in the tree and whether it shows its
// children. A node taken out of its tree keeps its key and text but no longer has a parent.
class TESL_API TreeNode final : public IObject {
public:
    TreeNode(tesl::Text key, tesl::Text text);

    const tesl::Text& Key() const { return key_; }
    const tesl::Text& Text() const { return text_; }
    Boolean Expanded() const { return expanded_; }
    void put_Expanded(Boolean value) { expanded_ = value; }

    // The node one level up; no object for a top-level node.
    Ref<TreeNode> Parent() const { return Ref<TreeNode>(parent_.lock()); }
    // The children in display order.
    const std::vector<Ref<TreeNode>>& ChildNodes() const { return children_; }

private:
    friend class TreeNodes;

    tesl::Text key_;
    tesl::Text text_;
    Boolean expanded_ = false;
    std::weak_ptr<TreeNode> parent_;
    std::vector<Ref<TreeNode>> children_;
    // The collection that holds the node; null once the node is removed.
    const TreeNodes* owner_ = nullptr;
};

}  // namespace tesl

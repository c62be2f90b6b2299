#pragma once
#include <functional>
#include <utility>

#include <tessaline/platform/automation/Export.h>
#include <tessaline/platform/controls/ControlBounds.h>
#include <tessaline/platform/controls/TreeNodes.h>

namespace tesl TESL_API {

// A tree of keyed nodes with one selected node. Nothing is drawn: the user's actions are
// the members that a test calls in their place (selecting a node, DoubleClick).
class TESL_API TreeView final : public ControlBounds {
public:
    TreeView(Double left, Double top, Double width, Double height);

    TreeNodes& Nodes() { return nodes_; }
    const TreeNodes& Nodes() const { return nodes_; }

    // The selected node; no object when none is selected or the selected one was removed.
    Ref<TreeNode> SelectedItem() const;
    // Raises ElementNotFound for a node that is not in this tree.
    void put_SelectedItem(const Ref<TreeNode>& node);

    // Nothing is drawn, so there is nothing to repaint.
    void Refresh() {}

    void OnDblClick(std::function<void()> handler) { onDblClick_ = std::move(handler); }
    // The user double-clicks the tree: the DblClick event fires with the selection as it is.
    void DoubleClick();

private:
    TreeNodes nodes_;
    Ref<TreeNode> selected_;
    std::function<void()> onDblClick_;
};

}  // namespace tesl

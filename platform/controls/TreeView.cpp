/*
 * Guards the selection of a tree view: a node must belong to the tree when it is selected, and
 * membership is tested again on reading.
 */
#include <tessaline/platform/controls/TreeView.h>

#include <tessaline/platform/controls/ControlErrors.h>

namespace tesl {

TreeView::TreeView(Double left, Double top, Double width, Double height) : ControlBounds(left, top, width, height) {}

Ref<TreeNode> TreeView::SelectedItem() const {
    // Removing a node does not touch selected_, so the stale reference is filtered out here.
    if (selected_ && nodes_.Holds(*selected_)) return selected_;
    return nullptr;
}

void TreeView::put_SelectedItem(const Ref<TreeNode>& node) {
    if (!node || !nodes_.Holds(*node)) RaiseControlError(ElementNotFound, "TreeView");
    selected_ = node;
}

void TreeView::DoubleClick() {
    if (onDblClick_) onDblClick_();
}

}  // namespace tesl

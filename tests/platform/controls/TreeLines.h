#pragma once
#include <vector>

#include <tessaline/platform/controls/TreeView.h>

namespace tesl {

// A two-level tree as the user sees it: each top-level node's text, then its children's
// texts indented by two blanks.
inline std::vector<Text> TreeLines(const TreeView& tree) {
    std::vector<Text> lines;
    for (const Ref<TreeNode>& top : tree.Nodes().RootNodes()) {
        lines.push_back(top->Text());
        for (const Ref<TreeNode>& child : top->ChildNodes()) lines.push_back("  " + child->Text());
    }
    return lines;
}

}  // namespace tesl

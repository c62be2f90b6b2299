/*
 * Builds a tree node that has no parent, children or owner until a TreeNodes collection attaches
 * it.
 */
#include <tessaline/platform/controls/TreeNode.h>

#include <utility>

namespace tesl {

TreeNode::TreeNode(tesl::Text key, tesl::Text text) : key_(std::move(key)), text_(std::move(text)) {}

}  // namespace tesl

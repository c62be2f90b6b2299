/*
 * Checks a tree control and its node collection on a small tree that is rebuilt before each test:
 * sibling order, lookup by key and by index, errors for bad arguments, removal of branches, the
 * selection and the double-click event. The fixture works through a reference to the control's own
 * collection, so a node removed there can also take the control's selection with it. Raised errors
 * are turned into plain values, which lets one table compare numbers and descriptions.
 */
#include <tessaline/platform/controls/TreeView.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include <tessaline/platform/controls/ControlErrors.h>

namespace tesl {
namespace {

// The error a call raises: its number and description; 0 and empty when it raises none.
template <class Call>
std::pair<Long, Text> ErrorOf(Call&& call) {
    // Only a ComError becomes a value. An exception of another type passes through and fails the
    // test that made the call.
    try {
        call();
    } catch (const ComError& error) {
        return {error.Number(), error.Description()};
    }
    return {0, ""};
}

std::vector<Text> KeysOf(const std::vector<Ref<TreeNode>>& nodes) {
    std::vector<Text> keys;
    for (const Ref<TreeNode>& node : nodes) keys.push_back(node->Key());
    return keys;
}

// Three top-level nodes, the first with two children added around the second.
class TreeViewTest : public ::testing::Test {
protected:
    // a2 is added after b, so the order of addition (a, a1, b, a2, c) differs from the order on
    // screen (a, a1, a2, b, c). The index tests depend on that difference.
    void SetUp() override {
        a = nodes.Add("a", "A");
        a1 = nodes.Add(a, tvwChild, "a1", "A one");
        b = nodes.Add("b", "B");
        a2 = nodes.Add(a, tvwChild, "a2", "A two");
        c = nodes.Add("c", "C");
    }

    // Declared before the reference to its nodes, because members are initialised in the order of
    // their declaration.
    TreeView tree{120, 840, 8895, 4815};
    TreeNodes& nodes = tree.Nodes();
    Ref<TreeNode> a, a1, a2, b, c;
};

TEST_F(TreeViewTest, NodesGoAfterTheirLastSibling) {
    EXPECT_EQ(KeysOf(nodes.RootNodes()), (std::vector<Text>{"a", "b", "c"}));
    EXPECT_EQ(KeysOf(a->ChildNodes()), (std::vector<Text>{"a1", "a2"}));
    EXPECT_TRUE(a2->Parent().Is(a));
    EXPECT_TRUE(a->Parent().IsNothing());
    // The grandchild hangs under a1, and the list of a stays at two keys: ChildNodes gives direct
    // children only.
    EXPECT_EQ(nodes.Add(a1, tvwChild, "a11", "A one one")->Parent()->Key(), "a1");
    EXPECT_EQ(KeysOf(a->ChildNodes()), (std::vector<Text>{"a1", "a2"}));
}

TEST_F(TreeViewTest, ItemsByKeyAndByIndexInOrderOfAddition) {
    EXPECT_EQ(nodes.Count(), 5);
    EXPECT_TRUE(nodes.Item("a2").Is(a2));
    // Indexes start at 1 and follow addition, so 3 is b. Counted down the screen, the third node
    // would be a2.
    EXPECT_TRUE(nodes.Item(Long{3}).Is(b));
    EXPECT_TRUE(nodes.Item(Long{5}).Is(c));
}

TEST_F(TreeViewTest, KeysAreComparedExactly) {
    // Case and a trailing blank both count in a key, which is why "A" can be added beside "a"
    // below.
    EXPECT_EQ(ErrorOf([&] { nodes.Item("A"); }).first, ElementNotFound);
    EXPECT_EQ(ErrorOf([&] { nodes.Item("a "); }).first, ElementNotFound);
    EXPECT_EQ(nodes.Add("A", "capital")->Key(), "A");
}

TEST_F(TreeViewTest, MissingAndTakenKeysRaiseTheControlErrors) {
    // A second collection supplies a node that is real but not held by the tree under test.
    TreeNodes other;
    const Ref<TreeNode> foreign = other.Add("f", "F");
    struct Case {
        const char* what;
        std::function<void()> call;
        Long number;
        const char* description;
    };
    // The cases share one tree, so each failing call has to leave it as it found it for the next
    // one.
    const Case cases[] = {
        {"missing key", [&] { nodes.Item("zz"); }, ElementNotFound, "Element not found"},
        {"index 0", [&] { nodes.Item(Long{0}); }, ElementNotFound, "Element not found"},
        {"index past the end", [&] { nodes.Item(Long{6}); }, ElementNotFound, "Element not found"},
        {"remove missing key", [&] { nodes.Remove("zz"); }, ElementNotFound, "Element not found"},
        {"relative of another tree", [&] { nodes.Add(foreign, tvwChild, "n", "N"); }, ElementNotFound,
         "Element not found"},
        {"no relative", [&] { nodes.Add(Ref<TreeNode>(), tvwChild, "n", "N"); }, ElementNotFound,
         "Element not found"},
        {"select a node of another tree", [&] { tree.put_SelectedItem(foreign); }, ElementNotFound,
         "Element not found"},
        {"unknown relationship", [&] { nodes.Add(a, static_cast<TreeRelationship>(1), "n", "N"); }, 5,
         "Invalid procedure call or argument"},
        {"taken top-level key", [&] { nodes.Add("a2", "again"); }, KeyNotUnique, "Key is not unique in collection"},
        {"taken child key", [&] { nodes.Add(b, tvwChild, "a", "again"); }, KeyNotUnique,
         "Key is not unique in collection"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(ErrorOf(test.call), std::make_pair(test.number, Text(test.description)));
    }
    // Still the five nodes of the fixture, and none under b: an Add that raises leaves nothing
    // half inserted.
    EXPECT_EQ(nodes.Count(), 5);
    EXPECT_TRUE(b->ChildNodes().empty());
}

TEST_F(TreeViewTest, RemovingANodeRemovesItsSubtreeAndClosesTheIndexGap) {
    // With this node two levels below a there are six. Removing a takes a, a1, a2 and deep, which
    // leaves two.
    const Ref<TreeNode> deep = nodes.Add(a1, tvwChild, "deep", "Deep");
    nodes.Remove("a");

    EXPECT_EQ(nodes.Count(), 2);
    EXPECT_EQ(KeysOf(nodes.RootNodes()), (std::vector<Text>{"b", "c"}));
    // b moves from index 3 to index 1 once the nodes added before it are gone.
    EXPECT_TRUE(nodes.Item(Long{1}).Is(b));
    for (const char* key : {"a", "a1", "a2", "deep"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ErrorOf([&] { nodes.Item(key); }).first, ElementNotFound);
    }
    EXPECT_FALSE(nodes.Holds(*deep));
    EXPECT_TRUE(a->Parent().IsNothing());
    // Its keys are free again, and a node of the removed branch is no relative any more.
    EXPECT_EQ(ErrorOf([&] { nodes.Add(a1, tvwChild, "n", "N"); }).first, ElementNotFound);
    EXPECT_EQ(nodes.Add("a1", "new")->Text(), "new");
}

TEST_F(TreeViewTest, ClearEmptiesTheTree) {
    nodes.Clear();
    EXPECT_EQ(nodes.Count(), 0);
    EXPECT_TRUE(nodes.RootNodes().empty());
    // This Add would raise KeyNotUnique if the cleared nodes still held their keys.
    EXPECT_EQ(nodes.Add("a", "again")->Key(), "a");
}

TEST_F(TreeViewTest, SelectionIsDroppedWithItsNode) {
    EXPECT_TRUE(tree.SelectedItem().IsNothing());
    tree.put_SelectedItem(a2);
    EXPECT_TRUE(tree.SelectedItem().Is(a2));
    // The selected a2 goes as a child of the removed node, not by its own key.
    nodes.Remove("a");
    EXPECT_TRUE(tree.SelectedItem().IsNothing());
}

TEST_F(TreeViewTest, DoubleClickFiresTheEventWithTheSelection) {
    tree.DoubleClick();  // no handler yet: nothing happens
    std::vector<Text> seen;
    // The handler reads the selection when it fires. The first click after this therefore records
    // "(none)" and the second "B", and the click made before the handler was set adds no third
    // entry.
    tree.OnDblClick([&] {
        const Ref<TreeNode> selected = tree.SelectedItem();
        seen.push_back(selected ? selected->Text() : "(none)");
    });
    tree.DoubleClick();
    tree.put_SelectedItem(b);
    tree.DoubleClick();
    EXPECT_EQ(seen, (std::vector<Text>{"(none)", "B"}));
}

}  // namespace
}  // namespace tesl

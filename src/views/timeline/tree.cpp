// Walking a tree that is given as a list of nodes with parent ids.
#include "views/timeline/tree.h"

#include <unordered_map>

namespace velto {
namespace {

// Chains of positions, which end in 0.
struct ChildLists {
    std::unordered_map<int32_t, int32_t> firstChild;  // by the parent's id
    DynArray<int32_t> nextSibling;
};

ChildLists ListChildren(const DynArray<TreeNode>& nodes) {
    ChildLists lists;
    ArraySetCount(lists.nextSibling, nodes.count);
    for (int32_t index = nodes.count - 1; index >= 0; --index) {
        lists.nextSibling[index] = std::exchange(lists.firstChild[nodes[index].parentId], index + 1);
    }
    return lists;
}

}  // namespace

DynArray<TreeRow> TreeListRows(DynArray<TreeNode>& nodes) {
    ChildLists lists = ListChildren(nodes);
    for (TreeNode& node : nodes) node.hasChildren = node.id != 0 && lists.firstChild.contains(node.id);

    // Each list is handed out once, so the walk ends whatever the ids are.
    const auto takeChildren = [&](int32_t parentId) { return std::exchange(lists.firstChild[parentId], 0); };
    DynArray<TreeRow> rows;
    DynArray<int32_t> nextOnLevel{takeChildren(0)};
    while (!nextOnLevel.empty()) {
        const int32_t depth = nextOnLevel.count;
        const int32_t index = nextOnLevel[depth - 1] - 1;
        if (index < 0) {
            ArrayRemoveAt(nextOnLevel, depth);
            continue;
        }
        nextOnLevel[depth - 1] = lists.nextSibling[index];
        const TreeNode& node = nodes[index];
        if (!node.shown) continue;
        ArrayAppend(rows, {index, depth});
        if (node.expanded && node.hasChildren) ArrayAppend(nextOnLevel, takeChildren(node.id));
    }
    return rows;
}

}  // namespace velto

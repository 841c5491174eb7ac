// The order in which a tree of tasks or users fills its rows.
#pragma once

#include "core/array.h"

namespace velto {

struct TreeNode {
    int32_t id = 0;
    int32_t parentId = 0;  // 0 at the top level
    bool shown = true;     // else it hides its descendants too
    bool expanded = true;
    bool hasChildren = false;  // set by TreeListRows: some node names it as its parent
};

struct TreeRow {
    int32_t node = 0;   // an index
    int32_t depth = 0;  // 1 at the top level
};

// Depth first, siblings in list order. Orphans and nodes that are their own ancestors get no row.
DynArray<TreeRow> TreeListRows(DynArray<TreeNode>& nodes);

}  // namespace velto

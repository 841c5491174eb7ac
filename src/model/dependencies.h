// Ordering things of which some must come before others.
#pragma once

#include <span>

#include "core/array.h"

namespace velto {

// Between two nodes, which are numbered from 0.
struct Dependency {
    int32_t before = 0;
    int32_t after = 0;
    bool closesCycle = false;
};

// Marks each dependency that would close a cycle with the unmarked ones listed before it, and returns all the
// nodes in an order that keeps the unmarked ones. Takes linear time when there is no cycle.
DynArray<int32_t> DependenciesOrderNodes(int32_t nodeCount, std::span<Dependency> dependencies);

}  // namespace velto

// A topological sort that leaves out what would close a cycle.
#include "model/dependencies.h"

namespace velto {
namespace {

// For each node, the nodes that one step leads to.
using Neighbours = DynArray<DynArray<int32_t>>;

template <class T>
DynArray<T> OnePerNode(int32_t nodeCount) {
    DynArray<T> values;
    ArrayAlloc(values, nodeCount);
    return values;
}

// Lacks the nodes that lie on a cycle or after one.
DynArray<int32_t> SortNodes(int32_t nodeCount, std::span<const Dependency> dependencies) {
    auto followers = OnePerNode<DynArray<int32_t>>(nodeCount);
    auto waitingFor = OnePerNode<int32_t>(nodeCount);
    for (const Dependency& dependency : dependencies) {
        if (dependency.closesCycle) continue;
        ArrayAppend(followers[dependency.before], dependency.after);
        ++waitingFor[dependency.after];
    }
    DynArray<int32_t> order;
    for (int32_t node = 0; node < nodeCount; ++node) {
        if (waitingFor[node] == 0) ArrayAppend(order, node);
    }
    for (int32_t done = 0; done < order.count; ++done) {
        for (const int32_t follower : followers[order[done]]) {
            if (--waitingFor[follower] == 0) ArrayAppend(order, follower);
        }
    }
    return order;
}

// A search along the dependencies that have been accepted, in one direction.
struct Walk {
    Neighbours neighbours;
    DynArray<int32_t> reachedIn;  // for each node, the last round that reached it
    DynArray<int32_t> open{};
    int32_t round = 0;

    explicit Walk(int32_t nodeCount)
        : neighbours(OnePerNode<DynArray<int32_t>>(nodeCount)), reachedIn(OnePerNode<int32_t>(nodeCount)) {}
};

void Reach(Walk& walk, int32_t node) {
    if (std::exchange(walk.reachedIn[node], walk.round) != walk.round) ArrayAppend(walk.open, node);
}

void Restart(Walk& walk, int32_t node) {
    ++walk.round;
    ArrayClear(walk.open);
    Reach(walk, node);
}

// Goes on from one open node; true when the other walk has been there.
bool StepMeets(Walk& walk, const Walk& other) {
    const int32_t node = walk.open[walk.open.count - 1];
    ArraySetCount(walk.open, walk.open.count - 1);
    for (const int32_t next : walk.neighbours[node]) Reach(walk, next);
    return other.reachedIn[node] == other.round;
}

// Searching from both ends in turn costs no more than the smaller side, in whichever order a chain was linked.
bool PathExists(Walk& forward, int32_t from, Walk& backward, int32_t to) {
    Restart(forward, from);
    Restart(backward, to);
    while (!forward.open.empty() && !backward.open.empty()) {
        if (StepMeets(forward, backward) || StepMeets(backward, forward)) return true;
    }
    return false;
}

void MarkCycles(int32_t nodeCount, std::span<Dependency> dependencies, std::span<const int32_t> clearOfCycles) {
    auto isClear = OnePerNode<bool>(nodeCount);
    for (const int32_t node : clearOfCycles) isClear[node] = true;
    Walk forward(nodeCount), backward(nodeCount);
    for (Dependency& dependency : dependencies) {
        if (isClear[dependency.before]) continue;
        dependency.closesCycle = PathExists(forward, dependency.after, backward, dependency.before);
        if (dependency.closesCycle) continue;
        ArrayAppend(forward.neighbours[dependency.before], dependency.after);
        ArrayAppend(backward.neighbours[dependency.after], dependency.before);
    }
}

}  // namespace

DynArray<int32_t> DependenciesOrderNodes(int32_t nodeCount, std::span<Dependency> dependencies) {
    DynArray<int32_t> order = SortNodes(nodeCount, dependencies);
    if (order.count == nodeCount) return order;
    MarkCycles(nodeCount, dependencies, order);
    return SortNodes(nodeCount, dependencies);
}

}  // namespace velto

// The tasks that scheduling has to look at, in an order in which one visit settles each.
// A plan points into the area's lists, so it must not be kept across a call of the host.
#pragma once

#include <unordered_set>

#include "model/links.h"

namespace velto {

struct PlanTask {
    Appointment* appt = nullptr;
    DynArray<int32_t> children{};          // of a summary, those that count: indexes of tasks, in list order
    DynArray<const TaskLink*> incoming{};  // the links that may push it
};

struct TaskPlan {
    DynArray<PlanTask> tasks;
    DynArray<int32_t> order;  // indexes of tasks, each after its children and its predecessors
    // Those that would close a cycle with the summaries and the links added before them.
    std::unordered_set<const TaskLink*> linksLeftOut;
};

TaskPlan TaskPlanBuild(const CalendarArea& area);

}  // namespace velto

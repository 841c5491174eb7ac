// Building the plan from the task tree and the links.
#include "model/task_plan.h"

#include "model/area.h"
#include "model/dependencies.h"

namespace velto {
namespace {

struct PlanBuilder {
    const CalendarArea& area;
    std::unordered_map<ApptId, DynArray<Appointment*>> childrenOf{};
    std::unordered_map<ApptId, int32_t> indexes{};
    TaskPlan plan{};
    DynArray<Dependency> dependencies{};  // of the summaries, then one for each of the links
    DynArray<const TaskLink*> links{};
};

// Enters the task when it is new to the plan.
int32_t TaskIndex(PlanBuilder& builder, Appointment& appt) {
    const auto [entry, isNew] = builder.indexes.try_emplace(appt.id, builder.plan.tasks.count);
    if (isNew) ArrayAppend(builder.plan.tasks, {&appt});
    return entry->second;
}

// The flag dates from the last time that the Gantt chart was drawn, which may be before the tasks were loaded.
bool IsSummary(const PlanBuilder& builder, const Appointment& appt) {
    return builder.area.view.kind == ViewKind::Gantt ? builder.childrenOf.contains(appt.id) : appt.hasChildren;
}

void CollectChildren(PlanBuilder& builder) {
    for (Appointment* appt : builder.area.appointments.all()) {
        if (appt->parentId != ApptId::None) ArrayAppend(builder.childrenOf[appt->parentId], appt);
    }
}

void AddChildren(PlanBuilder& builder, int32_t summary) {
    const Appointment& appt = *builder.plan.tasks[summary].appt;
    const auto children = builder.childrenOf.find(appt.id);
    if (children == builder.childrenOf.end() || !IsSummary(builder, appt)) return;
    for (Appointment* child : children->second) {
        if (child->excludedFromScheduling) continue;
        const int32_t index = TaskIndex(builder, *child);
        ArrayAppend(builder.plan.tasks[summary].children, index);
        ArrayAppend(builder.dependencies, {index, summary});
    }
}

// Goes down from the top level, and so never meets a task that is its own ancestor.
void AddSummaries(PlanBuilder& builder) {
    for (Appointment* appt : builder.area.appointments.all()) {
        const bool topLevel = appt->parentId == ApptId::None;
        if (topLevel && !appt->excludedFromScheduling && IsSummary(builder, *appt)) TaskIndex(builder, *appt);
    }
    for (int32_t index = 0; index < builder.plan.tasks.count; ++index) AddChildren(builder, index);
}

// A summary follows its children, so no link pushes it.
void AddLinks(PlanBuilder& builder) {
    for (const TaskLink& link : builder.area.links) {
        Appointment* from = ApptFindById(builder.area, link.from);
        Appointment* to = ApptFindById(builder.area, link.to);
        if (!from || !to || from->excludedFromScheduling || to->excludedFromScheduling) continue;
        if (IsSummary(builder, *to)) continue;
        ArrayAppend(builder.dependencies, {TaskIndex(builder, *from), TaskIndex(builder, *to)});
        ArrayAppend(builder.links, &link);
    }
}

void HandOutLinks(PlanBuilder& builder) {
    const Dependency* dependency = builder.dependencies.end() - builder.links.count;
    for (const TaskLink* link : builder.links) {
        if (dependency->closesCycle) {
            builder.plan.linksLeftOut.insert(link);
        } else {
            ArrayAppend(builder.plan.tasks[dependency->after].incoming, link);
        }
        ++dependency;
    }
}

}  // namespace

TaskPlan TaskPlanBuild(const CalendarArea& area) {
    PlanBuilder builder{area};
    CollectChildren(builder);
    AddSummaries(builder);
    AddLinks(builder);
    builder.plan.order = DependenciesOrderNodes(builder.plan.tasks.count, builder.dependencies);
    HandOutLinks(builder);
    return std::move(builder.plan);
}

}  // namespace velto

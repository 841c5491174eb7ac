// Moving tasks until their links hold, and how far the links let a task be dragged.
#include "model/scheduling.h"

#include "core/numbers.h"
#include "model/area.h"
#include "model/link_rules.h"
#include "model/restart_order.h"

namespace velto {
namespace {

// A milestone ends where it starts.
DateTimeSpan ScheduledSpan(const Appointment& task) {
    const DateTime start{task.span.startDate, task.span.startSeconds};
    return task.milestone ? SpanMake(start, start) : task.span;
}

// ---- Links ----

Timestamp LinkMomentOf(LinkType type, const Appointment& predecessor) {
    const DateTimeSpan& span = predecessor.span;
    return LinkMoment(type, span.start, ScheduledEnd(span.start, span.end, predecessor.milestone));
}

// The shift is worked out from where the predecessor stands now, so the predecessor must have
// settled before this runs. The task that the link comes from must exist in the area, as the
// lookup is dereferenced unchecked.
void LinkApplyOne(CalendarArea& area, const TaskLink& link, Appointment& successor, SnapshotList& changes) {
    const Timestamp moment = LinkMomentOf(link.type, *ApptFindById(area, link.from));
    const DateTimeSpan& span = successor.span;
    const int64_t shift = LinkShift(link.type, moment, span.start, span.end, successor.allDay);
    if (shift == 0) return;
    // The snapshot comes before the span is overwritten, so that it holds the old times.
    SnapshotAdd(changes, successor);
    successor.span = SpanShifted(span, shift);
    AreaRequestRelayout(area);
}

// ---- Summaries ----

// What a task adds to the summary above it.
struct Total {
    DateTimeSpan span{};
    // A sum over the leaves, not an average, so that each leaf weighs the same at every level:
    // leaves at 100 and 50 under one summary pass up 150 and 2, and with a sibling leaf at 0 the
    // parent gets 150 / 3 = 50.
    int64_t progress = 0;
    int32_t leaves = 0;
};

Total SumOf(const DynArray<int32_t>& tasks, const DynArray<Total>& totals) {
    Total sum;
    for (const int32_t task : tasks) {
        SpanWiden(sum.span, totals[task].span);
        sum.progress += totals[task].progress;
        sum.leaves += totals[task].leaves;
    }
    return sum;
}

void UpdateSummary(CalendarArea& area, Appointment& summary, const Total& children, SnapshotList& changes) {
    // Needs at least one leaf, or this divides by zero. Settle gets here only for a task with
    // children, and each settled total counts one leaf or more. The division drops the fraction.
    const auto progress = static_cast<int32_t>(children.progress / children.leaves);
    if (summary.span == children.span && summary.progress == progress) return;
    SnapshotAdd(changes, summary);
    summary.span = children.span;
    summary.progress = progress;
    AreaRequestRelayout(area);
}

// Reads the totals of the children, so these must have been stored by earlier calls.
Total Settle(CalendarArea& area, const PlanTask& task, const DynArray<Total>& totals, SnapshotList& changes) {
    Appointment& appt = *task.appt;
    for (const TaskLink* link : task.incoming) LinkApplyOne(area, *link, appt, changes);
    if (task.children.empty()) return {ScheduledSpan(appt), appt.progress, 1};
    const Total children = SumOf(task.children, totals);
    UpdateSummary(area, appt, children, changes);
    return {ScheduledSpan(appt), children.progress, children.leaves};
}

// ---- Bounds ----

ApptIdSet TaskAndAncestors(const CalendarArea& area, const Appointment& appt) {
    // An id that is already in the set ends the walk, so parents that form a loop cannot keep it
    // going.
    ApptIdSet ids;
    const Appointment* task = &appt;
    while (task && ids.insert(task->id).second) task = ApptFindById(area, task->parentId);
    return ids;
}

void TightenBounds(LinkBounds& bounds, LinkType type, const Appointment& predecessor, const Appointment& successor) {
    const Timestamp moment = LinkMomentOf(type, predecessor);
    // A link that holds back the end is turned into a bound on the start: with a moment of 10000
    // and a successor of 3600 seconds, the start is tried at 6400. The 64-bit difference may fall
    // below zero, hence the saturation.
    const int64_t duration = int64_t{ScheduledSpan(successor).end} - successor.span.start;
    const bool atStart = LinkHoldsBackStart(type);
    const auto start = Saturate<Timestamp>(FirstPossibleStart(successor.allDay, atStart ? moment : moment - duration));
    bounds.earliestStart = std::max(bounds.earliestStart, start);
    if (atStart) {
        bounds.startLimit = std::max(bounds.startLimit, start);
    } else {
        // The moment itself, whereas the limits on the start have gone through FirstPossibleStart.
        bounds.endLimit = std::max(bounds.endLimit, moment);
    }
}

}  // namespace

// One visit to each task settles the plan; the changes are then put in the order of the plain method.
void LinkReschedule(CalendarArea& area, SnapshotList& changes) {
    const TaskPlan plan = TaskPlanBuild(area);
    const ChangeRanks ranks = RestartOrderRanks(area, plan);
    // The list may already hold the caller's snapshots; the reordering starts after them.
    const int32_t first = changes.items.count;
    DynArray<Total> totals;
    ArrayAlloc(totals, plan.tasks.count);
    // Totals are stored by the task's index in the plan, not by its place in the order, since
    // children are looked up by that index.
    for (const int32_t task : plan.order) totals[task] = Settle(area, plan.tasks[task], totals, changes);
    SnapshotReorder(changes, first, [&](ApptId id) {
        const auto rank = ranks.find(id);
        // A task without a rank sorts behind those that have one.
        return rank == ranks.end() ? INT32_MAX : rank->second;
    });
}

LinkBounds LinkComputeBounds(const CalendarArea& area, const Appointment& appt) {
    LinkBounds bounds;
    const TaskPlan plan = TaskPlanBuild(area);
    const ApptIdSet bound = TaskAndAncestors(area, appt);
    for (const TaskLink& link : area.links) {
        // A link from the task or from a summary above it would have the task come after itself.
        if (!bound.contains(link.to) || bound.contains(link.from) || plan.linksLeftOut.contains(&link)) continue;
        const Appointment* predecessor = ApptFindById(area, link.from);
        // The successor's lookup needs no check if the dragged task is in the area, as its
        // ancestors were themselves found there.
        if (predecessor) TightenBounds(bounds, link.type, *predecessor, *ApptFindById(area, link.to));
    }
    return bounds;
}

}  // namespace velto

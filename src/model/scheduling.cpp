// Moving tasks until their links hold, and how far the links let a task be dragged.
#include "model/scheduling.h"

#include "core/numbers.h"
#include "model/area.h"
#include "model/task_plan.h"

namespace velto {
namespace {

// A milestone ends where it starts.
DateTimeSpan ScheduledSpan(const Appointment& task) {
    const DateTime start{task.span.startDate, task.span.startSeconds};
    return task.milestone ? SpanMake(start, start) : task.span;
}

// ---- Links ----

bool HoldsBackStart(LinkType type) {
    return type == LinkType::FinishToStart || type == LinkType::StartToStart;
}

// The moment before which the link does not let its successor start, or end.
Timestamp LinkMoment(LinkType type, const Appointment& predecessor) {
    const bool fromFinish = type == LinkType::FinishToStart || type == LinkType::FinishToFinish;
    return fromFinish ? ScheduledSpan(predecessor).end : predecessor.span.start;
}

// An all-day task can only start at midnight.
int64_t FirstPossibleStart(const Appointment& task, int64_t moment) {
    return task.allDay ? CeilDivide(moment, kSecondsPerDay) * kSecondsPerDay : moment;
}

void LinkApplyOne(CalendarArea& area, const TaskLink& link, Appointment& successor, SnapshotList& changes) {
    const DateTimeSpan& span = successor.span;
    const int64_t moment = LinkMoment(link.type, *ApptFindById(area, link.from));
    const int64_t early = moment - (HoldsBackStart(link.type) ? span.start : span.end);
    if (early <= 0) return;
    SnapshotAdd(changes, successor);
    successor.span = SpanShifted(span, FirstPossibleStart(successor, span.start + early) - span.start);
    AreaRequestRelayout(area);
}

// ---- Summaries ----

// What a task adds to the summary above it.
struct Total {
    DateTimeSpan span{};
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
    const auto progress = static_cast<int32_t>(children.progress / children.leaves);
    if (summary.span == children.span && summary.progress == progress) return;
    SnapshotAdd(changes, summary);
    summary.span = children.span;
    summary.progress = progress;
    AreaRequestRelayout(area);
}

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
    ApptIdSet ids;
    const Appointment* task = &appt;
    while (task && ids.insert(task->id).second) task = ApptFindById(area, task->parentId);
    return ids;
}

void TightenBounds(LinkBounds& bounds, LinkType type, const Appointment& predecessor, const Appointment& successor) {
    const Timestamp moment = LinkMoment(type, predecessor);
    const int64_t duration = int64_t{ScheduledSpan(successor).end} - successor.span.start;
    const bool atStart = HoldsBackStart(type);
    const auto start = Saturate<Timestamp>(FirstPossibleStart(successor, atStart ? moment : moment - duration));
    bounds.earliestStart = std::max(bounds.earliestStart, start);
    if (atStart) {
        bounds.startLimit = std::max(bounds.startLimit, start);
    } else {
        bounds.endLimit = std::max(bounds.endLimit, moment);
    }
}

}  // namespace

void LinkReschedule(CalendarArea& area, SnapshotList& changes) {
    const TaskPlan plan = TaskPlanBuild(area);
    DynArray<Total> totals;
    ArrayAlloc(totals, plan.tasks.count);
    for (const int32_t task : plan.order) totals[task] = Settle(area, plan.tasks[task], totals, changes);
}

LinkBounds LinkComputeBounds(const CalendarArea& area, const Appointment& appt) {
    LinkBounds bounds;
    const TaskPlan plan = TaskPlanBuild(area);
    const ApptIdSet bound = TaskAndAncestors(area, appt);
    for (const TaskLink& link : area.links) {
        // A link from the task or from a summary above it would have the task come after itself.
        if (!bound.contains(link.to) || bound.contains(link.from) || plan.linksLeftOut.contains(&link)) continue;
        const Appointment* predecessor = ApptFindById(area, link.from);
        if (predecessor) TightenBounds(bounds, link.type, *predecessor, *ApptFindById(area, link.to));
    }
    return bounds;
}

}  // namespace velto

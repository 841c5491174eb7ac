// Replaying the moves of the plain method without its walks: the first link that does not hold is always the
// lowest of those whose predecessor has moved since they were last looked at.
#include "model/restart_order.h"

#include <functional>
#include <queue>

#include "model/area.h"
#include "model/link_rules.h"

namespace velto {
namespace {

// Work for each task and link, beyond which a plan is taken to be one that pushes tasks back and forth.
constexpr int64_t kStepsPerItem = 8;

template <class T>
using LowestFirst = std::priority_queue<T, std::vector<T>, std::greater<>>;

struct ReplayLink {
    int32_t position;  // in the area's list, which is the order of the walk
    int32_t from;      // tasks of the plan
    int32_t to;
    LinkType type;
};

struct ReplayTask {
    Timestamp start = 0;
    Timestamp end = 0;
    bool allDay = false;
    bool milestone = false;
    int32_t parent = -1;                                  // the summary that counts it
    DynArray<int32_t> outgoing{};                         // links, by their index in the replay
    LowestFirst<std::pair<Timestamp, int32_t>> starts{};  // of a summary: its children's, some out of date
};

struct Replay {
    const TaskPlan& plan;
    DynArray<ReplayTask> tasks{};
    DynArray<ReplayLink> links{};  // in the order of the walk
    DynArray<bool> queued{};
    LowestFirst<int32_t> due{};  // links whose predecessor has moved, or that were never looked at
    ChangeRanks ranks{};
    int64_t stepsLeft = 0;
};

Timestamp EndOf(const ReplayTask& task) {
    return ScheduledEnd(task.start, task.end, task.milestone);
}

// A task without times widens no summary.
bool HasTimes(const ReplayTask& task) {
    return task.start != 0 && EndOf(task) != 0;
}

void Rank(Replay& replay, int32_t task) {
    replay.ranks.try_emplace(replay.plan.tasks[task].appt->id, static_cast<int32_t>(replay.ranks.size()));
}

void Queue(Replay& replay, int32_t link) {
    if (!std::exchange(replay.queued[link], true)) replay.due.push(link);
}

void QueueOutgoing(Replay& replay, int32_t task) {
    for (const int32_t link : replay.tasks[task].outgoing) Queue(replay, link);
}

// ---- Building ----

void CopyTasks(Replay& replay) {
    ArrayAlloc(replay.tasks, replay.plan.tasks.count);
    for (int32_t index = 0; index < replay.plan.tasks.count; ++index) {
        const PlanTask& planned = replay.plan.tasks[index];
        const Appointment& appt = *planned.appt;
        ReplayTask& task = replay.tasks[index];
        std::tie(task.start, task.end, task.allDay, task.milestone) =
            std::tie(appt.span.start, appt.span.end, appt.allDay, appt.milestone);
        for (const int32_t child : planned.children) replay.tasks[child].parent = index;
    }
}

void CopyLinks(Replay& replay, const CalendarArea& area) {
    std::unordered_map<ApptId, int32_t> indexes;
    for (int32_t index = 0; index < replay.plan.tasks.count; ++index)
        indexes[replay.plan.tasks[index].appt->id] = index;
    for (int32_t index = 0; index < replay.plan.tasks.count; ++index) {
        for (const TaskLink* link : replay.plan.tasks[index].incoming) {
            const auto position = static_cast<int32_t>(link - area.links.begin());
            ArrayAppend(replay.links, {position, indexes.at(link->from), index, link->type});
        }
    }
    std::ranges::sort(replay.links, {}, &ReplayLink::position);
    ArrayAlloc(replay.queued, replay.links.count);
    for (int32_t link = 0; link < replay.links.count; ++link) {
        ArrayAppend(replay.tasks[replay.links[link].from].outgoing, link);
        Queue(replay, link);
    }
}

// ---- Summaries ----

struct Leaves {
    int64_t progress = 0;
    int32_t count = 1;
};

// Spans its children as the scheduling does, and counts their leaves and progress.
void SettleSummary(Replay& replay, int32_t summary, DynArray<Leaves>& leaves) {
    ReplayTask& task = replay.tasks[summary];
    DateTimeSpan envelope{};
    Leaves below{0, 0};
    for (const int32_t child : replay.plan.tasks[summary].children) {
        const ReplayTask& counted = replay.tasks[child];
        SpanWiden(envelope, {.start = counted.start, .end = EndOf(counted)});
        below.progress += leaves[child].progress;
        below.count += leaves[child].count;
        if (HasTimes(counted)) task.starts.emplace(counted.start, child);
    }
    const int32_t progress = replay.plan.tasks[summary].appt->progress;
    if (envelope.start != task.start || envelope.end != task.end || below.progress / below.count != progress) {
        Rank(replay, summary);
    }
    std::tie(task.start, task.end) = std::tie(envelope.start, envelope.end);
    leaves[summary] = below;
}

// As the walk down from the top level goes: children in list order, each summary after its children.
void SettleAllSummaries(Replay& replay) {
    DynArray<Leaves> leaves;
    ArrayAlloc(leaves, replay.tasks.count);
    for (int32_t task = 0; task < replay.tasks.count; ++task)
        leaves[task].progress = replay.plan.tasks[task].appt->progress;
    DynArray<std::pair<int32_t, int32_t>> path;  // summaries, with the number of their children visited
    for (int32_t root = 0; root < replay.tasks.count; ++root) {
        if (replay.tasks[root].parent >= 0 || replay.plan.tasks[root].children.empty()) continue;
        ArrayAppend(path, {root, 0});
        while (!path.empty()) {
            auto& [summary, visited] = path[path.count - 1];
            const DynArray<int32_t>& children = replay.plan.tasks[summary].children;
            if (visited == children.count) {
                SettleSummary(replay, summary, leaves);
                ArraySetCount(path, path.count - 1);
            } else if (const int32_t child = children[visited++]; !replay.plan.tasks[child].children.empty()) {
                ArrayAppend(path, {child, 0});
            }
        }
    }
}

Timestamp LowestStart(const Replay& replay, ReplayTask& summary) {
    auto& starts = summary.starts;
    while (!starts.empty() && starts.top().first != replay.tasks[starts.top().second].start) starts.pop();
    return starts.empty() ? summary.start : starts.top().first;
}

// The summaries above a task that has moved follow it, as far as they change.
void FollowUp(Replay& replay, int32_t moved) {
    for (int32_t child = moved; replay.tasks[child].parent >= 0 && replay.stepsLeft-- > 0;) {
        const int32_t parent = replay.tasks[child].parent;
        ReplayTask& summary = replay.tasks[parent];
        const ReplayTask& counted = replay.tasks[child];
        Timestamp end = summary.end;
        if (HasTimes(counted)) {
            summary.starts.emplace(counted.start, child);
            end = std::max(end, EndOf(counted));
        }
        const Timestamp start = LowestStart(replay, summary);
        if (start == summary.start && end == summary.end) return;
        std::tie(summary.start, summary.end) = std::tie(start, end);
        Rank(replay, parent);
        QueueOutgoing(replay, parent);
        child = parent;
    }
}

// ---- Links ----

bool MoveIfBroken(Replay& replay, const ReplayLink& link) {
    const ReplayTask& predecessor = replay.tasks[link.from];
    ReplayTask& successor = replay.tasks[link.to];
    const Timestamp moment = LinkMoment(link.type, predecessor.start, EndOf(predecessor));
    const int64_t shift = LinkShift(link.type, moment, successor.start, successor.end, successor.allDay);
    successor.start += shift;
    successor.end += shift;
    return shift != 0;
}

// A link that holds can only break when its predecessor moves, and then it is queued again.
void ReplayMoves(Replay& replay) {
    while (!replay.due.empty() && replay.stepsLeft-- > 0) {
        const int32_t index = replay.due.top();
        replay.due.pop();
        replay.queued[index] = false;
        const ReplayLink& link = replay.links[index];
        if (!MoveIfBroken(replay, link)) continue;
        Rank(replay, link.to);
        QueueOutgoing(replay, link.to);
        FollowUp(replay, link.to);
    }
}

}  // namespace

ChangeRanks RestartOrderRanks(const CalendarArea& area, const TaskPlan& plan) {
    Replay replay{plan};
    CopyTasks(replay);
    CopyLinks(replay, area);
    replay.stepsLeft = kStepsPerItem * (int64_t{replay.tasks.count} + replay.links.count);
    SettleAllSummaries(replay);
    ReplayMoves(replay);
    return std::move(replay.ranks);
}

}  // namespace velto

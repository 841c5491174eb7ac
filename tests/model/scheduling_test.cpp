// Rescheduling: known plans, cycles, and random plans against the method that starts again after every move,
// whose results and order of reports the fast method keeps.
#include "model/scheduling.h"

#include <random>

#include "model/area.h"
#include "model/dependencies.h"
#include "tests/support/calendar_test.h"
#include "tests/support/gesture.h"

namespace velto::test {
namespace {

using enum LinkType;

// Tasks go straight into the record, while links and rescheduling go through the commands, so that
// the reports reach the host and can be read with ValuesOf.
struct Scheduling : CalendarTest {
    Scheduling() { Call(Cmd::SetView, ViewKind::Gantt); }

    Appointment& Task(int32_t key) { return *ApptFindByKey(Record(), key); }

    // Hours count from the start of 10 March.
    Timestamp Hour(int32_t hour) { return DateToSeconds({10, 3, 2025}, Time(hour)); }

    // A parent must have been added before its child, since it is looked up by key and used at
    // once. The key 0 stands for no parent and so cannot name one.
    Appointment& AddTask(int32_t key, int32_t start, int32_t end, int32_t parent = 0) {
        Appointment& task = *ApptAdd(Record(), {.key = key, .span = SpanFromTimes(Hour(start), Hour(end))});
        if (parent != 0) ApptSetParent(Record(), task, Task(parent).id);
        return task;
    }

    void Link(int32_t from, int32_t to, LinkType type = FinishToStart) { Call(Cmd::AddLink, 1, from, to, type); }

    Longs StartHours() {
        Longs hours;
        for (const Appointment* task : Record().appointments.all())
            hours.push_back((task->span.start - Hour(0)) / Time(1));
        return hours;
    }
};

TEST_F(Scheduling, PushesSuccessorsAndSummariesBeforeAnyDrawAndReportsOnce) {
    AddTask(1, 0, 5);
    AddTask(2, 0, 1);
    AddTask(3, 1, 3, 2).progress = 10;
    AddTask(4, 2, 3, 2).progress = 15;
    AddTask(5, 0, 24).allDay = true;
    Link(2, 5);
    Link(1, 3);
    Link(1, 2);
    Call(Cmd::RescheduleByLinks);
    // Summary 2 first takes the span of its children, 1 to 3. Link 2 to 5 then asks for hour 3,
    // which the all-day task rounds up to 24. Link 1 to 3 moves task 3 to 5, so the summary
    // becomes 2 to 7. Link 1 to 2 moves nothing, as a summary takes its span from its children.
    EXPECT_EQ(StartHours(), (Longs{0, 2, 5, 2, 24}));
    EXPECT_EQ(Task(2).span.end, Hour(7));
    // The mean of 10 and 15 in whole numbers.
    EXPECT_EQ(Task(2).progress, 12);
    // The second run finds the plan settled and must add no reports.
    Call(Cmd::RescheduleByLinks);
    // The summary follows its children before the first walk over the links.
    EXPECT_EQ(ValuesOf(AreaEvent::Moved), (Longs{2, 5, 3}));
}

// The summary is reported as soon as its first child has moved, before the link to the second is looked at.
TEST_F(Scheduling, ADragReportsThePushedTasksInTheSameOrder) {
    AddTask(1, 2, 5);
    AddTask(2, 0, 0);
    AddTask(3, 5, 7, 2);
    AddTask(4, 5, 6, 2);
    Link(1, 3);
    Link(1, 4);
    Call(Cmd::RescheduleByLinks);
    Draw();
    // The first run gave the summary its span. Its report is dropped here so that the list holds
    // those of the drag alone.
    heard.clear();
    // The rectangle exists once the area has been drawn, so Draw must come before this.
    const RectF bar = Task(1).shape.box.rects[0].rect;
    const PixelPoint middle{Truncate((bar.left + bar.right) / 2), Truncate((bar.top + bar.bottom) / 2)};
    PlayGesture(host, area, {middle, {{middle.x + 20, middle.y}, {middle.x + 60, middle.y}}});
    // Without a real move to a later hour the order below would prove nothing.
    ASSERT_GT(Task(1).span.start, Hour(2));
    // Those that followed, then the one that was dragged.
    EXPECT_EQ(ValuesOf(AreaEvent::Moved), (Longs{3, 2, 4, 1}));
}

TEST_F(Scheduling, ARefusalEndsTheReportsButTheMovesStay) {
    for (const int32_t key : {1, 2, 3}) AddTask(key, 0, 1);
    Link(1, 2);
    Link(2, 3);
    react = [](const host::MethodCall&) { return 1; };
    Call(Cmd::RescheduleByLinks);
    // The move of task 3 is already made when the report of task 2 is refused; it stays, but is
    // not reported.
    EXPECT_EQ(ValuesOf(AreaEvent::Moved), Longs{2});
    EXPECT_EQ(StartHours(), (Longs{0, 1, 2}));
}

TEST_F(Scheduling, TheLinkThatClosesACycleIsLeftOut) {
    for (const int32_t key : {1, 2, 3}) AddTask(key, 0, 1);
    AddTask(4, 0, 1, 3);
    for (const int32_t key : {5, 6}) AddTask(key, 0, 1, key == 6 ? 5 : 0);
    // Tasks 5 and 6 are now each other's parents, a cycle that exists without any link.
    ApptSetParent(Record(), Task(5), Task(6).id);
    // Left out are 1 to 1, 1 to 2 after 2 to 1, and 3 to 4, which leads from a summary to its own
    // child. So is 3 to 2, because 3 waits for its child 4, which waits for 1 and through it for
    // 2.
    for (const auto& [from, to] : {std::pair{1, 1}, {2, 1}, {1, 2}, {3, 4}, {1, 4}, {3, 2}, {5, 6}}) Link(from, to);
    for (int32_t run = 0; run < 2; ++run) {
        Call(Cmd::RescheduleByLinks);
        // Task 1 follows 2 and starts at 1, task 4 follows 1 and starts at 2, and summary 3 goes
        // with it. The second run must leave out the same links and change nothing.
        EXPECT_EQ(StartHours(), (Longs{1, 0, 2, 2, 0, 0}));
    }
    // The bounds pass over the links left out as well: 1 to 2 and 3 to 2 would otherwise hold task
    // 2 back.
    EXPECT_EQ(LinkComputeBounds(Record(), Task(2)).earliestStart, 0u);
    EXPECT_EQ(LinkComputeBounds(Record(), Task(4)).earliestStart, Hour(2));
    EXPECT_EQ(LinkComputeBounds(Record(), Task(6)).earliestStart, 0u);
}

TEST_F(Scheduling, ADeepTreeAndTheEndOfTimeDoNoHarm) {
    constexpr int32_t kDepth = 5000;
    // Each task is the child of the one before, so a walk that called itself once a level would go
    // 5000 calls deep.
    for (int32_t key = 1; key <= kDepth; ++key) AddTask(key, 0, 2, key - 1);
    AddTask(-1, 0, 1).span = SpanFromTimes(Hour(0), kLastTimestamp - 1);
    Link(-1, kDepth);
    SnapshotList changes;
    LinkReschedule(Record(), changes);
    // The deepest task would have to start one second before the last timestamp. It is held back
    // so that its two hours end exactly there, and the first task takes over that span through all
    // the levels.
    EXPECT_EQ(Task(1).span, SpanFromTimes(kLastTimestamp - Time(2), kLastTimestamp));
}

TEST_F(Scheduling, BoundsComeFromTheLinksIntoATaskAndItsParent) {
    AddTask(1, 10, 30);
    AddTask(2, 40, 50);
    Appointment& task = AddTask(3, 40, 44, 2);
    Link(1, 2, StartToStart);
    Link(1, 3, FinishToFinish);
    const auto bounds = [&] {
        const LinkBounds found = LinkComputeBounds(Record(), task);
        return std::tuple(found.earliestStart, found.startLimit, found.endLimit);
    };
    // The link into the parent gives the start limit 10 and the link into the task the end limit
    // 30. With a length of four hours the end limit allows a start from 26, the later of the two.
    EXPECT_EQ(bounds(), std::tuple(Hour(26), Hour(10), Hour(30)));
    task.allDay = true;
    // The limits stay as they are, but an all-day task has to start at midnight, so 26 goes up to
    // 48.
    EXPECT_EQ(bounds(), std::tuple(Hour(48), Hour(10), Hour(30)));
    Task(1).milestone = true;
    // A milestone finishes when it starts, at 10. The end limit then asks for 6, the start limit
    // for 10, and the next midnight is 24.
    EXPECT_EQ(bounds(), std::tuple(Hour(24), Hour(10), Hour(10)));
}

// ---- The plain method ----

struct PlainPlan {
    struct Task {
        int64_t start, end;
        int32_t progress, parent;  // an index; -1 at the top level
        bool allDay, milestone, excluded;

        int64_t finish() const { return milestone ? start : end; }
    };
    struct Link {
        int32_t from, to;
        LinkType type;
    };
    // The first values leave the minimum and maximum of real tasks untouched, and a count of 0
    // tells that there is nothing below. The progress is a sum and is divided only where a summary
    // takes it over.
    struct Leaves {
        int64_t start = INT64_MAX, end = 0;
        int32_t progress = 0, count = 0;
    };

    std::vector<Task> tasks;
    std::vector<Link> links;
    std::vector<int32_t> changed;  // in the order of their first change

    void Changes(const Task& task) {
        // The index comes from the address, so the task must be the element of tasks itself and
        // not a copy.
        const int32_t index = &task - tasks.data();
        if (std::ranges::find(changed, index) == changed.end()) changed.push_back(index);
    }

    // Works from the bottom up: the children of a task are settled before its own span is read. An
    // excluded task is passed over together with all that lies below it.
    Leaves UpdateParents(int32_t parent) {
        Leaves all;
        for (Task& task : tasks) {
            if (task.parent != parent || task.excluded) continue;
            const Leaves below = UpdateParents(&task - tasks.data());
            if (below.count > 0) {
                const Task before = task;
                std::tie(task.start, task.end, task.progress) =
                    std::tuple(below.start, below.end, below.progress / below.count);
                // Without this test every pass would list the summaries as changed, even those
                // that kept their values.
                if (std::tie(before.start, before.end, before.progress) !=
                    std::tie(task.start, task.end, task.progress))
                    Changes(task);
            }
            // The sum of the leaves is handed up and not the rounded mean, so that each leaf
            // weighs the same at every level. Leaves of 10 and 15 show 12 on their summary but
            // pass on 25 with a count of 2.
            all = {std::min(all.start, task.start), std::max(all.end, task.finish()),
                   all.progress + (below.count > 0 ? below.progress : task.progress),
                   all.count + std::max(below.count, 1)};
        }
        return all;
    }

    bool Apply(const Link& link) {
        Task &from = tasks[link.from], &to = tasks[link.to];
        // A task with children is not pushed by a link, as the next UpdateParents would take its
        // span from the children again.
        if (from.excluded || to.excluded || std::ranges::count(tasks, link.to, &Task::parent) > 0) return false;
        // In the order of the link types, whose numbers start at 1.
        const int64_t shifts[] = {from.finish() - to.start, from.start - to.start, from.finish() - to.end,
                                  from.start - to.end};
        int64_t shift = shifts[ToNumber(link.type) - 1];
        if (shift <= 0) return false;
        // Goes on to the next midnight. A start at hour 0 pushed by 3 hours gets 21 more and lands
        // on 24; one that already falls on midnight must not gain a whole day.
        if (to.allDay && (to.start + shift) % 86400 != 0) shift += 86400 - (to.start + shift) % 86400;
        to.start += shift;
        to.end += shift;
        Changes(to);
        return true;
    }

    void Reschedule() {
        // The search stops at the first link that moves a task, and then the summaries are renewed
        // and the links are tried from the first again. This ends because tasks move forward alone
        // and the plans hold no cycle.
        do {
            UpdateParents(-1);
        } while (std::ranges::any_of(links, [&](const Link& link) { return Apply(link); }));
    }
};

// Parents come after their children and links lead forward, so there is no cycle.
PlainPlan RandomPlan(std::mt19937& random, Timestamp origin) {
    constexpr int32_t kTasks = 14;
    const auto below = [&](int32_t limit) { return static_cast<int32_t>(random() % limit); };
    PlainPlan plan;
    for (int32_t index = 0; index < kTasks; ++index) {
        const int64_t start = origin + Time(below(60));
        // Greater than the index of the task by at least 1; a parent past the last task means the
        // top level.
        const int32_t parent = index + 1 + below(8);
        plan.tasks.push_back({start, start + Time(below(40)), below(101), below(2) && parent < kTasks ? parent : -1,
                              below(5) == 0, below(6) == 0, below(10) == 0});
    }
    while (plan.links.size() < 20) {
        const int32_t to = 1 + below(kTasks - 1);
        plan.links.push_back({below(to), to, LinkType{1 + below(4)}});
    }
    return plan;
}

TEST_F(Scheduling, AgreesWithStartingAgainAfterEveryMove) {
    std::mt19937 random(5);
    for (int32_t round = 0; round < 500; ++round) {
        // Across the moment in 2038 from which timestamps are negative to the host.
        PlainPlan plan = RandomPlan(random, DateToSeconds({17, 1, 2038}, 0));
        const PlainPlan before = plan;
        Call(Cmd::Reload);
        heard.clear();
        const int32_t count = plan.tasks.size();
        for (const PlainPlan::Task& plain : plan.tasks) {
            Appointment& task = AddTask(&plain - plan.tasks.data() + 1, 0, 0);
            task.span = SpanFromTimes(plain.start, plain.end);
            std::tie(task.progress, task.allDay, task.milestone, task.excludedFromScheduling) =
                std::tie(plain.progress, plain.allDay, plain.milestone, plain.excluded);
        }
        // A second pass is needed because a parent has a higher index than its child and does not
        // exist while the child is being added.
        for (int32_t index = 0; index < count; ++index) {
            if (plan.tasks[index].parent >= 0)
                ApptSetParent(Record(), Task(index + 1), Task(plan.tasks[index].parent + 1).id);
        }
        for (const auto& [from, to, type] : plan.links) Link(from + 1, to + 1, type);

        plan.Reschedule();
        Call(Cmd::RescheduleByLinks);
        Longs moved;
        for (const int32_t index : plan.changed) {
            const PlainPlan::Task &now = plan.tasks[index], &then = before.tasks[index];
            // A summary whose progress alone has changed is in the plain list too, but it has not
            // moved and brings no such report.
            if (std::tie(now.start, now.end) != std::tie(then.start, then.end)) moved.push_back(index + 1);
        }
        ASSERT_EQ(ValuesOf(AreaEvent::Moved), moved) << round;
        for (int32_t index = 0; index < count; ++index) {
            const PlainPlan::Task& plain = plan.tasks[index];
            ASSERT_EQ(Task(index + 1).span, SpanFromTimes(plain.start, plain.end)) << round << ' ' << index;
            ASSERT_EQ(Task(index + 1).progress, plain.progress) << round << ' ' << index;
        }
    }
}

// Linked from the last to the first, the plain method moves the tasks at the end once for each one before them.
TEST_F(Scheduling, APlanThatTheMethodWouldPushBackAndForthIsReportedOnceEachWithTheFirstInItsOrder) {
    constexpr int32_t kCount = 40;
    PlainPlan plan;
    for (int32_t key = 1; key <= kCount; ++key) {
        AddTask(key, 0, 1);
        plan.tasks.push_back({Hour(0), Hour(1), 0, -1, false, false, false});
    }
    // The plain method first moves task 40 and starts again, then 39, which pushes 40 once more,
    // then 38. Its order of first changes is therefore 40, 39, 38 and so on.
    for (int32_t key = kCount; key > 1; --key) {
        Link(key - 1, key);
        plan.links.push_back({key - 2, key - 1, FinishToStart});
    }
    plan.Reschedule();
    Call(Cmd::RescheduleByLinks);
    Longs plain;
    for (const int32_t index : plan.changed) plain.push_back(index + 1);
    const Longs reported = ValuesOf(AreaEvent::Moved);
    EXPECT_TRUE(std::is_permutation(reported.begin(), reported.end(), plain.begin(), plain.end()));
    // The whole order is not promised for such a plan, so only the first ten are compared; the
    // line before checks that the same tasks are reported, once each.
    EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + 10, reported.begin()));
    EXPECT_EQ(Task(kCount).span.start, Hour(kCount - 1));
}

TEST(Dependencies, CyclesAreThoseThatTheTransitiveClosureFinds) {
    constexpr int32_t kNodes = 12;
    std::mt19937 random(9);
    for (int32_t round = 0; round < 200; ++round) {
        std::vector<Dependency> dependencies(round % 25);
        for (Dependency& dependency : dependencies) {
            // Both ends may be the same node.
            dependency = {static_cast<int32_t>(random() % kNodes), static_cast<int32_t>(random() % kNodes)};
        }
        const DynArray<int32_t> order = DependenciesOrderNodes(kNodes, dependencies);
        ASSERT_EQ(order.count, kNodes);

        std::bitset<kNodes> reaches[kNodes];
        // A node reaches itself, so that a dependency of a node on itself counts as a cycle.
        for (int32_t node = 0; node < kNodes; ++node) reaches[node].set(node);
        for (const auto& [before, after, closesCycle] : dependencies) {
            // The sets hold the dependencies before this one. It closes a cycle exactly when its
            // end already leads back to its beginning.
            ASSERT_EQ(closesCycle, reaches[after][before]) << "round " << round;
            // One that is left out must not enter the sets, or later dependencies would be judged
            // by it.
            if (closesCycle) continue;
            EXPECT_LT(std::ranges::find(order, before), std::ranges::find(order, after));
            for (auto& reached : reaches) {
                // Whatever reaches the beginning now reaches all that the end does. The set of the
                // end stays the same during the loop, as it does not hold the beginning here.
                if (reached[before]) reached |= reaches[after];
            }
        }
    }
}

}  // namespace
}  // namespace velto::test

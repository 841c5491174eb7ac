// Groups, and the snapshots through which their moves are reported and undone.
#include "commands/groups.h"

#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

// Appointments 1 to 3 last an hour from 9, 10 and 11 o'clock and form a group that follows.
struct Groups : CalendarTest {
    int32_t group = 0;
    // Keeps the state from before the drags. Drag adds to it, and the tests restore or report from
    // it.
    SnapshotList snapshots;

    Groups() {
        for (const int32_t key : {1, 2, 3}) Add(key, {March(10), Time(8 + key)}, {March(10), Time(9 + key)});
        // The key 2.9 loses its fraction and names appointment 2.
        group = Call(Cmd::AddGroup, Reals{1, 2.9, 3});
        Call(Cmd::SetGroupOption, group, GroupOption::Follow, 1.0);
    }

    Appointment& Appt(int32_t key) { return *ApptFindByKey(Record(), key); }

    // Drags appointment 2 to other hours; answers the hours at which all three then start.
    Longs Drag(DragKind kind, int32_t startHour, int32_t endHour) {
        // The snapshot has to be taken before the span changes, or the old hours would be lost.
        SnapshotAdd(snapshots, Appt(2));
        Appt(2).span = SpanMake({{10, 3, 2025}, Time(startHour)}, {{10, 3, 2025}, Time(endHour)});
        GroupFollowMove(Record(), snapshots, Appt(2), kind);
        return StartHours();
    }

    Longs StartHours() {
        Longs hours;
        for (const Appointment* appt : Record().appointments.all()) hours.push_back(appt->span.startSeconds / Time(1));
        return hours;
    }
};

TEST_F(Groups, MembershipChangesOnlyWhenACommandSucceeds) {
    // There is no appointment 9, so appointment 1 stays in its group as well, and the failed call
    // uses up no group number.
    EXPECT_EQ(Call(Cmd::AddGroup, Longs{1, 9}), 0);
    const int32_t second = Call(Cmd::AddGroup, Longs{3});
    EXPECT_EQ(second, group + 1);
    GroupComputeSpans(Record());
    // Appointment 3 has gone over to the second group, so the first now spans 9 to 11 o'clock.
    EXPECT_EQ(GroupFind(Record(), group)->span, SpanFromTimes(Appt(1).span.start, Appt(2).span.end));

    Call(Cmd::RemoveGroup, group);
    EXPECT_EQ((Longs{Appt(1).groupId, Appt(3).groupId}), (Longs{0, second}));
    // Zero removes all groups and is no failure; the option set afterwards then finds no group.
    Call(Cmd::RemoveGroup, 0);
    EXPECT_EQ(Appt(3).groupId, 0);
    Call(Cmd::SetGroupOption, second, GroupOption::Follow, 1.0);
    EXPECT_EQ(TakeFailures(), (std::vector{ResultCode::NoSuchAppointment, ResultCode::NoSuchGroup}));
}

TEST_F(Groups, AMoveTakesAllAlongAndAnEdgeThoseBeyondIt) {
    EXPECT_EQ(Drag(DragKind::Move, 15, 16), (Longs{14, 15, 16}));
    // This drag starts from the hours that the last one left, yet restoring goes back to 9, 10 and
    // 11, since the list keeps the oldest state.
    EXPECT_EQ(Drag(DragKind::Move, 12, 13), (Longs{11, 12, 13}));
    SnapshotRestore(Record(), snapshots);
    // The start edge goes from 10 to 7, so appointment 1 before it moves by the same three hours,
    // 9 to 6, and appointment 3 stays.
    EXPECT_EQ(Drag(DragKind::StartEdge, 7, 11), (Longs{6, 7, 11}));
    SnapshotRestore(Record(), snapshots);
    EXPECT_EQ(Drag(DragKind::EndEdge, 10, 14), (Longs{9, 10, 14}));
    SnapshotRestore(Record(), snapshots);
    // One half does not count as on, so the group no longer follows.
    Call(Cmd::SetGroupOption, group, GroupOption::Follow, 0.5);
    EXPECT_EQ(Drag(DragKind::Move, 15, 16), (Longs{9, 15, 11}));
}

TEST_F(Groups, ChangesAreReportedWithTheirOldValuesUntilOneIsRefused) {
    Drag(DragKind::Move, 12, 13);
    Longs oldHours;
    react = [&](const host::MethodCall& call) {
        Date date;
        int32_t time = 0;
        Call(Cmd::GetEventOldValues, &date, &time);
        oldHours.push_back(time / Time(1));
        // Removes an appointment whose move is still waiting to be reported. It must be passed
        // over, so the old hours heard are those of 2 and 3.
        if (call.value == 2) Call(Cmd::RemoveAppointment, 1);
        return call.value == 3;
    };
    EXPECT_FALSE(SnapshotNotify(Record(), snapshots, AreaEvent::Moved));
    EXPECT_EQ(oldHours, (Longs{10, 11}));
    // The old values last no longer than the reports.
    EXPECT_EQ(Record().callback.previous.span, DateTimeSpan{});

    SnapshotRestore(Record(), snapshots);
    EXPECT_EQ(StartHours(), (Longs{10, 11}));
    // After the restore nothing differs from the snapshots, so there is nothing to report and
    // nothing to refuse. The user added below makes appointment 3 differ again, and its report is
    // refused.
    EXPECT_TRUE(SnapshotNotify(Record(), snapshots, AreaEvent::Moved));
    ApptAddUser(Appt(3), 4);
    EXPECT_FALSE(SnapshotNotify(Record(), snapshots, AreaEvent::Moved));
}

}  // namespace
}  // namespace velto::test

// Calendars, reloading, and the commands about links.
#include "commands/calendars.h"

#include "model/appointment_properties.h"
#include "model/links.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using enum ResultCode;

// Appointments 1 and 2 are in the default calendar, 3 in calendar 7, and link 5 goes from 2 to 3.
struct Calendars : CalendarTest {
    // Each test starts from this state. Tests that count events or failures rely on nothing being
    // left over from here.
    Calendars() {
        for (const int32_t key : {1, 2, 3}) Add(key, {March(10), Time(9)}, {March(10), Time(10)});
        Call(Cmd::AddCalendar, 7);
        Call(Cmd::SetAppointmentProperty, 3, ApptProperty::Calendar, 7.0);
        Call(Cmd::AddLink, 5, 2, 3, LinkType::StartToStart);
        // The setup sends its own commands, so what was heard on the way is dropped. The tests
        // below index `heard` and check its size from zero.
        heard.clear();
    }

    // Calendar 0 stands for all of them, so `Keys()` lists every appointment key and `Keys(7)`
    // only those in calendar 7.
    Longs Keys(int32_t calendar = 0) {
        // The 99 shows whether the command wrote the array. An expected empty list fails if the
        // command merely left the variable alone.
        Longs keys{99};
        Call(Cmd::GetAppointmentIds, calendar, &keys);
        return keys;
    }

    Longs Ids() {
        Longs ids{99};
        Call(Cmd::GetCalendarIds, &ids);
        return ids;
    }
};

TEST_F(Calendars, ListTheirAppointmentsWithoutOccurrences) {
    // Appointment 3 now repeats daily, yet its key must still come back once, in the full list and
    // in that of calendar 7.
    Call(Cmd::SetRecurrenceFrequency, 3, Frequency::Daily);
    Draw();
    EXPECT_EQ(Ids(), (Longs{-1, 7}));
    EXPECT_EQ(Keys(), (Longs{1, 2, 3}));
    EXPECT_EQ(Keys(7), Longs{3});
    // Both answers are empty but only one is a failure. Calendar -1 exists, as `Ids()` shows,
    // while 8 does not and is reported as BadCalendar.
    EXPECT_EQ(Keys(-1), Longs{});
    EXPECT_EQ(Keys(8), Longs{});
    EXPECT_EQ(TakeFailures(), std::vector{BadCalendar});
    // Without the area the two lists are still emptied, so the 99 must be gone here too.
    Call(Cmd::FreeArea);
    EXPECT_EQ(Keys(), Longs{});
    EXPECT_EQ(Ids(), Longs{});
}

TEST_F(Calendars, RemovalTakesAppointmentsAndLinksAlong) {
    EXPECT_EQ(Call(Cmd::AddCalendar, 7), BadCalendar);
    EXPECT_EQ(Call(Cmd::RemoveCalendar, -1), BadCalendar);
    EXPECT_EQ(Call(Cmd::RemoveCalendar, 8), BadCalendar);
    EXPECT_EQ(TakeFailures().size(), 3u);

    // The method hears of the link in the middle of the removal, and moves the list of calendars.
    react = [&](const host::MethodCall&) { return int32_t{Call(Cmd::AddCalendar, 8)}; };
    // Removing calendar 7 takes appointment 3, and with it link 5, whose end it is. Calendar 8
    // arrives during that event, so the removal must still drop 7 and leave the newcomer: the list
    // ends as -1 and 8.
    EXPECT_EQ(Call(Cmd::RemoveCalendar, 7), Ok);
    EXPECT_EQ(ValuesOf(AreaEvent::LinkDeleting), Longs{5});
    EXPECT_EQ(Keys(), (Longs{1, 2}));
    EXPECT_EQ(Ids(), (Longs{-1, 8}));
}

TEST_F(Calendars, TheOnlyCalendarClearsEveryAppointment) {
    // No calendar 9 exists, but the appointment still leaves the default one. Clearing -1
    // therefore removes only appointment 2 and keeps 1 and 3.
    Call(Cmd::SetAppointmentProperty, 1, ApptProperty::Calendar, 9.0);
    Call(Cmd::ClearCalendar, -1);
    EXPECT_EQ(Keys(), (Longs{1, 3}));
    Call(Cmd::RemoveCalendar, 7);
    // With 7 gone the default calendar is the only one. Clearing it now also takes appointment 1,
    // although that one still names calendar 9.
    Call(Cmd::ClearCalendar, -1);
    EXPECT_EQ(Keys(), Longs{});
}

TEST_F(Calendars, AReloadEmptiesThoseThatAskForItAndDropsLinksAndGroups) {
    const int32_t group = Call(Cmd::AddGroup, Reals{1});
    Call(Cmd::SetCalendarOption, 7, CalendarOption::ReloadOnRangeChange, 1);
    // The default calendar reloads unless told otherwise, which the next test relies on. The value
    // 2 counts as off here: appointments 1 and 2 survive the reload, while 3 goes with calendar 7.
    Call(Cmd::SetCalendarOption, -1, CalendarOption::ReloadOnRangeChange, 2);
    int32_t on = 0;
    Call(Cmd::GetCalendarOption, 7, CalendarOption::ReloadOnRangeChange, &on);
    EXPECT_EQ(on, 1);

    Call(Cmd::Reload);
    // A single event means that link 5 went without a LinkDeleting event. The assertion stops the
    // test before `heard[0]` is read from an empty list.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].endDate, March(16));
    EXPECT_EQ(Keys(), (Longs{1, 2}));
    // These two calls only probe for what should be gone. The group goes even though its one
    // member, appointment 1, is still there.
    Call(Cmd::GetLinkType, 5);
    Call(Cmd::RemoveGroup, group);
    EXPECT_EQ(TakeFailures(), (std::vector{NoSuchLink, NoSuchGroup}));
}

// The method's natural answers to the Reload event: it loads, and changes a setting that reloads on the way. Where
// that moved the days, it loads those next, in an event of their own.
TEST_F(Calendars, AReloadThatTheMethodAsksForWhileItLoadsJoinsTheOneUnderWay) {
    const std::function<void()> reloads[] = {
        [&] { Call(Cmd::Reload); },
        [&] { Call(Cmd::SetMonthWeekRows, 0); },
        [&] { Call(Cmd::SetDisplayedDate, March(17)); },
        [&] { Call(Cmd::SetView, ViewKind::Month); },
    };
    // The first two answers keep the displayed days, so one Reload event is enough. The last two
    // move them, which brings a second event. In that one the same setting changes nothing more,
    // and the chain ends.
    for (size_t answer = 0; answer < std::size(reloads); ++answer) {
        react = [&](const host::MethodCall& call) {
            if (AreaEvent{call.event} != AreaEvent::Reload) return 0;
            // One appointment is added before the nested request and one after it. Both must be
            // present at the end, so the nested request may neither empty the calendar halfway nor
            // be run again afterwards for the same days.
            Add(10, {March(11), Time(9)}, {March(11), Time(10)});
            reloads[answer]();
            Add(11, {March(12), Time(9)}, {March(12), Time(10)});
            return 0;
        };
        heard.clear();
        Call(Cmd::Reload);
        EXPECT_EQ(ValuesOf(AreaEvent::Reload).size(), answer < 2 ? 1u : 2u) << answer;
        EXPECT_EQ(Keys(), (Longs{3, 10, 11})) << answer;
        EXPECT_TRUE(host.WantsRedraw(area));
    }
}

using Links = Calendars;

TEST_F(Links, FailuresAreAnsweredAndReportedEachInItsWay) {
    // Appointment 9 is missing and type 5 is invalid, and the answer names the appointment. So the
    // ends are checked before the type; `SetLinkType` below checks the type before the id.
    EXPECT_EQ(Call(Cmd::AddLink, 6, 1, 9, 5), NoSuchAppointment);
    EXPECT_EQ(Call(Cmd::AddLink, 6, 1, 2, 5), BadLinkType);
    EXPECT_EQ(Call(Cmd::SetLinkType, 6, 0), BadLinkType);
    EXPECT_EQ(Call(Cmd::SetLinkType, 6, 1), NoSuchLink);
    EXPECT_EQ(Call(Cmd::SetSelectedLink, 6), NoSuchLink);
    EXPECT_EQ(Call(Cmd::GetLinkType, 6), 0);
    EXPECT_EQ(TakeFailures().size(), 6u);
    // Removing a missing link is told by the answer alone, unlike the six calls above.
    EXPECT_EQ(Call(Cmd::RemoveLink, 6), NoSuchLink);
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(Links, ARepeatedIdNamesTheFirstAndTheSelectionOutlivesIt) {
    Call(Cmd::AddLink, 5, 1, 2, LinkType::FinishToFinish);
    // Two links now have id 5. Changing, reading and removing all act on the older one, so after
    // the first removal the type read is that of the second link.
    Call(Cmd::SetLinkType, 5, LinkType::StartToFinish);
    Call(Cmd::SetSelectedLink, 5);
    EXPECT_EQ(Call(Cmd::GetLinkType, 5), LinkType::StartToFinish);
    Call(Cmd::RemoveLink, 5);
    EXPECT_EQ(Call(Cmd::GetLinkType, 5), LinkType::FinishToFinish);
    Call(Cmd::RemoveLink, 5);
    EXPECT_EQ(Call(Cmd::GetSelectedLink), 5);
    // No link 5 is left, but it is still the selected id, and setting that same id again is
    // accepted.
    EXPECT_EQ(Call(Cmd::SetSelectedLink, 5), Ok);
}

// The method removes a task while it hears of a link that goes, and deletes a link that it has not heard of yet.
TEST_F(Links, EachThatGoesWithItsTaskIsReportedOnce) {
    Call(Cmd::AddLink, 6, 3, 2, LinkType::FinishToStart);
    Call(Cmd::AddLink, 7, 1, 3, LinkType::FinishToStart);
    Call(Cmd::AddLink, 8, 2, 1, LinkType::FinishToFinish);
    Longs types;
    react = [&](const host::MethodCall& call) {
        if (AreaEvent{call.event} != AreaEvent::LinkDeleting) return 0;
        types.push_back(Call(Cmd::GetLinkType, call.value));
        if (call.value == 5) Call(Cmd::RemoveAppointment, 3), Call(Cmd::RemoveLink, 8);
        return 0;
    };
    // Removing task 2 concerns links 5, 6 and 8. During the event for 5 the method removes task 3,
    // which reports 7 but neither 5 nor 6 again, and then deletes 8 without an event. The outer
    // removal goes on with 6, hence 5, 7, 6.
    EXPECT_EQ(Call(Cmd::RemoveAppointment, 2), Ok);
    EXPECT_EQ(ValuesOf(AreaEvent::LinkDeleting), (Longs{5, 7, 6}));
    // Each link can still be read during its own event: StartToStart is 2 and FinishToStart is 1.
    EXPECT_EQ(types, (Longs{2, 1, 1}));
    EXPECT_TRUE(TakeFailures().empty());
    for (const int32_t id : {5, 6, 7, 8}) EXPECT_EQ(Call(Cmd::RemoveLink, id), NoSuchLink) << id;
}

}  // namespace
}  // namespace velto::test

// What reaches the callback method, and the other reports to the host.
#include "core/host_bridge.h"
#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

// Checks the way an event takes from the area to the host's callback method and back, then the
// redraw requests and edit menu flags reported to the host. Most tests fire an event directly and
// read the recorded calls; those that set react let the method call back into the area while its
// event is still under way. These nested calls are the delicate part: each guard or value that an
// event sets must be in force during it and restored after it.
class AreaEvents : public CalendarTest {
protected:
    bool IsHeard(AreaEvent event) {
        // Dropping earlier calls first makes the answer depend on this one event alone.
        heard.clear();
        AreaFireEvent(Record(), event);
        return !heard.empty();
    }
};

TEST_F(AreaEvents, TheMethodGetsNineParameters) {
    Add(7, {March(10), Time(9)}, {March(11), Time(10)}, 3);
    AreaFireEvent(Record(), AreaEvent::Moved, EventAbout(*ApptFindByKey(Record(), 7)));
    ASSERT_EQ(heard.size(), 1u);
    const host::MethodCall& call = heard[0];
    // The event number 2 is Moved, 7 is the key and the last 3 the user. With the two dates below
    // these make up the nine parameters.
    EXPECT_EQ((Longs{call.area, call.event, call.value, call.startTime, call.endTime, call.first, call.second}),
              (Longs{area, 2, 7, Time(9), Time(10), 0, 3}));
    EXPECT_EQ((Dates{call.startDate, call.endDate}), (Dates{March(10), March(11)}));
}

// The fixture fails on a text that is not given back.
TEST_F(AreaEvents, OnlyNumbersAreAnswers) {
    // Fractions are cut off towards zero, so -2.9 gives -2, and a number too large for 32 bits
    // becomes the largest that fits. A text counts as no answer even if it reads as a number.
    const std::pair<host::Value, int32_t> kCases[] = {{17, 17},           {2.9, 2},        {-2.9, -2},
                                                      {1e300, INT32_MAX}, {Text(u"1"), 0}, {host::Undefined{}, 0}};
    host::Value answer;
    // The method captures the variable by reference, so defining it once is enough for all cases.
    host.DefineMethod(u"Answer", [&](const host::MethodCall&) { return answer; });
    Call(Cmd::SetCallbackMethod, u"Answer");
    for (const auto& [given, expected] : kCases) {
        answer = given;
        EXPECT_EQ(AreaFireEvent(Record(), AreaEvent::Deleting), expected);
    }
}

TEST_F(AreaEvents, AnEmptyNameSilencesAndAnUnknownOneIsForgotten) {
    Call(Cmd::SetCallbackMethod, u"");
    EXPECT_FALSE(IsHeard(AreaEvent::Click));
    // Silencing keeps the name on record, while a name the host does not know, further down,
    // replaces it with none.
    EXPECT_EQ(Call(Cmd::GetCallbackMethod).text(), u"Listen");
    Call(Cmd::SetCallbackMethod, u"Listen");
    Call(Cmd::SetCallbackMethod, u"Nobody");
    EXPECT_FALSE(IsHeard(AreaEvent::Click));
    EXPECT_EQ(Call(Cmd::GetCallbackMethod).text(), u"");
}

TEST_F(AreaEvents, EventsAreSwitchedAndSuppressed) {
    area = host.CreateArea({});
    Call(Cmd::SetCallbackMethod, u"Listen");
    // None of these numbers is an event, and enabling them must change nothing. The loop below
    // then finds events 1 to 10 on, as in a new area, and the rest off.
    for (const int32_t event : {INT32_MIN, 0, 37, INT32_MAX}) Call(Cmd::EnableEvent, event, true);
    for (int32_t event = -1; event <= 37; ++event) {
        EXPECT_EQ(Call(Cmd::IsEventEnabled, event), int32_t{event >= 1 && event <= 10}) << event;
    }
    // A 2 switches the event off, as the check below shows.
    Call(Cmd::EnableEvent, AreaEvent::Click, 2);
    Call(Cmd::SuppressEvent, AreaEvent::Drop);
    EXPECT_FALSE(IsHeard(AreaEvent::Click));
    EXPECT_FALSE(IsHeard(AreaEvent::Drop));
    EXPECT_TRUE(IsHeard(AreaEvent::DoubleClick));
}

TEST_F(AreaEvents, NestedEventsLeaveTheOuterOccurrenceReadable) {
    Longs read;
    react = [&](const host::MethodCall& call) {
        if (AreaEvent{call.event} == AreaEvent::AppointmentClick) {
            Call(Cmd::RemoveAppointment, 99);
            Call(Cmd::SetDisplayedDate, March(17));
        }
        // Runs after the nested calls, so the inner events add their readings before the click
        // adds its own. The click must find its 4 again although the reload in between read 0.
        read.push_back(Call(Cmd::GetEventOccurrence));
        return 0;
    };
    AreaFireEvent(Record(), AreaEvent::AppointmentClick, {.occurrence = 4});
    EXPECT_EQ(read, (Longs{4, 0, 4}));  // the failure, the reload, the click
    EXPECT_EQ(Call(Cmd::GetEventOccurrence), 0);
}

TEST_F(AreaEvents, AMethodThatFailsOnHearingOfAFailureDoesNotCallItself) {
    react = [&](const host::MethodCall&) -> int32_t { return Call(Cmd::RemoveUser, 99); };
    Call(Cmd::RemoveAppointment, 99);
    Call(Cmd::RemoveColumn, 99);
    // The failing RemoveUser within the method is missing from the list. The second call shows
    // that the block ends with the report and does not swallow later failures.
    EXPECT_EQ(TakeFailures(), (std::vector{ResultCode::NoSuchAppointment, ResultCode::NoSuchColumn}));
}

// Whatever sends the Reload event, the method that answers it does not hear it again; other events it does.
TEST_F(AreaEvents, TheReloadEventIsNotSentWithinItself) {
    react = [&](const host::MethodCall& call) {
        if (AreaEvent{call.event} == AreaEvent::Reload) {
            EXPECT_EQ(AreaFireEvent(Record(), AreaEvent::Reload), 0);
            AreaFireEvent(Record(), AreaEvent::Click, {.value = 1});
        }
        return 1;
    };
    EXPECT_EQ(AreaFireEvent(Record(), AreaEvent::Reload), 1);
    // A second time, because a guard that stayed set after the first would silence all later
    // reloads.
    EXPECT_EQ(AreaFireEvent(Record(), AreaEvent::Reload), 1);
    EXPECT_EQ(ValuesOf(AreaEvent::Reload).size(), 2u);
    EXPECT_EQ(ValuesOf(AreaEvent::Click), (Longs{1, 1}));
}

TEST_F(AreaEvents, NoRedrawIsAskedForWhileTheHostDraws) {
    host.onRedraw = [&](int32_t) {
        Record().form.currentEvent = HostEvent::Draw;
        // Another host event arrives within the draw. The request after it still has to go by the
        // draw that is under way, not by the event just finished.
        host.Send(area, EventCode::HeightQuery);
        // With the mark cleared, a redraw already noted cannot be the reason why the inner request
        // goes uncounted.
        Record().marks.redraw = false;
        AreaRequestRedraw(Record(), RedrawReason::AfterEvent);
        EXPECT_EQ(HostError(), kHostErrorWrongEvent);
    };
    AreaRequestRedraw(Record(), RedrawReason::WhileTracking);
    EXPECT_EQ(host.redrawRequests, 1);
    EXPECT_TRUE(host.WantsRedraw(area));
}

TEST_F(AreaEvents, TheEditMenuFollowsTheSelection) {
    // The comma makes the report run first, so that the flags read are those it has just sent.
    const auto flags = [&] { return AreaReportSelection(Record()), host.editMenuFlags; };
    EXPECT_EQ(flags(), 0x10);
    AddAllDay(1, March(10), March(10));
    // An appointment to select adds 0x40; selecting it adds a further 0x2C, which gives 0x7C.
    EXPECT_EQ(flags(), 0x50);
    Call(Cmd::SelectAppointments, Longs{1});
    EXPECT_EQ(flags(), 0x7C);
}

}  // namespace
}  // namespace velto::test

// Clicks, hovering, keys, the edit menu, drops, and the commands that ask what lies where.
#include "commands/groups.h"
#include "commands/styled_text.h"
#include "tests/interaction/input_test.h"
#include "views/day_cells.h"
#include "views/time_mapping.h"

namespace velto::test {
namespace {

using enum AreaEvent;
using headless::machine;
using Pointing = InputTest;

constexpr host::Event kDeleteKey{.code = EventCode::Key, .key = 149};
// What Send answers for a key that the area leaves alone. The deletion tests compare with it to
// tell whether a key was taken.
constexpr int64_t kNotHandled = 112;

Date DaysLater(Date date, int32_t days) {
    const CalDate later = DateAddDays({date.day, date.month, date.year}, days);
    return {later.day, later.month, later.year};
}

// The first press only sets the scene, since Play forgets what was heard before: the three events
// listed come from the second press alone.
TEST_F(Pointing, ADoubleClickIsASecondPressOnTheSamePixelInTime) {
    Show(ViewKind::Days);
    EXPECT_EQ(Call(Cmd::GetClickKind), ClickKind::None);
    const PixelPoint point = On(kMeeting);
    Play({point});
    Play({.press = point, .followsAtOnce = true});
    EXPECT_EQ(Heard(), (Events{BeforeMove, AppointmentDoubleClick, DoubleClick}));
    EXPECT_EQ(Last(DoubleClick).value, kMeeting);
    EXPECT_EQ(Call(Cmd::GetClickKind), ClickKind::Double);
    // The same pixel again, but not at once: the time alone makes this a single click.
    Play({point});
    EXPECT_EQ(Call(Cmd::GetClickKind), ClickKind::Single);
    // At once after a single press, but one pixel to the right: the place alone makes this a
    // single click too.
    Play({.press = {point.x + 1, point.y}, .followsAtOnce = true});
    EXPECT_EQ(Call(Cmd::GetClickKind), ClickKind::Single);

    // The command fills in zone and date for the last press, which still lies on the meeting and
    // so on the 11th.
    int32_t zone = 0;
    Date date;
    Call(Cmd::GetLastClick, &zone, &date);
    EXPECT_EQ(HitZone{zone}, HitZone::Content);
    EXPECT_EQ(date, March(11));
}

// The method that asks about the last click while it hears of one learns of that click.
TEST_F(Pointing, TheLastClickIsTheOneBeingReported) {
    Show(ViewKind::Days);
    std::vector<std::pair<HitZone, Date>> told;
    // Asks on every event, whatever its kind, so that an event raised before the click is stored
    // would tell of the click before it.
    react = [&](const host::MethodCall&) {
        int32_t zone = 0;
        Date date;
        Call(Cmd::GetLastClick, &zone, &date);
        told.emplace_back(HitZone{zone}, date);
        return 0;
    };
    // The three differ in day, and the first also in zone, so an answer left over from the press
    // before cannot pass. Nothing lies on the 12th, so there the date comes from the place alone.
    const std::tuple<PixelPoint, HitZone, Date> clicks[] = {{On(kHoliday), HitZone::AllDayBand, March(10)},
                                                            {On(kReview), HitZone::Content, March(13)},
                                                            {At(12, Time(9)), HitZone::Content, March(12)}};
    for (const auto& [point, zone, date] : clicks) {
        told.clear();
        Play({point});
        // One entry is expected for each event heard in this press, all with the same zone and
        // date.
        EXPECT_EQ(told, (std::vector(heard.size(), std::pair{zone, date}))) << date.day;
    }
}

TEST_F(Pointing, ClicksSelectAsTheModeAllows) {
    const std::pair<SelectionMode, Longs> cases[] = {
        {SelectionMode::None, {}}, {SelectionMode::Single, {kReview}}, {SelectionMode::Multiple, {kMeeting, kReview}}};
    for (const auto& [mode, selected] : cases) {
        Show(ViewKind::Days);
        Call(Cmd::SetSelectionMode, mode);
        Play({On(kMeeting)});
        // With the control key the review joins the meeting in Multiple, takes its place in
        // Single, and is not selected in None.
        Play({.press = On(kReview), .control = true});
        EXPECT_EQ(Selected(), selected);
        // An empty spot in the all-day band, level with the holiday but farther right. A press on
        // nothing clears the selection.
        Play({{700, On(kHoliday).y}});
        EXPECT_EQ(Selected(), Longs{});
        EXPECT_EQ(Last(Click).first, 1);
        host.Send(area, EventCode::EditSelectAll);
        // Selecting all takes the four appointments of the plan, the locked one included. In
        // Single it selects none, not just one.
        EXPECT_EQ(Selected().size(), mode == SelectionMode::Multiple ? 4u : 0u);
    }
    // Show has made a new area, so the frame is drawn in the mode that an area starts with, not in
    // the last one of the loop.
    Show(ViewKind::Gantt);
    // The drag starts on an empty spot at the lower right, reaches the meeting and draws back to
    // the review. Only what the frame holds at its end is selected, so the meeting is not.
    Play({{770, 500}, {On(kMeeting), On(kReview)}});
    EXPECT_EQ(Selected(), (Longs{kReview, kLocked}));
}

// The 12th is empty, so Click is the only event that such a press raises. The suppression is used
// up by the first press, and the second is heard again.
TEST_F(Pointing, AnEventIsSuppressedForOnePress) {
    Show(ViewKind::Days);
    Call(Cmd::SuppressEvent, Click);
    Play({At(12, Time(9))});
    EXPECT_EQ(Heard(), Events{});
    Play({At(12, Time(9))});
    EXPECT_EQ(Heard(), Events{Click});
}

TEST_F(Pointing, TheCursorTellsWhatAPressWouldDo) {
    // The cursor belongs to the headless machine, not to the area, and keeps its last value until
    // something sets it.
    const auto cursorAt = [&](PixelPoint point) { return PlayHover(host, area, point), machine.cursor; };
    Show(ViewKind::Days);
    EXPECT_EQ(cursorAt(On(kMeeting)), SystemCursor::Hand);
    // In the days, time runs downwards for a timed box and sideways for one in the all-day band,
    // and the cursor over an edge follows that direction.
    EXPECT_EQ(cursorAt(On(kMeeting, DragKind::EndEdge)), SystemCursor::SizeVertical);
    EXPECT_EQ(cursorAt(On(kHoliday, DragKind::StartEdge)), SystemCursor::SizeHorizontal);
    EXPECT_EQ(cursorAt(On(kLocked)), SystemCursor::Forbidden);
    // Forbidden is what the locked appointment set in the line before. The check rests on that
    // order: a hover put between the two would change what is expected here.
    EXPECT_EQ(cursorAt({795, 300}), SystemCursor::Forbidden) << "a scroll bar leaves it alone";
    EXPECT_EQ(cursorAt(Middle(Part(AreaPart::AllDaySplitter))), SystemCursor::Arrow);
    Show(ViewKind::Gantt);
    EXPECT_EQ(cursorAt({100, 300}), SystemCursor::SizeHorizontal);
    EXPECT_EQ(cursorAt({0, 0}), SystemCursor::Arrow);
}

TEST_F(Pointing, ATipShowsOnceForEachVisitUnlessRefused) {
    Show(ViewKind::UserColumns);
    Call(Cmd::SetAppointmentProperty, kMeeting, ApptProperty::Tip, 0.0, u"Bring cake");
    // The middle of the meeting is 12:00, and three hours on is 15:00, which is past its end at
    // 14:00 and so outside the box.
    const PixelPoint on = On(kMeeting), below = Later(on, Time(3));
    // A visit starts outside the box, so that coming onto it counts as new. The second hover on
    // the same point must not bring a second tip.
    const auto visit = [&] {
        for (const PixelPoint point : {below, on, on}) PlayHover(host, area, point);
    };
    visit();
    ASSERT_EQ(host.tips.size(), 1u);
    EXPECT_EQ(host.tips[0].text, u"Bring cake");
    // The tip is given a rectangle that has the pointer between its top and its bottom.
    EXPECT_LT(host.tips[0].rect.top, On(kMeeting).y);
    EXPECT_GT(host.tips[0].rect.bottom, On(kMeeting).y);
    EXPECT_FALSE(host.tipsEnabled);

    // From here on the number of tips must stay at one: this visit is refused by the method's
    // answer.
    Answer(BeforeTip, 1);
    visit();
    // In the third visit the method removes the very appointment it is asked about, so no tip may
    // be shown for it afterwards.
    react = [&](const host::MethodCall& call) -> int32_t {
        return call.event == ToNumber(BeforeTip) ? int32_t{Call(Cmd::RemoveAppointment, kMeeting)} : 0;
    };
    visit();
    // One question for each of the three visits. Hovering does not go through Play, so what was
    // heard adds up from Show on.
    EXPECT_EQ(ValuesOf(BeforeTip).size(), 3u);
    EXPECT_EQ(host.tips.size(), 1u);
}

// The host shows a tip on a pale background of its own, where the box's white text could not be read.
TEST_F(Pointing, AStyledTipLeavesItsPlainWordsInTheTipsColour) {
    Show(ViewKind::Days);
    Call(Cmd::SetStyledText, ApptText::Tip, kMeeting, u"Bring <SPAN STYLE=\"color:#FF0000;\">cake</SPAN> now");
    PlayHover(host, area, On(kMeeting));
    ASSERT_EQ(host.tips.size(), 1u);
    EXPECT_TRUE(host.tips[0].isRtf);
    const std::string rtf = host::ToUtf8(host.tips[0].text);
    // The colour table starts with an empty entry, number 0, which stands for the reader's default
    // colour. White is then entry 1, and the red of the SPAN is entry 2.
    EXPECT_NE(rtf.find("{\\colortbl;\\red255\\green255\\blue255;\\red255\\green0\\blue0;}"), std::string::npos) << rtf;
    // The words outside the SPAN must use entry 0, not the white of entry 1, and the colour must
    // go back to 0 after the red word.
    for (const char* word : {"\\cf0\nBring ", "\\cf2\ncake", "\\cf0\n now}"}) {
        EXPECT_NE(rtf.find(word), std::string::npos) << word << " in " << rtf;
    }
}

TEST_F(Pointing, DeletingSparesWhatIsLockedOrRefused) {
    Show(ViewKind::Days);
    // Sent before there is an answer, so the area carries it out and all four are selected. The
    // two commands after it are answered with 1, and the appointments stay.
    host.Send(area, EventCode::EditSelectAll);
    Answer(EditMenu, 1);
    host.Send(area, EventCode::EditClear);
    host.Send(area, EventCode::EditRedo);
    // The values that the method hears for selecting all, clearing and redoing, in the order in
    // which they were sent.
    EXPECT_EQ(ValuesOf(EditMenu), (Longs{6, 5, 7}));
    EXPECT_EQ(host.Send(area, {.code = EventCode::Key, .key = 'x'}).answer, kNotHandled);
    EXPECT_EQ(Call(Cmd::CountAppointments), 4);

    // Three outcomes in one deletion: the meeting is let go, the review is removed by the method
    // itself while it is asked, and the holiday is refused. The area must get through its list
    // although an appointment vanishes on the way.
    react = [&](const host::MethodCall& call) {
        if (call.event == ToNumber(Deleting) && call.value == kReview) Call(Cmd::RemoveAppointment, kReview);
        return call.value == kHoliday;
    };
    EXPECT_NE(host.Send(area, kDeleteKey).answer, kNotHandled);
    // The locked appointment is not even asked about.
    EXPECT_EQ(ValuesOf(Deleting), (Longs{kMeeting, kReview, kHoliday}));
    // What was refused and what is locked stay selected; the two that are gone have left the
    // selection.
    EXPECT_EQ(Selected(), (Longs{kHoliday, kLocked}));

    // Two appointments are still selected, so it is the option and not an empty selection that
    // makes the area leave the key alone.
    Set(AreaOption::DeleteKeys, 0);
    EXPECT_EQ(host.Send(area, kDeleteKey).answer, kNotHandled);
}

// The meeting repeats daily from the 11th, so a press on the 12th at 12:00 lands inside an
// occurrence that runs from 10:00 to 14:00.
TEST_F(Pointing, DeletingAnOccurrenceLeavesItOutOfTheSeries) {
    Show(ViewKind::Days);
    Call(Cmd::SetRecurrenceFrequency, kMeeting, Frequency::Daily);
    Draw();
    Play({At(12, Time(12))});
    // Drops the events of the press, which would otherwise stand before the two of the deletion.
    heard.clear();
    host.Send(area, kDeleteKey);
    EXPECT_EQ(Heard(), (Events{Deleting, OccurrenceDeleted}));
    Longs exceptions;
    Call(Cmd::GetRecurrenceExceptions, kMeeting, &exceptions);
    // The exception is the start of the occurrence, 10:00, not the 12:00 at which it was pressed.
    EXPECT_EQ(exceptions, Longs{host.Call(Cmd::ToTimestamp, March(12), Time(10))});
}

// A moved occurrence goes back to its place when the series is made again, unless the method keeps the move as the
// guide shows: it leaves the old start out of the series and adds an appointment of its own in the new place.
TEST_F(Pointing, AMovedOccurrenceStaysOnlyWhenTheMethodKeepsIt) {
    constexpr int32_t kOwnKey = 100;
    for (const bool keeps : {false, true}) {
        Show(ViewKind::Days);
        Call(Cmd::SetRecurrenceFrequency, kMeeting, Frequency::Daily);
        Draw();
        react = [&](const host::MethodCall& call) {
            // An occurrence number of 0 means the series' own first instance, which needs no
            // keeping. Only the other occurrences are turned into appointments.
            if (!keeps || call.event != ToNumber(Moved) || Call(Cmd::GetEventOccurrence) == 0) return 0;
            Date oldDate;
            int32_t oldStart = 0;
            // The event carries the new place. The start to leave out is the old one, here the
            // 12th at 10:00, and has to be asked for.
            Call(Cmd::GetEventOldValues, &oldDate, &oldStart);
            Longs starts;
            // Setting the exceptions replaces the whole list, so the present ones are read first
            // and the new one is added to them.
            Call(Cmd::GetRecurrenceExceptions, call.value, &starts);
            starts.push_back(host.Call(Cmd::ToTimestamp, oldDate, oldStart));
            Call(Cmd::SetRecurrenceExceptions, call.value, starts);
            Call(Cmd::AddAppointment, kOwnKey, u"Moved", u"", call.first, call.startDate, call.startTime, call.endDate,
                 call.endTime, call.second);
            return 0;
        };
        // Pressed at 12:00 and released at 13:00, the occurrence moves by one hour and starts at
        // 11:00.
        Play({At(12, Time(12)), {At(12, Time(13))}});
        Call(Cmd::SetAppointmentProperty, kMeeting, ApptProperty::Title, 0.0, u"Planning");  // makes the series again
        Draw();
        // The key, whether it is an occurrence, and the hour at which it starts
        std::vector<std::tuple<int32_t, bool, int32_t>> onTheTwelfth;
        for (const Appointment* appt : Record().appointments.all()) {
            const DateTimeSpan& span = appt->span;
            if (span.startDate.day == 12)
                onTheTwelfth.emplace_back(appt->key, appt->occurrence > 0, span.startSeconds / Time(1));
        }
        // Exactly one appointment may start on the 12th: either the kept one at 11:00 under its
        // own key, or the occurrence back at 10:00. Both together would mean that the old start
        // was not left out.
        const auto expected = keeps ? std::tuple(kOwnKey, false, 11) : std::tuple(kMeeting, true, 10);
        EXPECT_EQ(onTheTwelfth, (std::vector{expected})) << keeps;
    }
}

// A weekly series from Tuesday 9 January 2024 at 9:00 to 10:00, without its instance of the 16th: what the user does
// to its first instance, the series does, and what it left out stays out.
class MovingASeries : public InputTest {
public:
    static constexpr int32_t kSeries = 20;
    static constexpr int32_t kOwnKey = 100;
    static constexpr Date January(int16_t day) { return {day, 1, 2024}; }

    // Leaves the series drawn and ready to be pressed. The March plan of Show stays in the area,
    // which is why the helpers below pick by key.
    void ShowTheSeries(ViewKind view = ViewKind::Days) {
        Show(view);
        // Switched off before the two calls below change the range.
        Set(AreaOption::ReloadOnRangeChange, 0);
        Call(Cmd::SetDisplayedDate, January(8));
        // The 21 days run from the 8th to the 28th and hold the Tuesdays 9, 16 and 23. With the
        // 16th left out, two instances remain to be seen.
        Call(Cmd::SetDayCount, 21);
        // A quarter of an hour, or 900 seconds: the moves by 1:15 below would not fit the hour
        // that Show sets.
        Call(Cmd::SetTimeStep, 15 * 60);
        Add(kSeries, {January(9), Time(9)}, {January(9), Time(10)});
        Call(Cmd::SetRecurrenceFrequency, kSeries, Frequency::Weekly);
        // An exception names an exact start, day and time. One that no longer matches the start of
        // an instance leaves nothing out.
        Call(Cmd::SetRecurrenceExceptions, kSeries, Longs{Stamp(January(16), Time(9))});
        Draw();
    }

    int32_t Stamp(Date date, int32_t time) { return host.Call(Cmd::ToTimestamp, date, time); }

    // All instances share one key, so they are told apart by the day on which they start. If there
    // is none, the test is marked as failed and goes on with the point 0, 0.
    PixelPoint OnInstance(int16_t day) {
        for (Appointment* appt : Record().appointments.all()) {
            if (appt->key == kSeries && appt->span.startDate.day == day) return On(*appt);
        }
        ADD_FAILURE() << "nothing on the " << day << "th";
        return {};
    }

    // This overload hides the ones of InputTest, so a call by key has to be written InputTest::On.
    // It reads only the appointment's own shape, without turning to that of a user.
    PixelPoint On(const Appointment& appt, DragKind kind = DragKind::Move) {
        const AppointmentShape& shape = appt.shape;
        if (kind == DragKind::Move) return Middle(shape.box.rects[0].rect);
        return Middle(kind == DragKind::StartEdge ? shape.startHandle : shape.endHandle);
    }

    // "9th 10:15" for each instance, and then the starts left out
    std::vector<std::string> Shown() {
        // Draws first, so that the list holds the instances as they are after the latest change.
        Draw();
        std::vector<std::string> lines;
        char line[40];
        for (const Appointment* appt : Record().appointments.all()) {
            if (appt->key != kSeries && appt->key != kOwnKey) continue;
            const DateTimeSpan& span = appt->span;
            std::snprintf(line, sizeof line, "%s%dth %d:%02d", appt->key == kOwnKey ? "own " : "", span.startDate.day,
                          span.startSeconds / 3600, span.startSeconds / 60 % 60);
            lines.emplace_back(line);
        }
        // Sorted as text, so "23th" comes before "9th" and "own" after all the digits. The
        // exceptions are added only after the sort, and so stay last and in the order in which
        // they are stored.
        std::ranges::sort(lines);
        Longs starts;
        Call(Cmd::GetRecurrenceExceptions, kSeries, &starts);
        for (const int32_t start : starts) {
            const DateTime moment = DateFromSeconds(Timestamp(start));
            std::snprintf(line, sizeof line, "without %dth %d:%02d", moment.date.day, moment.seconds / 3600,
                          moment.seconds / 60 % 60);
            lines.emplace_back(line);
        }
        return lines;
    }

    // The user moves the instance on that day by two hours, and the method keeps it as the guide shows.
    void MoveAnOccurrence(int16_t day) {
        // Set for this one drag only. Left in place, it would also answer the gesture that the
        // test plays next.
        react = [&](const host::MethodCall& call) { return KeepAMovedOccurrence(call); };
        Play({OnInstance(day), {Later(OnInstance(day), Time(2))}});
        react = nullptr;
        Draw();
    }

    // Leaves the old start out of the series and adds an appointment under kOwnKey at the new
    // place. The key is fixed, so this serves one moved occurrence for each series shown.
    int32_t KeepAMovedOccurrence(const host::MethodCall& call) {
        // For the first instance the series itself has moved, and nothing is to be split off.
        if (call.event != ToNumber(AreaEvent::Moved) || Call(Cmd::GetEventOccurrence) == 0) return 0;
        Date oldDate;
        int32_t oldStart = 0;
        Call(Cmd::GetEventOldValues, &oldDate, &oldStart);
        Longs starts;
        Call(Cmd::GetRecurrenceExceptions, call.value, &starts);
        starts.push_back(Stamp(oldDate, oldStart));
        Call(Cmd::SetRecurrenceExceptions, call.value, starts);
        Call(Cmd::AddAppointment, kOwnKey, u"Moved", u"", call.first, call.startDate, call.startTime, call.endDate,
             call.endTime, call.second);
        return 0;
    }
};

// Each case moves the first instance and expects the left-out start to shift by the same amount.
// If it stayed at 9:00, it would match no instance any more, and the 16th would come back.
TEST_F(MovingASeries, TakesWhatItLeavesOutAlong) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        // Called only once the series is drawn, since the points of the gesture are read from its
        // shapes.
        std::function<Gesture(MovingASeries&)> prepare;
        Lines shown;
        int32_t answer = 0;  // to the Moved and Resized events
    };
    const Case cases[] = {
        {"later that day",
         [](MovingASeries& t) {
             // From 9:00 by 1:15 to 10:15, and the exception of the 16th likewise from 9:00 to
             // 10:15.
             return Gesture{t.OnInstance(9), {t.Later(t.OnInstance(9), Time(1, 15))}};
         },
         {"23th 10:15", "9th 10:15", "without 16th 10:15"}},
        {"to the next day",
         [](MovingASeries& t) {
             const PixelPoint from = t.OnInstance(9);
             // Only x changes, to the middle of the next day's column. The height and so the time
             // stay, and the exception goes from the 16th to the 17th at 9:00.
             const DayCell* next = DayCellsFindDate(t.Record().layout.dayCells, {10, 1, 2024});
             return Gesture{from, {{Truncate((next->rect.left + next->rect.right) / 2), from.y}}};
         },
         {"10th 9:00", "24th 9:00", "without 17th 9:00"}},
        {"its start earlier",
         [](MovingASeries& t) {
             // Pulling the start edge changes the length and not the end, but the start goes to
             // 8:00 and the exception has to go with it.
             const PixelPoint from = t.On(*ApptFindByKey(t.Record(), kSeries), DragKind::StartEdge);
             return Gesture{from, {t.Later(from, -Time(1))}};
         },
         {"23th 8:00", "9th 8:00", "without 16th 8:00"}},
        {"with its group",
         [](MovingASeries& t) {
             constexpr int32_t kFollowed = 21;
             // The user drags this single appointment and not the series. The Follow option of
             // their group carries the same 1:15 over to the series.
             t.Add(kFollowed, {January(11), Time(14)}, {January(11), Time(15)});
             t.Call(Cmd::SetGroupOption, t.Call(Cmd::AddGroup, Reals{kSeries, kFollowed}), GroupOption::Follow, 1.0);
             t.Draw();
             const PixelPoint from = t.InputTest::On(kFollowed);
             return Gesture{from, {t.Later(from, Time(1, 15))}};
         },
         {"23th 10:15", "9th 10:15", "without 16th 10:15"}},
        {"refused",
         [](MovingASeries& t) {
             // The same drag as in the first case, but the method answers 1: neither the series
             // nor its exception may move.
             return Gesture{t.OnInstance(9), {t.Later(t.OnInstance(9), Time(1, 15))}};
         },
         {"23th 9:00", "9th 9:00", "without 16th 9:00"},
         1},
        {"after an occurrence was moved",
         [](MovingASeries& t) {
             // Leaves two exceptions, the 16th and the 23rd at 9:00, and an appointment of its own
             // at 11:00. The drag then takes both exceptions to 10:15, while the separate
             // appointment stays where it is.
             t.MoveAnOccurrence(23);
             return Gesture{t.OnInstance(9), {t.Later(t.OnInstance(9), Time(1, 15))}};
         },
         {"9th 10:15", "own 23th 11:00", "without 16th 10:15", "without 23th 10:15"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ShowTheSeries();
        // Has to run before the method is set below, because preparing may move an occurrence,
        // which sets and clears the method itself.
        const Gesture gesture = test.prepare(*this);
        // Starts at -1, so that the 0 expected below proves that an event was heard and that it
        // named the series and not an occurrence.
        int32_t occurrence = -1;
        react = [&](const host::MethodCall& call) {
            // A drag of the edge ends in Resized and the others in Moved, so both are listened to
            // and both get the answer of the case.
            const bool reported =
                call.event == ToNumber(AreaEvent::Moved) || call.event == ToNumber(AreaEvent::Resized);
            if (reported) occurrence = Call(Cmd::GetEventOccurrence);
            return reported ? test.answer : 0;
        };
        Play(gesture);
        react = nullptr;
        EXPECT_EQ(occurrence, 0);
        EXPECT_EQ(Shown(), test.shown);
    }
}

// The method that changes the series itself keeps what it sets: by the start's property, or its own exceptions.
TEST_F(MovingASeries, ByTheMethodKeepsTheExceptionsAsSet) {
    ShowTheSeries();
    // The property moves the series, but not its exceptions: the 16th at 9:00 matches no start any
    // more, and the instance of the 16th shows at 10:15.
    Call(Cmd::SetAppointmentProperty, kSeries, ApptProperty::StartTime, double{Time(10, 15)});
    Call(Cmd::SetAppointmentProperty, kSeries, ApptProperty::EndTime, double{Time(11)});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"16th 10:15", "23th 10:15", "9th 10:15", "without 16th 9:00"}));

    ShowTheSeries();
    react = [&](const host::MethodCall& call) {
        if (call.event == ToNumber(AreaEvent::Moved)) {
            // Given in terms of the new start, 10:15. The area must not shift it by another 1:15
            // to 11:30, nor put back the exception of the 16th.
            Call(Cmd::SetRecurrenceExceptions, kSeries, Longs{Stamp(January(23), Time(10, 15))});
        }
        return 0;
    };
    Play({OnInstance(9), {Later(OnInstance(9), Time(1, 15))}});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"16th 10:15", "9th 10:15", "without 23th 10:15"}));
}

// Every way of moving a whole series keeps out the instances that it left out, whatever its days: Tuesdays and
// Thursdays without Thursday the 11th, its first instance taken to Wednesday the 10th; and every Tuesday from 9:00 to
// 17:00 without the 16th, pushed to 17:00 after a task.
TEST_F(MovingASeries, KeepsOutWhatItLeftOutOnEveryPath) {
    constexpr int32_t kTask = 22, kFollowed = 23, kNewLink = 30;
    // What differs between the series: the weekdays, none meaning the day of the start, the end
    // time, the day left out at 9:00, and where the first instance is to go.
    struct Series {
        const char* name;
        Longs days;
        int32_t endTime;
        int16_t leftOut;
        Date movedTo;
        int32_t movedTime;
        std::vector<std::string> shown;
    };
    // In the first series only the first instance goes to Wednesday; the others keep to Tuesday
    // and Thursday, and so the exception stays on the 11th. In the second the time of day changes,
    // and the exception goes along from 9:00 to 17:00.
    const Series allSeries[] = {
        {"on two days, moved a day",
         {2, 4},
         Time(10),
         11,
         January(10),
         Time(9),
         {"10th 9:00", "16th 9:00", "18th 9:00", "23th 9:00", "25th 9:00", "without 11th 9:00"}},
        {"weekly, moved eight hours",
         {},
         Time(17),
         16,
         January(9),
         Time(17),
         {"23th 17:00", "9th 17:00", "without 16th 17:00"}},
    };
    // Where a timed box is pressed: a little below its top, so that the hours after it are still in sight.
    const auto pressOn = [](MovingASeries& t, int32_t key) {
        const RectF& box = ApptFindByKey(t.Record(), key)->shape.box.rects[0].rect;
        if (ViewHasRows(t.Record().view.kind)) return Middle(box);
        return PixelPoint{Truncate((box.left + box.right) / 2), Truncate(box.top + 6)};
    };
    struct Path {
        const char* name;
        ViewKind view;
        // Given the seconds by which the series moves, and where it is to start
        std::function<void(MovingASeries&, int64_t, Timestamp)> move;
    };
    // Splits the move into whole days and a rest. 86400 seconds give one day and nothing over;
    // 28800 give no day and eight hours along the time axis.
    const auto draggedBy = [](MovingASeries& t, PixelPoint from, int64_t seconds) {
        const int64_t days = seconds / kSecondsPerDay;
        PixelPoint to = t.Later(from, static_cast<int32_t>(seconds - days * kSecondsPerDay));
        if (days != 0 && !ViewHasRows(t.Record().view.kind)) {
            // Here days lie side by side, so they cannot be reached along the time axis. The
            // target is the column that lies the given number of days after the one under the
            // press.
            const DateTime at = LayoutPointToDateTime(t.Record(), {ToFloat(from.x), ToFloat(from.y)});
            const DayCell* cell = DayCellsFindDate(t.Record().layout.dayCells, DateAddDays(at.date, days));
            to.x = Truncate((cell->rect.left + cell->rect.right) / 2);
        } else if (days != 0) {
            // In a timeline the days lie on the same axis as the hours, so they are simply added
            // to the rest.
            to = t.Later(to, static_cast<int32_t>(days * kSecondsPerDay));
        }
        t.Play({from, {to}});
    };
    // The task lasts three hours and ends at the given moment, so that a finish-to-start link puts
    // the start of the series right there. For an end on the 10th at 9:00 it starts at 6:00.
    const auto addTaskEndingAt = [](MovingASeries& t, Timestamp end) {
        const DateTime last = DateFromSeconds(end), first = DateFromSeconds(end - Time(3));
        t.Add(kTask, {{first.date.day, first.date.month, first.date.year}, first.seconds},
              {{last.date.day, last.date.month, last.date.year}, last.seconds});
        t.Draw();
    };
    const Path paths[] = {
        {"dragged in the days", ViewKind::Days,
         [&](MovingASeries& t, int64_t by, Timestamp) { draggedBy(t, pressOn(t, kSeries), by); }},
        {"following its group", ViewKind::Days,
         [&](MovingASeries& t, int64_t by, Timestamp) {
             // A single appointment on Friday the 12th, which is dragged in place of the series;
             // the group makes the series follow.
             t.Add(kFollowed, {January(12), Time(9)}, {January(12), Time(10)});
             t.Call(Cmd::SetGroupOption, t.Call(Cmd::AddGroup, Reals{kSeries, kFollowed}), GroupOption::Follow, 1.0);
             t.Draw();
             draggedBy(t, pressOn(t, kFollowed), by);
         }},
        {"in the Gantt's selection", ViewKind::Gantt,
         [&](MovingASeries& t, int64_t by, Timestamp) { draggedBy(t, pressOn(t, kSeries), by); }},
        {"pushed by a new link", ViewKind::Gantt,
         [&](MovingASeries& t, int64_t, Timestamp to) {
             addTaskEndingAt(t, to);
             // The method's answer to the new link is the id it is to have.
             t.Answer(AreaEvent::LinkCreated, kNewLink);
             // Drawn from the end of the task to the start of the series, which makes a link from
             // finish to start.
             t.Play({t.InputTest::On(kTask, DragKind::EndEdge), {t.InputTest::On(kSeries, DragKind::StartEdge)}, true});
             // The link that Show adds to the plan, and the new one.
             EXPECT_EQ(t.Record().links.count, 2);
         }},
        {"pushed after its dragged predecessor", ViewKind::Gantt,
         [&](MovingASeries& t, int64_t, Timestamp to) {
             // The task ends an hour too early, and the drag by one hour brings its end to the
             // target. For 17:00 it goes from 13:00 to 16:00 on to 14:00 to 17:00.
             addTaskEndingAt(t, to - Time(1));
             t.Call(Cmd::AddLink, kNewLink, kTask, kSeries, LinkType::FinishToStart);
             draggedBy(t, t.InputTest::On(kTask), Time(1));
         }},
        {"rescheduled by the links", ViewKind::Gantt,
         [&](MovingASeries& t, int64_t, Timestamp to) {
             addTaskEndingAt(t, to);
             t.Call(Cmd::AddLink, kNewLink, kTask, kSeries, LinkType::FinishToStart);
             // With the link added by a command and not by the mouse, this call moves the series
             // behind the task.
             t.Call(Cmd::RescheduleByLinks);
         }},
    };
    for (const Series& series : allSeries) {
        for (const Path& path : paths) {
            SCOPED_TRACE(testing::Message() << series.name << ", " << path.name);
            // Each pair of series and path starts from a new area, as the paths add tasks, groups
            // and links of their own.
            ShowTheSeries(path.view);
            // All moves here are whole hours, so the quarter of an hour from ShowTheSeries is set
            // back to an hour.
            Call(Cmd::SetTimeStep, Time(1));
            Call(Cmd::SetAppointmentProperty, kSeries, ApptProperty::EndTime, static_cast<double>(series.endTime));
            Call(Cmd::SetRecurrenceDays, kSeries, series.days);
            // Replaces the exception of the 16th that ShowTheSeries has set by the one of this
            // series.
            Call(Cmd::SetRecurrenceExceptions, kSeries, Longs{Stamp(January(series.leftOut), Time(9))});
            Draw();
            const Timestamp to = Stamp(series.movedTo, series.movedTime);
            // The shift is counted from the first start, the 9th at 9:00: 86400 seconds for the
            // first series and 28800 for the second. The paths that push by a link use the target
            // instead.
            path.move(*this, int64_t{to} - Stamp(January(9), Time(9)), to);
            EXPECT_EQ(Shown(), series.shown);
        }
    }
}

TEST_F(Pointing, ASelectedLinkIsDeletedInPlaceOfTheTasks) {
    Show(ViewKind::Gantt);
    // Selects a task first, so that there is something that a deletion could wrongly take in place
    // of the link.
    Play({On(kMeeting)});
    Play({OnLink()});
    Answer(LinkDeleting, 1);
    host.Send(area, EventCode::EditClear);
    EXPECT_EQ(Record().links.count, 1);
    // The refusal has kept the link selected, so the same command now deletes it, and the meeting
    // is still selected afterwards.
    react = nullptr;
    host.Send(area, EventCode::EditClear);
    EXPECT_EQ(Record().links.count, 0);
    EXPECT_EQ(Selected(), Longs{kMeeting});
}

// The selected link keeps its id when it is deleted, but names nothing: what is deleted next is the selected tasks,
// whether the user or the method selected them. The locked task stays.
TEST_F(Pointing, OnceTheSelectedLinkIsGoneTheSelectedTasksAreDeleted) {
    const std::pair<const char*, std::function<void()>> selections[] = {
        {"select all", [&] { host.Send(area, EventCode::EditSelectAll); }},
        {"the method",
         [&] {
             Call(Cmd::SelectAppointments, Longs{kReview, kLocked}, 0);
         }},
    };
    const std::pair<const char*, host::Event> deletions[] = {{"the delete key", kDeleteKey},
                                                             {"clear", {.code = EventCode::EditClear}}};
    for (const auto& [selectionName, select] : selections) {
        for (const auto& [deletionName, deletion] : deletions) {
            SCOPED_TRACE(testing::Message() << selectionName << ", " << deletionName);
            // A new area for each pair, since both the link and the tasks are deleted in each.
            Show(ViewKind::Gantt);
            Play({OnLink()});
            host.Send(area, kDeleteKey);
            ASSERT_EQ(Record().links.count, 0);
            // The id outlives the link, so it cannot be used alone to decide that a link is to be
            // deleted.
            EXPECT_EQ(Call(Cmd::GetSelectedLink), kLink);
            select();
            // Read before the deletion, which changes the selection.
            const Longs selected = Selected();
            heard.clear();
            host.Send(area, deletion);
            Longs deletable = selected;
            std::erase(deletable, kLocked);
            // The method is asked about each of the others in the order of the selection, and not
            // about the locked one.
            EXPECT_EQ(ValuesOf(Deleting), deletable);
            for (const int32_t key : deletable) EXPECT_EQ(Call(Cmd::AppointmentExists, key), 0) << key;
            EXPECT_EQ(Call(Cmd::AppointmentExists, kLocked), 1);
        }
    }
}

TEST_F(Pointing, ADropIsReportedAndItsSourceKept) {
    Show(ViewKind::Gantt);
    const auto y = static_cast<int16_t>(On(kReview).y);
    // The point is 10 pixels to the right of the side table, which is 160 wide, and level with the
    // review. The name is very long, and 70000 does not fit into 16 bits.
    host::Event drop{.code = EventCode::Drop, .drop = {{170, y, std::string(255, 'n'), 70000, -3}}};
    host.Send(area, drop);
    // The row gives the review, and the place just past the side table gives the first day shown,
    // the 10th.
    EXPECT_EQ(Last(Drop).value, kReview);
    EXPECT_EQ(Last(Drop).startDate, March(10));
    // A drop without data raises no event. Nothing is cleared between the two, so the single Drop
    // expected is the first one.
    drop.withoutData = true;
    host.Send(area, drop);
    EXPECT_EQ(Heard(), Events{Drop});

    // The source is asked for in both modes of the host. The long name comes back cut to fit, and
    // the two numbers come back whole.
    for (const bool pointerVariables : {true, false}) {
        host.pointerVariables = pointerVariables;
        host::Pointer source;
        int32_t first = 0, second = 0;
        Call(Cmd::GetDragSource, &source, &first, &second);
        EXPECT_TRUE(source.variableName.starts_with("nnn") && source.variableName.size() < kHostPointerSize);
        EXPECT_EQ((Longs{first, second}), (Longs{70000, -3}));
    }
}

TEST_F(Pointing, CommandsTellWhatLiesUnderAPoint) {
    const auto infoAt = [&](int32_t id, PixelPoint point) {
        return host::ToUtf8(host.Call(Cmd::GetDropInfo, id, 1.0 * point.x, 1.0 * point.y).text());
    };
    Show(ViewKind::Days);
    // The column of the review and the height of the holiday meet in the all-day band of Thursday
    // the 13th: a whole day, with time 0 and no appointment.
    EXPECT_EQ(infoAt(area, {On(kReview).x, On(kHoliday).y}),
              R"({"destination":2,"date":"20250313","time":0,"fullday":true,"user_reference":0,)"
              R"("column_reference":0,"appointment_reference":0,"appointment_line_reference":0})");
    // There is no area 99, and the answer is still a full record, with a date of zeros.
    EXPECT_TRUE(infoAt(99, {5, 5}).starts_with(R"({"destination":0,"date":"00000000","time":0,"fullday":false,)"));

    Show(ViewKind::Gantt);
    // The row of the review in the side table: the line is named, but the appointment is not,
    // because the point is not on its bar.
    EXPECT_TRUE(infoAt(area, Middle(Part(AreaPart::Cell, kNotes, kReview)))
                    .ends_with(R"("column_reference":5,"appointment_reference":0,"appointment_line_reference":2})"));
    EXPECT_EQ(Part(AreaPart{12}), RectF{});
    // No appointment has the key 99, so the rectangle comes back with nothing but zeros.
    EXPECT_EQ(Part(AreaPart::Appointment, 99), RectF{});

    Show(ViewKind::UserRows);
    Date date;
    // inBand starts at 1, so that the 0 expected below has to be written by the command.
    int32_t time = 0, inBand = 1, user = 0, key = 0;
    const PixelPoint point = Middle(Part(AreaPart::Appointment, kReview));
    Call(Cmd::GetInfoAtPoint, point.x, point.y, &date, &time, &inBand, &user, &key);
    EXPECT_EQ((Longs{date.day, inBand, user, key}), (Longs{13, 0, 2, kReview}));
    // The middle of 10:00 to 14:00 is 12:00. The point is cut to a whole pixel, hence the half
    // hour of tolerance.
    EXPECT_NEAR(time, Time(12), Time(0, 30));
}

// The moment under a point, as the hit test and the drop info tell it, is the one drawn there: in every scroll
// state, with the nights left out of a timeline, and also after a scroll that has not been drawn yet.
TEST_F(Pointing, TheTimeUnderAPointIsTheOneDrawnThere) {
    using Moment = std::pair<Date, int32_t>;
    // Asks both commands about the same point and requires the drop info to hold the date and time
    // of the hit test. The moment is returned for further checks.
    const auto infoAt = [&](PixelPoint point) {
        Date date;
        int32_t time = 0, inBand = 0, user = 0, key = 0;
        Call(Cmd::GetInfoAtPoint, point.x, point.y, &date, &time, &inBand, &user, &key);
        const std::string drop = host::ToUtf8(host.Call(Cmd::GetDropInfo, area, 1.0 * point.x, 1.0 * point.y).text());
        char expected[40];
        std::snprintf(expected, sizeof expected, R"("date":"%04d%02d%02d","time":%d,)", date.year, date.month, date.day,
                      time);
        EXPECT_NE(drop.find(expected), std::string::npos) << drop;
        return Moment{date, time};
    };
    const std::tuple<ViewKind, bool> views[] = {{ViewKind::UserRows, false}, {ViewKind::UserRows, true},
                                                {ViewKind::Gantt, false},    {ViewKind::Gantt, true},
                                                {ViewKind::Days, false},     {ViewKind::DayRows, false}};
    // The start, the middle and the last day of the 14 shown. A timeline shows three days at once,
    // so the 23rd asks for more than there is to scroll to.
    const std::pair<Date, int32_t> scrolls[] = {{March(10), 0}, {March(15), Time(6)}, {March(23), Time(12)}};
    for (const auto& [view, nightsOut] : views) {
        const ViewKind kind = view;
        for (const auto& [firstDay, firstTime] : scrolls) {
            SCOPED_TRACE(testing::Message() << ToNumber(kind) << (nightsOut ? " without nights" : "") << " from the "
                                            << firstDay.day << "th at " << firstTime / 3600);
            Show(kind);
            Set(AreaOption::ReloadOnRangeChange, 0);
            Call(Cmd::SetDayCount, 14);
            if (ViewIsTimeline(kind)) Call(Cmd::SetVisibleDays, 3);
            if (nightsOut) {
                Dates days;
                // From the 10th to the 23rd, the same 14 days as the day count. Each gets one
                // period from 0:00 to 6:00.
                for (int16_t day = 10; day < 24; ++day) days.push_back(March(day));
                Call(Cmd::SetExcludedPeriods, days, Longs(days.size(), 0), days, Longs(days.size(), Time(6)));
            }
            Draw();
            const auto scrollTo = [&](Date day, int32_t time) {
                if (ViewIsTimeline(kind)) Call(Cmd::GotoDate, day);
                Call(Cmd::SetFirstVisibleTime, time);
            };
            scrollTo(firstDay, firstTime);
            Draw();
            const RectF content = Record().layout.content;
            const PixelPoint middle = Middle(content);
            const Moment drawn = infoAt(middle);
            // Goes the other way round: the moment told for the middle is turned back into a
            // pixel, which may be off by one from rounding.
            if (ViewIsTimeline(kind)) {
                const Timestamp moment =
                    DateToSeconds({drawn.first.day, drawn.first.month, drawn.first.year}, drawn.second);
                EXPECT_NEAR(TimelineXOfTime(Record(), moment), middle.x, 1);
            } else if (ViewIsTimeGrid(kind)) {
                EXPECT_NEAR(TimeGridYOfTime(Record(), drawn.second), middle.y, 1);
            }
            // One more day or two more hours on, not drawn yet, and then drawn.
            scrollTo(DaysLater(firstDay, 1), firstTime + Time(2));
            // Has to be asked before the draw: it tells whether the answer follows the new scroll
            // position or the picture still on the screen.
            const Moment beforeDrawing = infoAt(middle);
            Draw();
            EXPECT_EQ(beforeDrawing, infoAt(middle));
        }
    }
}

}  // namespace
}  // namespace velto::test

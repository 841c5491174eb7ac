// The finer rules of a drag: limits, scrolling, cursors, and settings of any value.
#include <cmath>

#include "tests/interaction/input_test.h"
#include "views/day_cells.h"

namespace velto::test {
namespace {

using DragRules = InputTest;
using headless::machine;

// The range is set while the method answers the press itself. It therefore limits the drag that
// follows and is gone by the next press, which the last drag shows by passing 16:00.
TEST_F(DragRules, TheEditRangeHoldsForOnePress) {
    Show(ViewKind::Days);
    react = [&](const host::MethodCall& call) {
        const AreaEvent event{call.event};
        if (event == AreaEvent::BeforeMove || event == AreaEvent::BeforeCreate) {
            // This answers a move and a new appointment but not a resize, so the last gesture runs
            // without any range.
            Call(Cmd::SetEditRange, March(11), Time(9), March(11), Time(16));
        }
        return 0;
    };
    // The meeting lasts four hours and is held at its middle. Noon on the 13th lies beyond the
    // range, so the meeting stops with its end at 16:00 on the 11th, which puts its start at
    // 12:00. The length is kept and only the position is limited.
    Play({On(kMeeting), {At(13, Time(12))}});
    EXPECT_EQ(Describe(kMeeting), "1: 11th 12:00 to 11th 16:00 for 1");
    Play({On(kMeeting), {At(10, Time(12))}});
    EXPECT_EQ(Describe(kMeeting), "1: 11th 9:00 to 11th 13:00 for 1");
    // The whole press lies on the 12th, outside the range, so no appointment is started:
    // BeforeCreate is heard, then just the click, with no CreateStarted between them.
    Play({At(12, Time(9)), {At(12, Time(11))}});
    EXPECT_EQ(Heard(), (Events{AreaEvent::BeforeCreate, AreaEvent::Click}));
    Play({On(kMeeting, DragKind::EndEdge), {At(11, Time(18))}});
    EXPECT_EQ(Describe(kMeeting), "1: 11th 9:00 to 11th 18:00 for 1");
}

// The meeting is held at 12:00, two hours after its start. The step to 13:00 proposes a start of
// 11:00, which the method refuses, and the step to 14:00 proposes 12:00, which it accepts. A
// refused step does not end the drag.
TEST_F(DragRules, ARefusedStepShowsInTheCursorAndTheReleaseTellsTheOldValues) {
    Show(ViewKind::Days);
    int32_t oldStart = 0;
    react = [&](const host::MethodCall& call) {
        // The old values are read inside the Moved event, when the meeting already has its new
        // place. The answer has to be the start before the whole drag, 10:00, and not that of the
        // step before.
        if (call.event == ToNumber(AreaEvent::Moved)) Call(Cmd::GetEventOldValues, Date{}, &oldStart);
        return call.event == ToNumber(AreaEvent::Dragging) && call.startTime == Time(11);
    };
    std::vector<SystemCursor> cursors;
    // The function given to Play runs after the press and after each step, so one press and two
    // steps give three cursors.
    Play({At(11, Time(12)), {At(11, Time(13)), At(11, Time(14))}}, [&] { cursors.push_back(machine.cursor); });
    EXPECT_EQ(cursors, (std::vector{SystemCursor::Hand, SystemCursor::Forbidden, SystemCursor::Hand}));
    EXPECT_EQ(oldStart, Time(10));
}

TEST_F(DragRules, ADragCutShortIsUndoneAndNotReported) {
    Show(ViewKind::Days);
    // With this off, the change of view does not ask for a reload, and the meeting is still there
    // to be described at the end.
    Set(AreaOption::ReloadOnRangeChange, 0);
    Play({On(kMeeting), {At(12, Time(12)), At(13, Time(12))}}, [&] {
        // The view changes once the first step has been heard, so the second step and the release
        // reach an area whose drag is already over. Neither may bring the drag back to life.
        if (!ValuesOf(AreaEvent::Dragging).empty()) Call(Cmd::SetView, ViewKind::Month);
    });
    EXPECT_EQ(ValuesOf(AreaEvent::Moved), Longs{});
    EXPECT_EQ(Describe(kMeeting), "1: 11th 10:00 to 11th 14:00 for 1");
}

// A method that opens a dialog lets the host draw the area before it answers, and the dialog takes the release.
TEST_F(DragRules, ANewAppointmentRefusedInADialogIsDrawnAway) {
    // Created expects the key of the new appointment as its answer, so the 0 returned below
    // refuses it.
    Show(ViewKind::Days);
    bool markedAtTheEnd = false;
    react = [&](const host::MethodCall& call) {
        // Drawing here uses up the redraw mark left by the drag. A mark found at the later Click
        // must then come from the removal of the refused appointment; without this call the test
        // would pass on the old mark.
        if (call.event == ToNumber(AreaEvent::Created)) Draw();
        if (call.event == ToNumber(AreaEvent::Click)) markedAtTheEnd = Record().marks.redraw;
        return 0;
    };
    Play({At(12, Time(9)), {At(12, Time(11))}});
    EXPECT_TRUE(markedAtTheEnd);
}

// The range starts one day short of the limit, and a single long pull to the left asks for far
// more than one day. The result must be exactly the limit, neither beyond it nor left at the old
// count.
TEST_F(DragRules, ZoomingOutStopsAtTheLongestRange) {
    Show(ViewKind::Gantt);
    Call(Cmd::SetDayCount, kMostDisplayedDays - 1);
    Call(Cmd::SetVisibleDays, 0);
    Play({{700, 5}, {{200, 5}}});
    EXPECT_EQ(Call(Cmd::GetDayCount), kMostDisplayedDays);
}

// A host that loads on the Reload event fills the days that a zoom out adds; a zoom in adds none.
TEST_F(DragRules, AZoomThatAddsDaysReloads) {
    Show(ViewKind::Gantt);
    // The added appointment is placed on the last day that the event names, so its date shows
    // which range the host was asked to fill.
    react = [&](const host::MethodCall& call) {
        if (call.event == ToNumber(AreaEvent::Reload)) Add(60, {call.endDate, Time(9)}, {call.endDate, Time(10)});
        return 0;
    };
    // Two steps lengthen the range, yet a single Reload is expected. Ten days from the 10th end on
    // the 19th, so appointment 60 must stand on the 19th.
    Play({{500, 5}, {{400, 5}, {340, 5}}});
    EXPECT_EQ(ValuesOf(AreaEvent::Reload).size(), 1u);
    EXPECT_EQ(Call(Cmd::GetDayCount), 10);
    EXPECT_EQ(Describe(60), "60: 19th 9:00 to 19th 10:00 for 0");
    Play({{500, 5}, {{700, 5}}});
    EXPECT_EQ(Heard(), Events{});
}

// The marker starts on the 13th at 10:00 and is pulled down by two hours. In a view with several
// days the date has to come through unchanged, in the option as well as in the event.
TEST_F(DragRules, TheTimeMarkerOfAWeekKeepsItsDay) {
    Show(ViewKind::Days);
    Set(AreaOption::TimeMarkerDraggable, 1);
    Set(AreaOption::ShowCurrentTime, 1);
    Set(AreaOption::TimeMarker, static_cast<int32_t>(DateToSeconds({13, 3, 2025}, Time(10))));
    // The handle has a place in the layout only after the marker has been drawn.
    Draw();
    const PixelPoint handle = Middle(Record().layout.timeMarkerHandle);
    Play({handle, {Later(handle, Time(2))}});
    const DateTime marker = DateFromSeconds(static_cast<Timestamp>(Get(AreaOption::TimeMarker)));
    EXPECT_EQ(marker.date, (CalDate{13, 3, 2025}));
    // The drop is a whole pixel turned back into a time, so up to a minute of difference is
    // accepted.
    EXPECT_NEAR(marker.seconds, Time(12), kSecondsPerMinute);
    EXPECT_EQ(Last(AreaEvent::MarkerMoved).startDate, March(13));
}

TEST_F(DragRules, AnEdgeFollowsTheGridAsItScrolls) {
    Show(ViewKind::Days);
    const PixelPoint edge = On(kMeeting, DragKind::EndEdge);
    // The pointer rests on one pixel for 25 steps while the grid moves beneath it. The end has to
    // be worked out again from the scrolled grid at each of them, until it reaches midnight,
    // written as 0:00 on the 12th. The start stays at 10:00.
    Play({edge, std::vector(25, PixelPoint{edge.x, 650})});
    EXPECT_EQ(Call(Cmd::GetFirstVisibleTime), Time(12));
    EXPECT_EQ(Describe(kMeeting), "1: 11th 10:00 to 12th 0:00 for 1");
}

TEST_F(DragRules, AnAppointmentStaysUnderThePointerWhileTheTimelineScrolls) {
    Show(ViewKind::UserRows);
    const PixelPoint from = On(kMeeting);
    // Ten steps at x 850 scroll the timeline, and the last step brings the pointer back to x 500.
    // The meeting was held at its middle, so its middle must be there again; a drag that ignored
    // the scrolled distance would leave it 100 off.
    Gesture gesture{from, std::vector(10, PixelPoint{850, from.y})};
    gesture.path.push_back({500, from.y});
    Play(gesture);
    EXPECT_EQ(Record().scroll.timeline.value, 100);
    EXPECT_NEAR(On(kMeeting).x, 500, 4);
}

// Along its time axis, a box has a strip at each end that resizes it and a middle that moves it; a box too short
// for all three only moves, and an appointment without length stays so.
TEST_F(DragRules, EveryBoxHasAMiddleThatMovesIt) {
    const ViewKind views[] = {ViewKind::Day,      ViewKind::Days,  ViewKind::UserColumns, ViewKind::SplitDays,
                              ViewKind::UserRows, ViewKind::Gantt, ViewKind::DayRows,     ViewKind::MonthRows};
    // Either side of the length that has room for strips, and of the one where they reach their full size
    const int32_t lengths[] = {0, 60, 5 * 60, 6 * 60, 15 * 60, 21 * 60, 30 * 60, Time(1), Time(4)};
    for (const ViewKind view : views) {
        for (const int32_t length : lengths) {
            // This runs once to measure the box and again before each press, because a press
            // changes the meeting.
            const auto showTheMeeting = [&, length = length] {
                Show(view);
                // The day view shows one date, so it has to be set to the 11th. Reloading is
                // switched off first, or the change of date would take the plan away.
                if (view == ViewKind::Day) {
                    Set(AreaOption::ReloadOnRangeChange, 0);
                    Call(Cmd::SetDisplayedDate, March(11));
                }
                // Without a time step the dropped times are not rounded to a grid, so even a box
                // of one minute can show which of its ends moved.
                Call(Cmd::SetTimeStep, 0);
                Call(Cmd::RemoveAppointment, kMeeting);
                Add(kMeeting, {March(11), Time(10)}, {March(11), Time(10) + length}, 1);
                Draw();
            };
            showTheMeeting();
            const Appointment& drawn = *ApptFindByKey(Record(), kMeeting);
            // Where the appointment has no box of its own, the one drawn for its first user is
            // measured. The rectangle is copied, since the appointment it belongs to is removed
            // and added again before each press.
            const RectF box = (drawn.shape.box.empty() ? drawn.users[0].shape : drawn.shape).box.rects[0].rect;
            const bool along = ViewHasRows(view);
            const float first = along ? box.left : box.top;
            const float last = along ? box.right : box.bottom;
            const bool hasStrips = last - first >= 4;
            // Presses fall on whole pixels, so they are rounded towards the inside of the box. For
            // a box from 100.3 to 119.6 these are 101, 110 and 119.
            std::vector<std::pair<float, DragKind>> presses = {
                {std::ceil(first), hasStrips ? DragKind::StartEdge : DragKind::Move},
                {std::round((first + last) / 2), DragKind::Move},
                {std::floor(last), hasStrips ? DragKind::EndEdge : DragKind::Move}};
            if (last - first >= 16) {  // room for strips of five pixels, and six in the middle
                // These are the innermost pixels of the two strips. In the box from 100.3 to 119.6
                // they are 105, inside the strip that ends at 105.3, and 115, inside the one that
                // begins at 114.6.
                presses.insert(presses.end(), {{std::floor(first + 5), DragKind::StartEdge},
                                               {std::ceil(last - 5), DragKind::EndEdge}});
            }
            for (const auto& [at, expected] : presses) {
                SCOPED_TRACE(testing::Message() << "view " << ToNumber(view) << ", " << length / 60 << " minutes, "
                                                << last - first << " pixels long, pressed at " << at - first);
                showTheMeeting();
                // The press is centred across the box, and just the coordinate along the time axis
                // is replaced.
                PixelPoint press = Middle(box);
                (along ? press.x : press.y) = Truncate(at);
                Play({press, {Later(press, Time(2))}});
                const DateTimeSpan& span = ApptFindByKey(Record(), kMeeting)->span;
                const bool startMoved = span.start != DateToSeconds({11, 3, 2025}, Time(10));
                const bool endMoved = span.end != DateToSeconds({11, 3, 2025}, Time(10) + length);
                // The kind of drag is read from the ends that changed. If neither did, this would
                // give EndEdge, which is why the first check below asks for some movement.
                const DragKind seen = startMoved && endMoved ? DragKind::Move
                                      : startMoved           ? DragKind::StartEdge
                                                             : DragKind::EndEdge;
                EXPECT_TRUE(startMoved || endMoved) << Describe(kMeeting);
                EXPECT_EQ(seen, expected) << Describe(kMeeting);
                // A move keeps the length to the second, including a length of 0.
                if (seen == DragKind::Move) EXPECT_EQ(span.end - span.start, length) << Describe(kMeeting);
            }
        }
    }
}

// Pressed on one of its edges, a box of any height is resized the way the pointer goes, or not at all: an edge dragged
// past the other does not go back beyond where it was to keep a step's length, which a box shorter than a step does
// not have. Boxes from 10:00 and, shorter than a step, from 10:05.
TEST_F(DragRules, AResizeFollowsThePointer) {
    constexpr int32_t kStep = 15 * 60;
    const std::pair<int32_t, int32_t> boxes[] = {{Time(10), 5 * 60},  {Time(10), 10 * 60},   {Time(10), 30 * 60},
                                                 {Time(10), Time(1)}, {Time(10, 5), 5 * 60}, {Time(10, 5), 10 * 60}};
    const int32_t moves[] = {-Time(1), -10 * 60, -2 * 60, 2 * 60, 10 * 60, Time(1)};
    for (const ViewKind view : {ViewKind::Day, ViewKind::Days}) {
        for (const auto& [start, length] : boxes) {
            {
                for (const DragKind edge : {DragKind::StartEdge, DragKind::EndEdge}) {
                    for (const int32_t by : moves) {
                        SCOPED_TRACE(testing::Message()
                                     << "view " << ToNumber(view) << ", from " << start / 60 << " min for "
                                     << length / 60 << ", edge " << ToNumber(edge) << " by " << by / 60);
                        Show(view);
                        Set(AreaOption::ReloadOnRangeChange, 0);
                        Call(Cmd::SetDisplayedDate, March(11));
                        Call(Cmd::SetTimeStep, kStep);
                        Call(Cmd::RemoveAppointment, kMeeting);
                        Add(kMeeting, {March(11), start}, {March(11), start + length}, 1);
                        Draw();
                        // This reference and the handle taken from it are used up before Play
                        // changes the appointment; the result is looked up anew afterwards.
                        const Appointment& before = *ApptFindByKey(Record(), kMeeting);
                        const RectF& handle =
                            edge == DragKind::StartEdge ? before.shape.startHandle : before.shape.endHandle;
                        if (handle.empty()) continue;  // moves as a whole
                        const PixelPoint from = On(kMeeting, edge);
                        Play({from, {Later(from, by)}});
                        const DateTimeSpan& span = ApptFindByKey(Record(), kMeeting)->span;
                        const Timestamp day = DateToSeconds({11, 3, 2025}, 0);
                        // The difference is taken in 64 bits so that it keeps its sign: an edge
                        // that goes from 11:00 back to 10:45 counts as -900.
                        const int64_t startMoved = int64_t{span.start} - (day + start);
                        const int64_t endMoved = int64_t{span.end} - (day + start + length);
                        const int64_t moved = edge == DragKind::StartEdge ? startMoved : endMoved;
                        // The edge that is not held must not move at all, however far the other is
                        // pulled.
                        EXPECT_EQ(edge == DragKind::StartEdge ? endMoved : startMoved, 0) << Describe(kMeeting);
                        // The product is negative just when the edge went against the pointer. A
                        // pull of -600 that moves the edge by -900 gives a positive number, and an
                        // edge that stays gives 0, which is allowed.
                        EXPECT_GE(moved * by, 0) << Describe(kMeeting);
                        // An end pulled later or a start pulled earlier makes the box longer.
                        // Nothing stands in the way then, so a pull of at least one step has to
                        // show; a shorter pull may be rounded away, and a shrinking box may stop
                        // at its other edge.
                        const bool grows = (by < 0) == (edge == DragKind::StartEdge);
                        if (grows && std::abs(by) >= kStep) EXPECT_NE(moved, 0) << Describe(kMeeting);
                        EXPECT_LE(span.start, span.end) << Describe(kMeeting);
                    }
                }
            }
        }
    }
}

TEST_F(DragRules, ASummaryFollowsItsChildAndFoldsItAway) {
    Show(ViewKind::Gantt);
    // The review becomes a child of the holiday, which turns the holiday into a summary.
    // Rescheduling and drawing come before the description is taken, so that any change they make
    // is not mistaken for an effect of the drag.
    Set(kReview, ApptProperty::Parent, kHoliday);
    Call(Cmd::RescheduleByLinks);
    Draw();
    const std::string before = Describe(kHoliday);
    // A summary takes its dates from its children, so pulling it directly changes nothing.
    Play({On(kHoliday), {Later(On(kHoliday), Time(24))}});
    EXPECT_EQ(Describe(kHoliday), before);
    // Moving the child reports the summary as moved too, and ahead of the child.
    Play({On(kReview), {Later(On(kReview), Time(24))}});
    EXPECT_EQ(ValuesOf(AreaEvent::Moved), (Longs{kHoliday, kReview}));

    // The row of a child is dropped on a task outside its parent. That is no valid place, so
    // nothing is reported.
    Play({OnRow(kReview), {OnRow(kMeeting)}});
    EXPECT_EQ(Heard(), Events{});
    // A press without a path is a click. After it the row of the child is folded away, and its
    // cell has no rectangle.
    Play({Middle(TaskRowInSight(Record(), ApptFindByKey(Record(), kHoliday)->id)->expandBox)});
    EXPECT_EQ(Part(AreaPart::Cell, kFirstColumnId, kReview), RectF{});
}

TEST_F(DragRules, ALinkWithAnIdInUseIsDroppedButItsTasksStayMoved) {
    Show(ViewKind::Gantt);
    // The method answers with the id of the link that the plan already has, so the new link cannot
    // be stored under it.
    Answer(AreaEvent::LinkCreated, kLink);
    // A true in third place makes the drag draw a link. From the end of one task to the start of
    // another it has type 1, and it pushes the meeting behind the holiday; that push remains
    // although the link is dropped.
    Play({On(kHoliday, DragKind::EndEdge), {On(kMeeting, DragKind::StartEdge)}, true});
    const host::MethodCall created = Last(AreaEvent::LinkCreated);
    EXPECT_EQ((Longs{created.value, created.first, created.second}), (Longs{kHoliday, kMeeting, 1}));
    EXPECT_EQ(Record().links.count, 1);
    EXPECT_NE(Describe(kMeeting), "1: 11th 10:00 to 11th 14:00 for 1");
}

TEST_F(DragRules, SettingsAndPathsOfAnyValueAreSafe) {
    const std::vector<PixelPoint> wild{{32767, 32767}, {-32768, -32768}, {400, 300}, {INT32_MAX, 300}, {30, 5}};
    for (int32_t view = 1; view <= ToNumber(ViewKind::SplitDays); ++view) {
        for (const int32_t value : {INT32_MIN, 0, INT32_MAX}) {
            Show(ViewKind{view});
            // The places are found while the scale is still an ordinary one, before the extreme
            // settings below distort the layout.
            const PixelPoint places[] = {On(kHoliday, DragKind::EndEdge), On(kHoliday), {500, 300}, {500, 5}};
            Call(Cmd::SetTimeStep, value);
            Set(AreaOption::FixedScale, 1);
            Set(AreaOption::ReloadOnRangeChange, 0);  // a zoom out would take the plan away
            for (const AreaOption option :
                 {AreaOption::SecondsPerPixel, AreaOption::ScrollStepPixels, AreaOption::ScrollStepSeconds}) {
                Set(option, value);
            }
            for (const PixelPoint place : places) Play({place, wild});
            // The wheel gets the lowest value a 16-bit count can hold, sideways in the round with
            // value 0 and upright in the other two.
            host.Send(area, {.code = EventCode::Wheel, .wheelSteps = INT16_MIN, .horizontal = value == 0});
            const DateTimeSpan& span = ApptFindByKey(Record(), kHoliday)->span;
            // Where the holiday ends up is left open. It must still exist with a date, and it must
            // not end before it starts.
            EXPECT_TRUE(DateIsSet(span.startDate) && span.start <= span.end) << view << " " << value;
        }
    }
}

}  // namespace
}  // namespace velto::test

// Drags in views that are scrolled, or that scroll under them: what they drop is what lies under the pointer.
#include <cmath>

#include "tests/interaction/input_test.h"
#include "views/time_mapping.h"

namespace velto::test {
namespace {

constexpr int32_t kStep = 15 * 60;
constexpr int32_t kTurnsOutside = 12;
constexpr int32_t kNewKey = 50;

struct ScrolledDrag {
    const char* name;
    ViewKind view;
    DragKind kind;
    bool creates = false;
    bool reachesOut = true;  // past the content's edge; the rows of days and months go on in the next row
};

void PrintTo(const ScrolledDrag& drag, std::ostream* out) {
    *out << drag.name;
}

const ScrolledDrag kDrags[] = {
    {"MoveInUserRows", ViewKind::UserRows, DragKind::Move},
    {"ResizeInUserRows", ViewKind::UserRows, DragKind::EndEdge},
    {"CreateInUserRows", ViewKind::UserRows, DragKind::EndEdge, true},
    {"MoveInTheGantt", ViewKind::Gantt, DragKind::Move},
    {"ResizeInTheGantt", ViewKind::Gantt, DragKind::EndEdge},
    {"MoveInDayRows", ViewKind::DayRows, DragKind::Move, false, false},
    {"ResizeInDayRows", ViewKind::DayRows, DragKind::EndEdge, false, false},
    {"ResizeInMonthRows", ViewKind::MonthRows, DragKind::EndEdge, false, false},
    {"MoveInATimeGrid", ViewKind::Days, DragKind::Move},
    {"ResizeInATimeGrid", ViewKind::Days, DragKind::EndEdge},
    {"CreateInATimeGrid", ViewKind::Days, DragKind::EndEdge, true},
};

class ScrolledDrags : public InputTest, public testing::WithParamInterface<ScrolledDrag> {
protected:
    // Fourteen days, two of them in sight on a timeline, from its first day, the sixth or the last two, where the
    // meeting is then held; the hours from 4:00, which keeps the end of the meeting in sight, 6:00 or 12:00, the last
    // that the grid scrolls to. A timeline can leave the nights out.
    void ShowScrolled(bool autoScroll, Date firstInSight, int32_t firstTime, bool nightsOut) {
        const ViewKind view = GetParam().view;
        Show(view);
        Set(AreaOption::ReloadOnRangeChange, 0);
        Call(Cmd::SetTimeStep, kStep);
        Call(Cmd::SetDayCount, 14);
        if (ViewIsTimeline(view)) {
            Call(Cmd::SetVisibleDays, 2);
            Call(Cmd::RemoveAppointment, kMeeting);
            Add(kMeeting, {firstInSight, Time(10)}, {firstInSight, Time(14)}, 1);
        }
        if (view == ViewKind::MonthRows) {  // which gives four hours too few pixels for the strips that resize them
            Call(Cmd::RemoveAppointment, kMeeting);
            Add(kMeeting, {March(11), Time(10)}, {March(12), Time(14)}, 1);
        }
        if (nightsOut) {
            Dates days;
            for (int16_t day = 10; day < 24; ++day) days.push_back(March(day));
            Call(Cmd::SetExcludedPeriods, days, Longs(days.size(), 0), days, Longs(days.size(), Time(6)));
        }
        Draw();
        if (ViewIsTimeline(view)) Call(Cmd::GotoDate, firstInSight);
        Call(Cmd::SetFirstVisibleTime, firstTime);
        Set(ViewIsTimeGrid(view) ? AreaOption::NoVerticalScroll : AreaOption::NoHorizontalScroll, !autoScroll);
        Draw();
    }

    Timestamp MomentAt(PixelPoint point) {
        const RectF& content = Record().layout.content;
        const PointF held{std::clamp(ToFloat(point.x), content.left, content.right),
                          std::clamp(ToFloat(point.y), content.top, content.bottom)};
        const DateTime moment = LayoutPointToDateTime(Record(), held);
        return DateToSeconds(moment.date, moment.seconds);
    }

    // Pressed on the appointment or, to create one, on empty space an hour after it ends.
    PixelPoint PressPoint() {
        const PixelPoint on = On(kMeeting, GetParam().creates ? DragKind::Move : GetParam().kind);
        return GetParam().creates ? Later(On(kMeeting, DragKind::EndEdge), Time(1)) : on;
    }

    // Held past the content's far edge along the time axis, or moved on by an hour and a half.
    std::vector<PixelPoint> PathFrom(PixelPoint press) {
        const RectF& content = Record().layout.content;
        PixelPoint last = Later(press, Time(1, 30));
        if (GetParam().reachesOut) {
            last = ViewIsTimeGrid(GetParam().view) ? PixelPoint{press.x, Truncate(content.bottom) + 30}
                                                   : PixelPoint{Truncate(content.right) + 30, press.y};
        }
        std::vector<PixelPoint> path{Later(press, Time(1))};
        path.insert(path.end(), kTurnsOutside, last);
        return path;
    }
};

TEST_P(ScrolledDrags, DropWhereThePointerIs) {
    const ScrolledDrag& drag = GetParam();
    const std::pair<Date, int32_t> scrolls[] = {{March(10), Time(4)}, {March(15), Time(6)}, {March(22), Time(12)}};
    const std::tuple<bool, bool> settings[] = {{false, false}, {true, false}, {true, true}};
    for (const auto& [firstInSight, firstTime] : scrolls) {
        for (const auto& [autoScroll, nightsOut] : settings) {
            if (nightsOut && !ViewIsTimeline(drag.view)) continue;
            SCOPED_TRACE(testing::Message() << (autoScroll ? "with" : "without") << " auto-scroll"
                                            << (nightsOut ? " and the nights left out" : "") << ", from the "
                                            << firstInSight.day << "th at " << firstTime / 3600);
            ShowScrolled(autoScroll, firstInSight, firstTime, nightsOut);
            const PixelPoint press = PressPoint();
            const Appointment& before = *ApptFindByKey(Record(), kMeeting);
            const int64_t grab = MomentAt(press) - before.span.start;
            const int64_t length = int64_t{before.span.end} - before.span.start;
            const Gesture gesture{press, PathFrom(press)};
            react = [](const host::MethodCall& call) {
                return call.event == ToNumber(AreaEvent::Created) ? kNewKey : 0;
            };
            Play(gesture);
            Draw();
            const Timestamp under = MomentAt(gesture.path.back());
            const Appointment* after = ApptFindByKey(Record(), drag.creates ? kNewKey : kMeeting);
            ASSERT_NE(after, nullptr);
            const int64_t dropped = drag.kind == DragKind::Move ? after->span.start + grab : after->span.end;
            // A move stops where the appointment meets the end of the days on display.
            const DateTimeSpan days = LayoutDisplayedRange(Record());
            const int64_t held =
                drag.kind == DragKind::Move ? std::min<int64_t>(under, days.end + 1 - length + grab) : under;
            EXPECT_LE(std::abs(dropped - held), kStep)
                << Describe(after->key) << ", pointer at " << DateFromSeconds(under).date.day << " "
                << DateFromSeconds(under).seconds / 60 << " min, scroll " << Record().scroll.timeline.value << " / "
                << Record().scroll.firstVisibleTime;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ScrolledDrags, testing::ValuesIn(kDrags), testing::PrintToStringParamName());

// However the view is scaled or scrolled, a drag past the content's edges keeps the appointment in the days on
// display, from an appointment on the first of them and one on the last, of four hours and of none.
struct ViewState {
    const char* name;
    int32_t firstTime = 0;    // time grids: the first hour in sight
    int32_t visibleDays = 0;  // timelines: 0 for all, else scrolled to the last ones
    int32_t fixedScale = 0;   // seconds a pixel, or for timelines the pixels a day; 0 for the scale that fits
    bool autoScroll = true;
};

struct PastAnEdge {
    const char* name;
    DragKind kind;
    int32_t along, across;  // past the content's edges, in pixels, along the time axis and across it
};

class HeldToTheDays : public InputTest, public testing::WithParamInterface<ViewKind> {
protected:
    void ShowIn(const ViewState& state, bool lastDay, int32_t length) {
        const ViewKind view = GetParam();
        Show(view);
        Call(Cmd::SetTimeStep, kStep);
        Set(AreaOption::ReloadOnRangeChange, 0);
        if (state.fixedScale != 0) {
            Set(AreaOption::FixedScale, 1);
            Set(ViewIsTimeGrid(view) ? AreaOption::SecondsPerPixel : AreaOption::DayWidth, state.fixedScale);
        }
        if (ViewIsTimeline(view)) Call(Cmd::SetVisibleDays, state.visibleDays);
        const DateTimeSpan days = LayoutDisplayedRange(Record());
        const CalDate day = lastDay ? days.endDate : days.startDate;
        const Date date{day.day, day.month, day.year};
        Call(Cmd::RemoveAppointment, kMeeting);
        Add(kMeeting, {date, Time(10)}, {date, Time(10) + length}, 1);
        Draw();
        if (ViewIsTimeline(view)) Call(Cmd::GotoDate, date);
        if (ViewIsTimeGrid(view)) Call(Cmd::SetFirstVisibleTime, state.firstTime);
        Set(ViewIsTimeGrid(view) ? AreaOption::NoVerticalScroll : AreaOption::NoHorizontalScroll, !state.autoScroll);
        Draw();
    }

    PixelPoint Past(PixelPoint press, const PastAnEdge& edge) {
        const RectF& content = Record().layout.content;
        const auto beyond = [](int32_t by, int32_t at, float low, float high) {
            return by == 0 ? at : Truncate(by < 0 ? low : high) + by;
        };
        if (ViewHasRows(GetParam())) {
            return {beyond(edge.along, press.x, content.left, content.right),
                    beyond(edge.across, press.y, content.top, content.bottom)};
        }
        return {beyond(edge.across, press.x, content.left, content.right),
                beyond(edge.along, press.y, content.top, content.bottom)};
    }
};

TEST_P(HeldToTheDays, WhereverThePointerGoes) {
    const bool grid = ViewIsTimeGrid(GetParam());
    const std::vector<ViewState> gridStates = {
        {"fitted"},
        {"scrolled", Time(7)},
        {"scrolled, without auto-scroll", Time(6), 0, 0, false},
        {"fixed, shorter than the content", 0, 0, 300},
        {"fixed, longer than the content", Time(8), 0, 30},
        {"fixed, longer, without auto-scroll", Time(8), 0, 30, false},
    };
    const std::vector<ViewState> timelineStates = {
        {"all in sight"},
        {"two days in sight", 0, 2},
        {"two days in sight, without auto-scroll", 0, 2, 0, false},
        {"fixed, narrower than the content", 0, 0, 40},
    };
    const PastAnEdge edges[] = {
        {"moved before", DragKind::Move, -60, 0},
        {"moved after", DragKind::Move, 60, 0},
        {"moved before and across", DragKind::Move, -60, -400},
        {"moved after and across", DragKind::Move, 60, 400},
        {"start before", DragKind::StartEdge, -60, 0},
        {"end after", DragKind::EndEdge, 60, 0},
        {"end after and across", DragKind::EndEdge, 60, 400},
    };
    for (const ViewState& state : grid ? gridStates : timelineStates) {
        for (const bool lastDay : {false, true}) {
            for (const int32_t length : {Time(4), 0}) {
                for (const PastAnEdge& edge : edges) {
                    SCOPED_TRACE(testing::Message() << state.name << ", " << length / 3600 << " hours on the "
                                                    << (lastDay ? "last" : "first") << " day, " << edge.name);
                    ShowIn(state, lastDay, length);
                    const DateTimeSpan days = LayoutDisplayedRange(Record());
                    const PixelPoint press = On(kMeeting, length == 0 ? DragKind::Move : edge.kind);
                    Play({press, std::vector<PixelPoint>(kTurnsOutside, Past(press, edge))});
                    const Appointment& after = *ApptFindByKey(Record(), kMeeting);
                    EXPECT_GE(after.span.start, days.start) << Describe(kMeeting);
                    EXPECT_LE(after.span.end, days.end + 1) << Describe(kMeeting);
                    if (edge.kind == DragKind::Move || length == 0) {
                        EXPECT_EQ(after.span.end - after.span.start, length) << Describe(kMeeting);
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, HeldToTheDays,
                         testing::Values(ViewKind::Day, ViewKind::Days, ViewKind::UserColumns, ViewKind::SplitDays,
                                         ViewKind::UserRows, ViewKind::Gantt, ViewKind::DayRows, ViewKind::MonthRows),
                         [](const testing::TestParamInfo<ViewKind>& info) {
                             return "View" + std::to_string(ToNumber(info.param));
                         });

}  // namespace
}  // namespace velto::test

// The scroll bars and the wheel.
#include "commands/columns.h"
#include "commands/users.h"
#include "tests/interaction/input_test.h"
#include "views/day_cells.h"
#include "views/time_mapping.h"

namespace velto::test {
namespace {

using enum ScrollRequest;
using headless::ClickScrollBar;
using headless::machine;

// Scrolls a calendar area by bar requests, wheel turns and drags on a simulated machine, then
// checks where it comes to rest, what it reports and which bar windows exist. A test shows a view,
// sets it up through calls and draws it before it scrolls, so that the positions it reads come
// from a finished layout. The area's own state is read through Record(), the bars' ranges and
// windows from the machine they share. State carries over from one scroll to the next within a
// test, so the order of the steps decides the numbers expected.
class Scrolling : public InputTest {
protected:
    void Wheel(PixelPoint point, int16_t steps, bool horizontal = false) {
        // The wheel event carries steps and a direction but no position. The hover before it tells
        // the area what lies under the mouse, so without it the turn would go by an older point.
        PlayHover(host, area, point);
        host.Send(area, {.code = EventCode::Wheel, .wheelSteps = steps, .horizontal = horizontal});
    }

    DayCell& CrowdedCell() {
        // Twenty appointments in the same hour of one day, keys 10 to 29, are more than the cell
        // can show at once, which is what gives it a scroll track.
        for (int32_t key = 10; key < 30; ++key) Add(key, {March(19), Time(9)}, {March(19), Time(10)});
        Draw();
        return Cell();
    }
    // Looks the cell up on every call, so that a test reads the layout as it is now and not a cell
    // from before a draw. The result is dereferenced unchecked: 19 March 2025 must be among the
    // days laid out.
    DayCell& Cell() { return *DayCellsFindDate(Record().layout.dayCells, {19, 3, 2025}); }
};

// The thumb's travel, 0 to the maximum less the page, stands for the first to the last position.
int32_t LastThumb(const ScrollRange& range) {
    // The page counts both of its ends, hence the 1: a maximum of 1440 and a page of 721 leave 720
    // as the last position.
    return range.maximum - range.page + 1;
}

TEST_F(Scrolling, TheVerticalBarMovesTheHours) {
    Show(ViewKind::Days);
    const WindowHandle bar = Record().scroll.verticalBar.window;
    // The range is in minutes of the day: 1440 is the whole of it, 721 the twelve hours in sight,
    // and 480 the start at 8:00.
    EXPECT_EQ(machine.scrollBars.at(bar).range, (ScrollRange{1440, 721, 480}));
    EXPECT_EQ(LastThumb(machine.scrollBars.at(bar).range), 720) << "12:00, with 12 hours in sight";
    // The end of a scroll draws at once, so its report follows without waiting for another draw.
    const std::tuple<ScrollRequest, int32_t, int32_t, Longs, bool> cases[] = {
        {LineForward, 0, Time(8, 30), {1}, true},
        {LineBack, 0, Time(8), {1}, true},
        {PageForward, 0, Time(12), {1}, true},
        {PageBack, 0, 0, {1}, true},
        {ThumbTrack, 120, Time(2), {}, true},
        {ThumbTrack, 0, 0, {}, true},
        {ThumbTrack, 720, Time(12), {}, true},
        {ThumbRelease, 720, Time(12), {}, false},
        {Other, 0, Time(12), {1}, true},
        // At the bottom nothing moves, and the method hears nothing, also of a thumb drag that stays.
        {PageForward, 0, Time(12), {}, false},
        {LineForward, 0, Time(12), {}, false},
        {Other, 0, Time(12), {}, true},
        {ThumbTrack, 720, Time(12), {}, false},
        {Other, 0, Time(12), {}, true}};
    // The cases build on each other, each starting where the one before stopped. From 8:00 a line
    // goes to 8:30 and back, and a page forward would reach 20:00 but stops at 12:00, the last
    // start that fills the window. Tracking the thumb moves the hours without a report; the
    // closing Other request then sends a single one for the whole drag, and none if the drag ended
    // where it began.
    for (const auto& [request, thumb, time, reported, redrawn] : cases) {
        heard.clear();
        // Taken as a difference, the count shows that a request invalidates the window once if it
        // moves something or ends a scroll with a report, and not at all otherwise.
        const int32_t invalidations = machine.invalidations;
        ClickScrollBar(bar, request, thumb);
        EXPECT_EQ(machine.invalidations - invalidations, int32_t{redrawn});
        Draw();
        EXPECT_EQ(Call(Cmd::GetFirstVisibleTime), time);
        EXPECT_EQ(ValuesOf(AreaEvent::Scrolled), reported);
    }
}

TEST_F(Scrolling, ALongTimelineIsScaledToFitTheThumb) {
    Show(ViewKind::UserRows);
    Call(Cmd::SetDayCount, 365);
    Draw();
    const ScrollOffset& timeline = Record().scroll.timeline;
    const WindowHandle bar = Record().scroll.horizontalBar.window;
    // One step of the thumb stands for ten of the timeline here, so 1000 becomes 10000, and the
    // bar shows 1000 again after the draw.
    ClickScrollBar(bar, ThumbRelease, 1000);
    EXPECT_EQ(timeline.value, 10000);
    Draw();
    EXPECT_EQ(machine.scrollBars.at(bar).range.position, 1000);
    // The end of the thumb's travel has to give the timeline's maximum exactly. Scaling alone
    // could fall a few units short of it or go past it, and the last moments would be out of reach
    // or the offset out of range.
    ClickScrollBar(bar, ThumbRelease, LastThumb(machine.scrollBars.at(bar).range));
    EXPECT_EQ(timeline.value, timeline.maximum);
    ClickScrollBar(bar, ThumbRelease, 0);
    EXPECT_EQ(timeline.value, 0);
}

TEST_F(Scrolling, UsersScrollByTheVisibleOnes) {
    Show(ViewKind::UserColumns);
    for (const int32_t user : {4, 5, 6, 7}) Call(Cmd::AddUser, user, u"User");
    // With user 2 hidden the visible ones are 1, 3, 4, 5, 6 and 7, and the bar counts places in
    // that row, not user keys. With two to a page, 6 is the last that can come first, as 6 and 7
    // then fill the page.
    Call(Cmd::SetUserProperty, 2, UserProperty::Visible, 0.0);
    Call(Cmd::SetUsersPerPage, 2);
    Draw();
    const std::pair<ScrollRequest, int32_t> cases[] = {{LineBack, 1},    {LineForward, 3}, {PageForward, 5},
                                                       {PageForward, 6}, {PageBack, 4},    {ThumbTrack, 3}};
    // A line back at the start stays on 1 and a line forward skips the hidden user to 3. A page
    // takes it to 5, the next one stops at 6 instead of 7, and a page back gives 4. The thumb
    // position 1 counts from zero and so means user 3; it is passed with every request but matters
    // to the tracking one.
    for (const auto& [request, user] : cases) {
        ClickScrollBar(Record().scroll.horizontalBar.window, request, 1);
        EXPECT_EQ(Get(AreaOption::FirstUser), user);
    }
    // A turn far beyond the end stops at the last full page, just as the bar does.
    Wheel({400, 400}, -100, true);
    EXPECT_EQ(Get(AreaOption::FirstUser), 6);
}

TEST_F(Scrolling, TheWheelScrollsWhatIsUnderTheMouse) {
    Show(ViewKind::Days);
    // Over the header the vertical wheel does nothing. The same turn over the hours goes back half
    // an hour a step, from 8:00 to 7:00, so a single report is expected from the two turns.
    Wheel({400, 5}, 2);
    Wheel({400, 400}, 2);
    EXPECT_EQ(Call(Cmd::GetFirstVisibleTime), Time(7));
    EXPECT_EQ(ValuesOf(AreaEvent::Scrolled), Longs{2});
    // Turned on at the top, it moves nothing and reports nothing.
    Wheel({400, 400}, 100);
    Wheel({400, 400}, 1);
    EXPECT_EQ(Call(Cmd::GetFirstVisibleTime), 0);
    EXPECT_EQ(ValuesOf(AreaEvent::Scrolled), (Longs{2, 2}));

    Show(ViewKind::Gantt);
    // The wider column makes the side table's columns reach beyond its width; without that it
    // would have nothing to scroll sideways.
    Call(Cmd::SetColumnProperty, kNotes, ColumnProperty::Width, 200);
    Draw();
    const int32_t linked = host.Call(Cmd::CreateOffscreenArea, 800, 600);
    Set(AreaOption::LinkedArea, linked);
    // At x 400 the turn moves the timeline, at x 50 the side table, both by 5 a step: 3 steps give
    // 15 and 2 give 10. The value of the report tells them apart, 3 for the timeline and 4 for the
    // side table.
    Wheel({400, 400}, -3, true);
    Wheel({50, 400}, -2, true);
    Wheel({50, 400}, -1);  // the few tasks fit
    // Read from the linked area, not the one under the mouse, so it also shows that the wheel's
    // scroll is passed on.
    EXPECT_EQ(AreaFindById<CalendarArea>(linked)->scroll.timeline.value, 15);
    EXPECT_EQ(Get(AreaOption::SideTableOffset), 10);
    EXPECT_EQ(ValuesOf(AreaEvent::Scrolled), (Longs{3, 4}));
}

TEST_F(Scrolling, TheSideTableScrollsAsFarAsItsColumnsReach) {
    Show(ViewKind::Gantt);
    const ScrollOffset& offset = Record().scroll.sideTable;
    const WindowHandle bar = Record().scroll.sideTableBar.window;
    const auto thumbToTheEnd = [&] {
        // The last position is worked out from the bar's present range on each call, since the
        // column and table widths change between calls.
        ClickScrollBar(bar, ThumbRelease, LastThumb(machine.scrollBars.at(bar).range));
        Draw();
    };
    thumbToTheEnd();
    EXPECT_EQ(offset.value, 0) << "every column is in sight";
    Wheel({50, 400}, -2, true);
    EXPECT_EQ(offset.value, 0);

    Call(Cmd::SetColumnProperty, kNotes, ColumnProperty::Width, 200);
    Draw();
    thumbToTheEnd();
    EXPECT_GT(offset.value, 0);
    EXPECT_EQ(Part(AreaPart::Column, kNotes).right, Part(AreaPart::SideTable).right) << "and nothing beyond it";

    // Wider than its columns: the table goes back to its start.
    Set(AreaOption::SideTableWidth, 500);
    Draw();
    EXPECT_EQ(offset.value, 0);
    EXPECT_EQ(offset.maximum, 0);
}

// Two areas, one above the other, that show the same days from the same moment whatever scrolls them.
TEST_F(Scrolling, ALinkedAreaFollowsEveryScroll) {
    Show(ViewKind::UserRows);
    Set(AreaOption::ReloadOnRangeChange, 0);
    Call(Cmd::SetDayCount, 30);
    Draw();
    const int32_t linked = host.Call(Cmd::CreateOffscreenArea, 800, 600);
    host.Call(Cmd::SetView, linked, ViewKind::Gantt);
    Set(AreaOption::LinkedArea, linked);
    // Compares the linked area with the one that was scrolled. The trace names the kind of scroll,
    // as the same checks run for all of them.
    const auto expectFollowed = [&](const char* scroll) {
        SCOPED_TRACE(scroll);
        const CalendarArea& other = *AreaFindById<CalendarArea>(linked);
        // By time: the two are not as wide.
        EXPECT_NEAR(InSight(linked).start, InSight(area).start, other.options.secondsPerPixel);
        EXPECT_EQ(other.view.visibleDays, Record().view.visibleDays);
        EXPECT_EQ(other.view.dayCount, Record().view.dayCount);
        EXPECT_EQ(other.options.sideTableWidth, Record().options.sideTableWidth);
        EXPECT_TRUE(other.marks.redraw);
    };
    const WindowHandle bar = Record().scroll.horizontalBar.window;
    const std::pair<const char*, std::function<void()>> scrolls[] = {
        {"auto-scroll",
         [&] {
             Play({On(kMeeting), std::vector(5, PixelPoint{850, On(kMeeting).y})});
         }},
        {"line", [&] { ClickScrollBar(bar, LineForward); }},
        {"page", [&] { ClickScrollBar(bar, PageForward); }},
        {"thumb", [&] { ClickScrollBar(bar, ThumbTrack, 300); }},
        {"zoom",
         [&] {
             Play({{500, 5}, {{400, 5}}});
         }},
        {"splitter",
         [&] {
             Play({Middle(Part(AreaPart::SideTableSplitter)), {{250, 300}}});
         }},
        {"go to a date", [&] { Call(Cmd::GotoDate, March(20)); }},
    };
    for (const auto& [name, scroll] : scrolls) {
        // Cleared before the scroll, so that a mark left from an earlier one cannot pass for a
        // redraw asked for by this one.
        AreaFindById<CalendarArea>(linked)->marks.redraw = false;
        const auto shown = [&] {
            const CalendarArea& record = Record();
            // Takes copies of the three values that some scroll in the list changes. A reference
            // to the record would show the later state on both sides of the comparison.
            return std::tuple{record.scroll.timeline.value, record.view.visibleDays, record.options.sideTableWidth};
        };
        const auto before = shown();
        scroll();
        // Guards the test itself: if a gesture missed its target, the two areas would still agree
        // and the checks below would prove nothing.
        EXPECT_NE(shown(), before) << name << " scrolls nothing";
        expectFollowed(name);
        Draw();
    }
}

// However the days at once change, the moment in the middle of the content, or under the pointer that zooms, stays
// where it was; where the scroll range does not let it, it stays in sight. In each scroll state.
TEST_F(Scrolling, AZoomKeepsInSightWhatWasThere) {
    // The first and last of these dates span 28 days, as many as the day count set below, with one
    // between them.
    const Date scrolls[] = {March(10), March(18), {6, 4, 2025}};
    const float press = 500;  // over the header
    // The last member is the x that the zoom has to hold; 0 stands for the middle of the content,
    // where no pointer is involved.
    const std::tuple<const char*, std::function<void(InputTest&)>, float> zooms[] = {
        {"two days", [](InputTest& t) { t.Call(Cmd::SetVisibleDays, 2); }, 0},
        {"fourteen days", [](InputTest& t) { t.Call(Cmd::SetVisibleDays, 14); }, 0},
        {"all days", [](InputTest& t) { t.Call(Cmd::SetVisibleDays, 0); }, 0},
        {"a pull in",
         [&](InputTest& t) {
             t.Play({{Truncate(press), 5}, {{Truncate(press) + 150, 5}}});
         },
         press},
        {"a pull out",
         [&](InputTest& t) {
             t.Play({{Truncate(press), 5}, {{Truncate(press) - 40, 5}}});
         },
         press},
    };
    for (const ViewKind kind : {ViewKind::UserRows, ViewKind::Gantt}) {
        for (const Date& first : scrolls) {
            for (const auto& [name, zoom, at] : zooms) {
                SCOPED_TRACE(testing::Message() << ToNumber(kind) << " from the " << first.day << "th, " << name);
                // The view is set up afresh for each combination, because a zoom leaves other
                // visible days and another offset behind.
                Show(kind);
                Set(AreaOption::ReloadOnRangeChange, 0);
                Call(Cmd::SetDayCount, 28);
                Call(Cmd::SetVisibleDays, 7);
                Draw();
                Call(Cmd::GotoDate, first);
                Draw();
                const RectF& content = Record().layout.content;
                // Both x and the moment under it are taken before the zoom, as the layout and the
                // scale they come from change with it.
                const float x = at > 0 ? at : content.left + content.width() / 2;
                const DateTimeSpan before = InSight(area);
                const Timestamp held = TimelineMomentAtX(Record(), x);
                zoom(*this);
                Draw();
                const DateTimeSpan after = InSight(area);
                // The scroll range stops short of the last pixel's fraction.
                const auto pixel = static_cast<Timestamp>(Record().options.secondsPerPixel);
                const bool zoomedIn = after.end - after.start < before.end - before.start;
                // Zooming in must leave a part of the old span, zooming out must contain all of
                // it. Only the end of the wider span gets a pixel of tolerance.
                EXPECT_TRUE(zoomedIn ? after.start >= before.start && after.end <= before.end
                                     : after.start <= before.start && after.end + pixel >= before.end)
                    << "shows what was in sight";
                const bool atAnEnd = Record().scroll.timeline.value == 0 ||
                                     Record().scroll.timeline.value == Record().scroll.timeline.maximum;
                // At either end of the scroll range the offset was possibly cut off, so the moment
                // may have shifted under x. There only the check above applies.
                if (!atAnEnd) EXPECT_NEAR(TimelineMomentAtX(Record(), x), held, Record().options.secondsPerPixel);
            }
        }
    }
}

// The day columns keep the day in the middle.
TEST_F(Scrolling, FewerDayColumnsKeepTheMiddleDay) {
    Show(ViewKind::Days);
    Set(AreaOption::ReloadOnRangeChange, 0);
    Call(Cmd::SetDayCount, 28);
    Call(Cmd::SetVisibleDays, 7);
    Draw();
    Call(Cmd::GotoDate, March(18));
    Draw();
    EXPECT_EQ(InSight(area), SpanOfDays({18, 3, 2025}, {24, 3, 2025}));
    // The middle of 18 to 24 March is the 21st, so three days around it are the 20th to the 22nd.
    // A sliver of the 23rd may show as well, which is why its end is only bounded.
    Call(Cmd::SetVisibleDays, 3);
    Draw();
    // A third of the width is no whole pixel.
    EXPECT_EQ(InSight(area).startDate, (CalDate{20, 3, 2025}));
    EXPECT_LE(InSight(area).endDate.day, 23);
}

TEST_F(Scrolling, ACrowdedDayOfTheMonthScrollsOrShowsAnIcon) {
    Show(ViewKind::Month);
    // A copy, because the track's height and place are used after the wheel has already scrolled
    // the cell.
    const RectF track = CrowdedCell().scrollTrack;
    Wheel(At(19, 0), -2);
    EXPECT_EQ(Cell().scrollOffset, 10);
    // A press near the track's lower end, below the thumb, scrolls by one track height, on top of
    // the 10 from two wheel steps.
    Play({{Middle(track).x, Truncate(track.bottom) - 1}});
    EXPECT_FLOAT_EQ(Cell().scrollOffset, 10 + track.height());
    // Dragged much further than the track is long, the thumb stops at the cell's maximum.
    Play({Middle(Cell().scrollThumb), {{0, 1000}}});
    EXPECT_EQ(Cell().scrollOffset, Cell().scrollMaximum);

    // Ten all-day entries more on the same day, and the cell shows the icon. Clicking it reports
    // the day and sends no other event.
    for (int32_t key = 30; key < 40; ++key) AddAllDay(key, March(19), March(19));
    Draw();
    Play({Middle(Cell().overflowIcon)});
    EXPECT_EQ(Heard(), Events{AreaEvent::OverflowClick});
    EXPECT_EQ(Last(AreaEvent::OverflowClick).startDate, March(19));
}

TEST_F(Scrolling, TheBarWindowsFollowTheAreaOnItsForm) {
    Show(ViewKind::Gantt);
    EXPECT_EQ(machine.scrollBars.size(), 3u) << "also the one at the window's left edge";
    host.Resize(area, {0, 0, 300, 500});
    // The bar sits 17 in from the new right edge of 500, and the test sends no draw between the
    // resize and this check.
    EXPECT_EQ(machine.scrollBars.at(Record().scroll.verticalBar.window).rect.left, 500 - 17);

    const auto barsAfter = [&](const host::Event& event) {
        host.Send(area, event);
        return machine.scrollBars.size();
    };
    EXPECT_EQ(barsAfter({.code = EventCode::Visibility, .visible = false}), 0u);
    // A draw while the area is hidden must not bring the windows back; they return with the first
    // draw after it is shown again.
    EXPECT_EQ(barsAfter({EventCode::Draw}), 0u);
    host.Send(area, {.code = EventCode::Visibility, .visible = true});
    EXPECT_EQ(barsAfter({EventCode::Draw}), 3u);
    EXPECT_EQ(barsAfter({.code = EventCode::PageChange, .page = 2}), 3u) << "it lies on every page";
    EXPECT_EQ(barsAfter({EventCode::Destroy}), 0u);

    // Assigning the member makes barsAfter send to the new area, since the lambda reads it anew at
    // each call. The old area's bars are gone by now, so the machine's count is that of the new
    // one, which lies on page 1 alone and loses its bars on page 2.
    area = host.CreateArea({.rect = {0, 0, 600, 800}, .page = 1});
    EXPECT_GT(barsAfter({EventCode::Draw}), 0u);
    EXPECT_EQ(barsAfter({.code = EventCode::PageChange, .page = 2}), 0u);
}

}  // namespace
}  // namespace velto::test

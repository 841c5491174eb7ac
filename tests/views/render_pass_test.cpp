// The pass as a whole: what it lists, what it leaves behind, and exports, prints and the Scrolled event.
#include <cmath>

#include "tests/headless/machine.h"
#include "tests/views/grid_test.h"
#include "views/shown.h"

namespace velto::test {
namespace {

// Keeps order and duplicates, so a series shows up once for each of its listed occurrences.
Longs KeysOf(std::span<Appointment* const> appts) {
    Longs keys;
    for (const Appointment* appt : appts) keys.push_back(appt->key);
    return keys;
}

// These tests start from the week of 10 to 16 March. They often write to the record directly, past
// the commands, to bring about a state that a pass has to cope with.
class RenderPassTest : public GridTest {
protected:
    RenderPassTest() { Set(AreaOption::NoVerticalScroll, false); }

    // Draws first, so that the list reflects the commands sent just before.
    Longs Listed() {
        Draw();
        return KeysOf(ViewAppointmentsInListOrder(Record()));
    }

    std::pair<double, double> SvgSize() {
        const host::XmlElement svg = Svg();
        return {svg.Number("width"), svg.Number("height")};
    }
};

TEST_F(RenderPassTest, ListsWhatIsVisibleInTheDisplayedRange) {
    Add(1, {March(12), Time(9)}, {March(12), Time(10)});
    // Ends on the first displayed day and is still listed, whereas appointment 3 starts a day
    // after the last one.
    Add(2, {March(3)}, {March(10)});
    Add(3, {March(17)}, {March(18)});
    for (const int32_t key : {4, 5}) Add(key, {March(11), Time(9)}, {March(11), Time(10)});
    Appt(4).calendarId = 99;
    // The exception is the start of the series itself, which leaves no occurrence in this week.
    Appt(5).rule = {.frequency = Frequency::Yearly, .exceptions = {Appt(5).span.start}};
    EXPECT_EQ(Listed(), (Longs{1, 2}));
    // Being visible says nothing about the range: appointment 3 is visible but not listed until
    // the range moves to 12 to 18 March.
    EXPECT_TRUE(Appt(3).visible);
    EXPECT_FALSE(Appt(4).visible || Appt(5).visible);

    Call(Cmd::SetDisplayedDate, March(12));
    EXPECT_EQ(Listed(), (Longs{1, 3}));
    Call(Cmd::RemoveAppointment, 1);
    EXPECT_EQ(Listed(), (Longs{3}));
}

TEST_F(RenderPassTest, SeriesAreExpandedForTheDisplayedRangeFirst) {
    Add(1, {March(1), Time(9)}, {March(1), Time(10)});
    Appt(1).rule = {.frequency = Frequency::Daily, .interval = 3};
    // The rule was written straight into the record, so the series has to be marked by hand for
    // the next pass to expand it.
    ApptMarkForExpansion(Record(), Appt(1));
    // Every third day from the 1st gives the 10th, 13th and 16th in this week. In the one from the
    // 11th only the 13th and 16th are left.
    EXPECT_EQ(Listed(), (Longs{1, 1, 1}));
    Call(Cmd::SetDisplayedDate, March(11));
    EXPECT_EQ(Listed(), (Longs{1, 1}));
}

TEST_F(RenderPassTest, AUsersListIsInDrawingOrderInColumnsAndInListOrderOnRows) {
    Add(1, {March(10), Time(11)}, {March(10), Time(12)}, 7);
    Add(2, {March(10), Time(9)}, {March(10), Time(10)}, 8);
    Add(3, {March(10), Time(9)}, {March(10), Time(10)}, 7);
    // Appointment 3 starts two hours before 1 but was added later. Columns go by the time, rows by
    // the order of adding.
    for (const auto& [kind, keys] : {std::pair(ViewKind::UserColumns, Longs{3, 1}), {ViewKind::UserRows, {1, 3}}}) {
        Call(Cmd::SetView, kind);
        Draw();
        EXPECT_EQ(KeysOf(ViewAppointmentsOfUser(Record(), 7)), keys);
    }
}

TEST_F(RenderPassTest, TheMonthGridLeavesOutWhatLiesWhollyOnHiddenWeekdays) {
    // The 15th and 16th are a Saturday and a Sunday. The other two appointments each touch a
    // weekday that is shown, which is enough.
    AddAllDay(1, March(15), March(16));
    AddAllDay(2, March(14), March(15));
    AddAllDay(3, March(16), March(17));
    Call(Cmd::SetView, ViewKind::Month);
    Call(Cmd::SetMonthDaysPerWeek, 5);
    Draw();
    for (const int32_t key : {1, 2, 3}) EXPECT_EQ(ViewShowsAppointment(Record(), Appt(key)), key != 1) << key;
}

TEST_F(RenderPassTest, WhatIsNoLongerDrawnLosesItsShapes) {
    for (const int32_t key : {1, 2, 3}) Add(key, {March(12), Time(9)}, {March(12), Time(10)});
    Draw();
    EXPECT_EQ(Boxes(1).size(), 1u);
    // Taking 2 out between the draws means that the shapes of both 1 and 3 must be cleared
    // although the list they were drawn from has changed.
    Call(Cmd::RemoveAppointment, 2);
    Call(Cmd::SetDisplayedDate, March(17));
    Draw();
    EXPECT_TRUE(Boxes(1).empty() && Boxes(3).empty());
}

TEST_F(RenderPassTest, ANarrowAreaGetsOnlyItsBackground) {
    Set(AreaOption::ShowRuler, false);
    Set(AreaOption::NoVerticalScroll, true);
    host.Resize(area, {0, 0, 600, 10});
    const Elements drawn = Svg().children;
    // Stops the test here on a wrong count, as the next line reads the second element.
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1]["fill"], "#FFFFFF");
}

TEST_F(RenderPassTest, TheDimOverlayHasAHoleForEachUndimmedAppointment) {
    // Each closed outline of an SVG path begins with its own M, so counting them counts the areas
    // and the holes.
    const auto outlines = [&] { return std::ranges::count(Drawn("path", "fill", "#444444").at(0)["d"], 'M'); };
    Add(1, {March(12), Time(9)}, {March(12), Time(10)});
    Add(2, {March(14), Time(9)}, {March(14), Time(10)});
    Call(Cmd::SetDimOverlay, true);
    EXPECT_EQ(outlines(), 2);  // the content and the all-day band
    // There is no appointment 99. It cuts no hole, so the count rises by one and not by two.
    for (const int32_t key : {1, 99}) Call(Cmd::AddUndimmedAppointment, key);
    EXPECT_EQ(outlines(), 3);

    // In the Gantt chart a whole row stays clear, which cuts the overlay in two.
    Call(Cmd::SetView, ViewKind::Gantt);
    Call(Cmd::RemoveUndimmedAppointment, 1);
    // 99 is still on the list of undimmed appointments and again changes nothing.
    EXPECT_EQ(outlines(), 1);
    Call(Cmd::AddUndimmedAppointment, 2);
    EXPECT_EQ(outlines(), 2);
}

TEST_F(RenderPassTest, AMonthCellStaysScrolledUntilAReload) {
    for (int32_t key = 1; key <= 20; ++key) Add(key, {March(10), Time(9)}, {March(10), Time(10)});
    // Keeps a change of range from causing a reload, which would reset the offset by itself.
    Record().calendars[0].reloadOnRangeChange = false;
    Show(ViewKind::Month);
    // Looks the cell up on each use instead of holding a reference across draws, which may rebuild
    // the cells.
    const auto offset = [&]() -> float& { return Record().layout.dayCells[14].scrollOffset; };
    offset() = 100;
    // In this picture the cell has room for nearly all of its list.
    Set(AreaOption::ExportWidth, 800);
    Set(AreaOption::ExportHeight, 2000);
    Svg();
    Draw();
    // An offset limited to the short scroll range of the picture would come out far below 100 if
    // it were kept.
    EXPECT_EQ(offset(), 100);
    Call(Cmd::Reload);
    Draw();
    EXPECT_EQ(offset(), 0);
}

TEST_F(RenderPassTest, AnExportOrAPrintLeavesTheAreaAsItsWindowShowsIt) {
    Add(1, {March(16), Time(20)}, {March(16), Time(21)});
    Set(AreaOption::FixedScale, true);
    Set(AreaOption::SecondsPerPixel, 60);
    Call(Cmd::SetFirstVisibleTime, Time(14));
    Set(AreaOption::ExportWidth, 400);
    Set(AreaOption::ExportHeight, 1400);
    // The tuple holds copies, so a later pass cannot change what was noted before it.
    const auto state = [&] {
        const CalendarArea& record = Record();
        return std::tuple(Content(), Boxes(1), record.layout.dayCells[6].rect, record.scroll.firstVisibleTime,
                          record.scroll.verticalBar.shown, record.form.offscreen);
    };
    Draw();
    const auto before = state();
    Svg();
    // Compared without a draw in between: the export itself has to put the layout back, not the
    // redraw that it also asks for.
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(host.WantsRedraw(area));
    host.Send(area, EventCode::Print);
    EXPECT_EQ(state(), before);
}

TEST_F(RenderPassTest, AnExportFitsTheWholeViewIntoThePicture) {
    Add(1, {March(16), Time(9)}, {March(16), Time(10)});
    const host::XmlElement box = DrawnFor(1, "rect").at(0);
    // Sunday the 16th is the last column, so the right edge of its box must meet the right edge of
    // the picture.
    EXPECT_NEAR(box.Number("x") + box.Number("width"), SvgSize().first, 0.01);
}

TEST_F(RenderPassTest, TheDropMarkerIsALineAndARing) {
    Call(Cmd::SetView, ViewKind::Gantt);
    // The first rectangle has no height and stands for the line at y 80. The second is the ring, 6
    // pixels across, which ends at x 10 where the line begins.
    Record().drag.dropMarker = DropMarker{{80, 10, 90, 80}, {77, 4, 10, 83}};
    EXPECT_EQ(Drawn("line", "stroke", "#0000FF").size(), 1u);
    EXPECT_EQ(Drawn("ellipse", "stroke", "#0000FF").size(), 1u);
}

TEST_F(RenderPassTest, ADrawClearsTheMarksAndStartsTheTimeForADoubleClick) {
    Record().input.clickKind = ClickKind::Single;
    Record().input.clickAwaitsDraw = true;
    Draw();
    EXPECT_FALSE(host.WantsRedraw(area));
    // Notes the tick of the first draw and then moves the clock on by one.
    const uint32_t drawn = headless::machine.ticks++;
    Draw();
    // The first draw used up the waiting click. A second one that set the tick again would leave a
    // value one higher and lengthen the time for a double click.
    EXPECT_EQ(Record().input.clickTick, drawn);
}

TEST_F(RenderPassTest, AScrollIsReportedOnceAndItsMethodMayDoAnything) {
    Add(1, {March(12), Time(9)}, {March(12), Time(10)});
    const std::function<void()> passes[] = {[&] { Draw(); }, [&] { Svg(); },
                                            [&] { host.Send(area, EventCode::Print); }};
    for (const auto& pass : passes) {
        heard.clear();
        // The handler runs a whole pass inside the one that reports the scroll. The pending scroll
        // has to be cleared before the event goes out, or the inner pass would report it again and
        // so on without end.
        react = [&](const host::MethodCall& call) {
            EXPECT_EQ(std::pair(call.startDate, call.endDate), std::pair(March(10), March(16)));
            pass();
            Call(Cmd::SetVisibleHours, 5);
            return 0;
        };
        Record().scroll.pending = ScrollKind::Horizontal;
        pass();
        EXPECT_EQ(ValuesOf(AreaEvent::Scrolled), Longs{ToNumber(ScrollKind::Horizontal)});
        // The handler changed the visible hours after the inner pass, and the outer pass must not
        // wipe out the redraw this asks for.
        EXPECT_TRUE(host.WantsRedraw(area));
    }

    // Here the area is gone when the event returns, so the pass may not touch its record
    // afterwards.
    react = [&](const host::MethodCall&) { return Call(Cmd::FreeArea), 0; };
    Record().scroll.pending = ScrollKind::Vertical;
    Draw();
    EXPECT_EQ(Call(Cmd::AreaExists), 0);
}

TEST_F(RenderPassTest, APictureIsAsLargeAsTheAreaLessItsBarsOrAsSet) {
    EXPECT_EQ(SvgSize(), std::pair(783.0, 600.0));
    Call(Cmd::SetOption, AreaOption::ExportWidth, 300);
    // A width alone has no effect. The set size counts once both width and height are given.
    EXPECT_EQ(SvgSize(), std::pair(783.0, 600.0));
    Call(Cmd::SetOption, AreaOption::ExportHeight, 200);
    EXPECT_EQ(SvgSize(), std::pair(300.0, 200.0));

    // From here on the calls go to the new area, which has its own options and no bars to leave
    // out.
    area = host.Call(Cmd::CreateOffscreenArea, 640, 480);
    EXPECT_EQ(SvgSize(), std::pair(640.0, 480.0));
}

// There are no expectations, since the test passes if every call returns. The changes are not
// undone, so each adds to those before it, and every view is drawn after each of them.
TEST_F(RenderPassTest, EveryViewSurvivesOddSettings) {
    AddUsers(2);
    AddStored(1, {{1, 1, 1900}}, {{1, 1, 3000}}, 1);
    // Ends a day before it starts, with times at both limits of the integer range. Appointment 3
    // has days and a month that do not exist.
    AddStored(2, {March(12), INT32_MAX}, {March(11), INT32_MIN}, 1);
    AddAllDay(3, {31, 2, 2025}, {40, 13, 2025}, 2);
    const std::function<void()> changes[] = {
        [&] { Set(AreaOption::FixedScale, true); },
        [&] { Set(AreaOption::SecondsPerPixel, INT32_MIN); },
        [&] { Set(AreaOption::SecondsPerPixel, INT32_MAX); },
        [&] { Set(AreaOption::FixedScale, false); },
        [&] {
            Call(Cmd::SetDisplayedDate, Date{31, 13, 2025});
        },
        [&] {
            ShowStored({-5, 3, -2025});
        },
        [&] {
            ShowStored({31, 12, INT16_MAX});
        },
        [&] { Set(AreaOption::AllDayBandHeight, INT32_MIN); },
        [&] { Set(AreaOption::FirstHeaderHeight, INT32_MAX); },
        [&] { host.Resize(area, {}); },
    };
    for (const auto& change : changes) {
        change();
        for (int32_t kind = 1; kind <= ToNumber(ViewKind::SplitDays); ++kind) {
            Call(Cmd::SetView, kind);
            Draw();
            Call(Cmd::GetVisibleRange);
            // Comes last in the round, so the next view starts out from this extreme time.
            Call(Cmd::SetFirstVisibleTime, INT32_MAX);
        }
    }
}

// An appointment that ends when it starts, as a reminder read from a file does, is as easy to see as the shortest.
TEST_F(RenderPassTest, AnAppointmentWithoutLengthShowsInEveryView) {
    AddUsers(1);
    Add(1, {March(10), Time(9)}, {March(10), Time(9)}, 1);
    Add(2, {March(10), Time(11)}, {March(10), Time(11, 1)}, 1);
    // Views keep the box either for the appointment as a whole or for its user, so both are
    // gathered. Any number other than one gives -1, which fails the check for a height of at least
    // 1.
    const auto size = [&](int32_t key) {
        Rects boxes = Boxes(key, 0);
        for (const RectF& box : Boxes(key, 1)) boxes.push_back(box);
        return boxes.size() == 1 ? std::pair(std::round(boxes[0].height()), std::round(boxes[0].width()))
                                 : std::pair(-1.0f, -1.0f);
    };
    for (int32_t kind = 1; kind <= ToNumber(ViewKind::SplitDays); ++kind) {
        SCOPED_TRACE(kind);
        Call(Cmd::SetView, kind);
        Draw();
        EXPECT_GE(size(1).first, 1);
        EXPECT_EQ(size(1), size(2));
        EXPECT_EQ(DrawnFor(1, "rect").size(), DrawnFor(2, "rect").size());
    }
}

// The headless build can make no bitmap.
TEST_F(RenderPassTest, AnExportThatCannotBeMadeIsAFailure) {
    for (const int32_t format : {0, ToNumber(ImageKind::Pdf), 11, ToNumber(ImageKind::Png)}) {
        EXPECT_TRUE(Call(Cmd::ExportPicture, format).undefined());
        // Taking the failures also empties the list, so each format is checked for exactly one of
        // its own.
        EXPECT_EQ(TakeFailures(), std::vector{ResultCode::ExportFailed}) << format;
    }
    EXPECT_FALSE(Call(Cmd::ExportPicture, ImageKind::Emf).undefined());
    EXPECT_TRUE(TakeFailures().empty());
}

}  // namespace
}  // namespace velto::test

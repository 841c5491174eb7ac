// The scale of the timelines, and scrolling to a date.
#include "tests/views/rows/row_view_test.h"

namespace velto::test {
namespace {

// Checks how the timeline turns dates into x positions: the units of its header, the days and
// hours it leaves out, and the offsets that scrolling and GotoDate arrive at. The default range
// starts on Monday 10 March 2025 and its seven days fill 700 pixels. Show changes that range, and
// most expected numbers follow from dividing 700 by the days in sight.
class TimelineScaleTest : public RowViewTest {
protected:
    TimelineScaleTest() : RowViewTest(ViewKind::Gantt) { Call(Cmd::SetFormatText, FormatSlot::DayHeader, u"%d"); }

    // With atOnce at 0 the whole range is squeezed into the width. Otherwise the range is wider
    // than the window and can be scrolled.
    void Show(int32_t days, int32_t atOnce = 0) {
        Call(Cmd::SetDayCount, days);
        Call(Cmd::SetVisibleDays, atOnce);
    }

    // Header rows are 16 pixels tall and counted from 1 at the top.
    static RectF HeaderRow(float row) { return {16 * row - 16, 100, 800, 16 * row}; }
};

TEST_F(TimelineScaleTest, TheZoomChoosesTheUnitsOfTheHeader) {
    const struct {
        int32_t days;
        std::string extra, upper, lower;
    } cases[] = {
        {7, "KW 11", "10", "0"},
        {21, "March 2025", "KW 11", "10"},
        {70, "Q1 / 2025", "March 2025", "KW 11"},
        {140, "", "Q1 / 2025", "March 2025"},
    };
    // An empty row answers with an empty string, which is what the case of 140 days expects of its
    // extra row.
    const auto first = [&](float row) {
        const Labels labels = LabelsIn(HeaderRow(row));
        return labels.empty() ? "" : labels.front();
    };
    for (const auto& [days, extra, upper, lower] : cases) {
        Show(days);
        Set(AreaOption::ExtraScaleRow, false);
        EXPECT_EQ((Labels{first(1), first(2)}), (Labels{upper, lower}));
        Set(AreaOption::ExtraScaleRow, true);
        EXPECT_EQ((Labels{first(1), first(2), first(3)}), (Labels{extra, upper, lower}));
    }
    Show(400);
    EXPECT_EQ(LabelsIn(HeaderRow(1)), (Labels{"2025", "2026"}));
    // 400 days from 10 March 2025 end in April 2026, so the quarters run from the first of one
    // year to the second of the next.
    EXPECT_EQ(LabelsIn(HeaderRow(3)), (Labels{"Q1", "Q2", "Q3", "Q4", "Q1", "Q2"}));
}

TEST_F(TimelineScaleTest, HourLabelsThinOutAndFollowTheExcludedPeriods) {
    const RectF firstDay{16, 100, 199, 32};
    // At 100 pixels a day an hour is about 4 pixels wide, too little for a label on each, so the
    // labels go in steps of five hours.
    EXPECT_EQ(LabelsIn(firstDay), (Labels{"0", "5", "10", "15"}));

    Show(1);
    Exclude({{{March(10)}, {March(10), Time(8)}},
             {{March(10), Time(12)}, {March(10), Time(13)}},
             {{March(10), Time(16)}, {March(11)}}});
    Add(1, {March(10), Time(13)}, {March(10), Time(15)});
    const auto hours = TextsIn(HeaderRow(2));
    // The hours from 8 to 12 and from 13 to 16 remain, seven in all and 100 pixels each. 12 has no
    // label because it opens an excluded period, and 13 follows at 100 + 4 * 100 = 500.
    EXPECT_EQ(LabelsIn(HeaderRow(2)), (Labels{"8", "9", "10", "11", "13", "14", "15"}));
    EXPECT_NEAR(hours.at(4).Number("x"), 500, 0.01);
    EXPECT_EQ(Boxes(1), (Rects{{34, 500, 700, 50}}));
}

TEST_F(TimelineScaleTest, BarsLinesAndPointsAgreeInEveryBandWhenDaysAreExcluded) {
    Exclude({{{March(12)}, {March(20)}}});
    const Date april{1, 4, 2025};
    Add(1, {april}, {{20, 4, 2025}});
    for (const int32_t days : {35, 100, 150, 300}) {
        Show(days);
        const host::XmlElement svg = Svg();
        const float left = Boxes(1).at(0).left;
        // 1 April is 22 days into the range and 8 of those are excluded, which leaves 14. With 35
        // days, 27 are shown and the bar starts at 100 + 700 * 14 / 27, about 463.
        EXPECT_NEAR(left, 100 + 700.0 * 14 / (days - 8), 1) << days;
        EXPECT_TRUE(std::ranges::any_of(svg.children, [&](const host::XmlElement& line) {
            return line.name == "line" && std::abs(line.Number("x1") - left) < 1;
        })) << days;
        // Cells are counted with the excluded days, so 1 April keeps index 22 however many days
        // before it are hidden.
        const DayCell& cell = Record().layout.dayCells[22];
        EXPECT_NEAR(cell.rect.left, left, 1) << days;
    }
}

TEST_F(TimelineScaleTest, EveryBandCanBeScrolledToItsEndAndNoFurther) {
    for (const int32_t atOnce : {7, 21, 70, 140, 400}) {
        Show(3 * atOnce, atOnce);
        ScrollTo(Record().scroll.timeline, INT32_MAX);
        // The range is three windows wide, 2100 pixels, so the last offset is 1400 whatever the
        // unit, and two windows of days have passed by then.
        EXPECT_EQ(Record().scroll.timeline.value, 1400) << atOnce;
        const CalDate firstInSight = DateAddDays({10, 3, 2025}, 2 * atOnce);
        EXPECT_NEAR(Record().layout.visible.start, DateToSeconds(firstInSight, 0), 60) << atOnce;
    }
}

TEST_F(TimelineScaleTest, MarkedDaysAndHighlightsAreFilled) {
    Call(Cmd::AddMarkedDay, March(12), 0xFFFF, 0, 0);
    Call(Cmd::AddTimeHighlight, Time(6), Time(12), March(11), 0, 0, 0, 0xFFFF, 1.0, u"");
    EXPECT_EQ(Fills("#FF0000"), (Rects{{32, 300, 400, 600}}));
    EXPECT_EQ(Fills("#0000FF"), (Rects{{32, 225, 250, 600}}));
    Show(14);
    // 14 days leave 50 pixels a day, so 12 March lies from 200 to 250. Highlights of single hours
    // are no longer drawn at this scale.
    EXPECT_EQ(Fills("#FF0000"), (Rects{{33, 200, 250, 600}}));
    EXPECT_EQ(Fills("#0000FF"), Rects{});
}

TEST_F(TimelineScaleTest, ARangeWithoutAShownMinuteKeepsAScale) {
    Exclude({{{March(1)}, {March(31)}}});
    AddDays(1, 11, 12);
    EXPECT_EQ(LabelsIn({0, 100, 800, 600}), Labels{});
    // All seven days are excluded, so no shown time is left to divide by the width. The scale is
    // that of the full week, 604800 seconds over 700 pixels.
    EXPECT_EQ(Get(AreaOption::SecondsPerPixel), 864);
}

TEST_F(TimelineScaleTest, GotoDateBringsTheDayToTheLeftEdge) {
    const AreaScroll& scroll = Record().scroll;
    Draw();
    EXPECT_EQ(Call(Cmd::GotoDate, March(12)), ResultCode::DateOutsideRange) << "all days are in sight";
    Show(21, 7);
    const struct {
        Date date;
        ResultCode code;
        int32_t offset;
    } cases[] = {
        {March(13), ResultCode::Ok, 300},
        {March(9), ResultCode::DateOutsideRange, 300},
        {March(10), ResultCode::Ok, 0},
        {March(31), ResultCode::Ok, 1400},
        {{1, 4, 2025}, ResultCode::DateOutsideRange, 1400},
        {{}, ResultCode::Ok, 0},
    };
    for (const auto& [date, code, offset] : cases) {
        EXPECT_EQ(Call(Cmd::GotoDate, date), code) << date;
        EXPECT_EQ(scroll.timeline.value, offset) << date;
        EXPECT_EQ(scroll.days.value, offset) << date;
    }
    Exclude({{{March(15)}, {March(17)}}});
    Call(Cmd::GotoDate, March(18));
    // 18 March is 8 days in, and the two excluded days take no width, so 6 * 100 remain.
    EXPECT_EQ(scroll.timeline.value, 600);

    Call(Cmd::SetView, ViewKind::Month);
    EXPECT_EQ(Call(Cmd::GotoDate, March(18)), ResultCode::ViewCannotGoToDate);
    // A date that cannot be shown is answered by the result code alone and is not reported as a
    // failure.
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(TimelineScaleTest, OnlyTheFirstPassGoesToTheDateAgain) {
    // Asked for before the first drawing. The date is kept until a pass has a range to scroll, and
    // then dropped, or the offset of 50 below would jump back to 300.
    Call(Cmd::GotoDate, March(13));
    Show(21, 7);
    Draw();
    EXPECT_EQ(Record().scroll.timeline.value, 300);
    ScrollTo(Record().scroll.timeline, 50);
    EXPECT_EQ(Record().scroll.timeline.value, 50);
}

TEST_F(TimelineScaleTest, GotoDateLeavesTheScaleOfATimeGridAlone) {
    Call(Cmd::SetView, ViewKind::Days);
    Show(21, 7);
    Set(AreaOption::FixedScale, true);
    Set(AreaOption::SecondsPerPixel, 60);
    Set(AreaOption::DayWidth, 150);
    EXPECT_EQ(Call(Cmd::GotoDate, March(12)), 0);
    EXPECT_EQ(Record().scroll.days.value, 300);
    EXPECT_EQ(Get(AreaOption::SecondsPerPixel), 60);
}

}  // namespace
}  // namespace velto::test

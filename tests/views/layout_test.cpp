// The parts of an area and its scroll bars. The area is 800 by 600, and a bar 17 thick.
#include "views/layout.h"

#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

class LayoutTest : public CalendarTest {
protected:
    LayoutTest() {
        Call(Cmd::SetOption, AreaOption::ReloadOnRangeChange, false);
        // The ruler is as wide as its widest label, so the pixel positions expected below hold for
        // this format only. Slots are numbered from 1, hence the subtraction.
        Record().texts.formats[ToNumber(FormatSlot::Ruler) - 1] = u"%H";
    }

    // Lays out anew and returns the record's own layout, so a reference kept by a test shows the
    // results of later calls too.
    const AreaLayout& Layout() {
        LayoutArea(Record());
        return Record().layout;
    }

    // Vertical, All-day, Horizontal, Side table.
    std::string Bars() {
        Layout();
        const AreaScroll& scroll = Record().scroll;
        // Each flag is the number of times its letter is repeated, 0 or 1, so a hidden bar leaves
        // no gap. This needs parentheses: braces would list characters.
        return std::string(scroll.verticalBar.shown, 'V') + std::string(scroll.allDayBar.shown, 'A') +
               std::string(scroll.horizontalBar.shown, 'H') + std::string(scroll.sideTableBar.shown, 'S');
    }

    // The element at index 0 is for view 1. The area is left in the last view, with the options as
    // they were.
    std::vector<std::string> BarsOfEachView() {
        std::vector<std::string> bars;
        for (int32_t kind = 1; kind <= ToNumber(ViewKind::SplitDays); ++kind) {
            Call(Cmd::SetView, kind);
            bars.push_back(Bars());
        }
        return bars;
    }
};

TEST_F(LayoutTest, TimeGrid) {
    Call(Cmd::SetVisibleDays, 3);
    const AreaLayout& layout = Layout();
    const AreaScroll& scroll = Record().scroll;
    // These rectangles read top, left, right, bottom: 783 is 800 less the vertical bar, and 583 is
    // 600 less the horizontal one.
    EXPECT_EQ(layout.inner, (RectF{0, 0, 783, 583}));
    EXPECT_EQ(layout.header, (RectF{0, 0, 783, 16}));
    EXPECT_EQ(layout.allDayBand, (RectF{16, 34, 783, 56}));
    EXPECT_EQ(layout.allDaySplitter, (RectF{57, 34, 800, 61}));
    EXPECT_EQ(layout.ruler, (RectF{61, 0, 34, 600}));
    EXPECT_EQ(layout.content, (RectF{61, 34, 783, 583}));
    EXPECT_EQ(scroll.allDayBar.rect, (RectF{0, 783, 800, 56}));
    EXPECT_EQ(scroll.verticalBar.rect, (RectF{61, 783, 800, 583}));
    EXPECT_EQ(scroll.horizontalBar.rect, (RectF{583, 0, 783, 600}));

    Call(Cmd::SetOption, AreaOption::RulerSide, RulerSide::Right);
    Call(Cmd::SetOption, AreaOption::ShowHeader, false);
    Call(Cmd::SetOption, AreaOption::ShowAllDayBand, false);
    // The call must come before the next line, which reads the same layout through the reference.
    // The ruler keeps its width of 34: 783 - 34 = 749.
    EXPECT_EQ(Layout().ruler, (RectF{0, 749, 783, 600}));
    EXPECT_EQ(layout.content, (RectF{0, 0, 749, 583}));
}

TEST_F(LayoutTest, RowsAndMonthGrid) {
    Call(Cmd::SetView, ViewKind::Gantt);
    Call(Cmd::SetOption, AreaOption::ExtraScaleRow, true);
    const AreaLayout& layout = Layout();
    EXPECT_EQ(layout.content, (RectF{48, 100, 783, 583}));
    EXPECT_EQ(layout.sideTable, (RectF{0, 0, 100, 583}));
    // The splitter lies across the edge at 100, reaching 2 pixels to each side.
    EXPECT_EQ(layout.sideTableSplitter, (RectF{0, 98, 102, 600}));
    EXPECT_EQ(Record().scroll.horizontalBar.rect, (RectF{583, 101, 783, 600}));
    EXPECT_EQ(Record().scroll.sideTableBar.rect, (RectF{583, 0, 99, 600}));

    Call(Cmd::SetView, ViewKind::Month);
    Call(Cmd::SetOption, AreaOption::ShowWeekColumn, true);
    // Given as top, left, bottom, right, unlike the rectangles compared here. No call to Layout()
    // follows, so the content must be up to date without one.
    host.Resize(area, {10, 20, 310, 420});
    EXPECT_EQ(layout.content, (RectF{50, 60, 420, 310}));
    EXPECT_TRUE(layout.sideTable.empty() && layout.allDayBand.empty() && layout.ruler.empty());
    EXPECT_TRUE(host.WantsRedraw(area));
}

TEST_F(LayoutTest, TheAllDayBandFitsItsRowsUnlessItIsFixed) {
    for (const int32_t key : {1, 2, 3}) AddAllDay(key, March(11), March(12));
    // The three overlap and take a row each; the band has room for one more.
    EXPECT_EQ(Layout().allDayBand.height(), 4 * 20);

    Call(Cmd::SetOption, AreaOption::CreateByDragging, false);
    Call(Cmd::SetOption, AreaOption::AllDayBandHeight, 30);
    EXPECT_EQ(Layout().allDayBand.height(), 30);

    ApptClearAll(Record());
    // With no all-day appointment left, and no creating by dragging, the band goes away in spite
    // of its fixed height.
    EXPECT_TRUE(Layout().allDayBand.empty());
    EXPECT_EQ(Bars(), "V");
}

TEST_F(LayoutTest, ScrollBarsShowByViewAndNeed) {
    using Bars = std::vector<std::string>;
    Call(Cmd::SetVisibleHours, 24);
    for (const int32_t user : {1, 2, 3, 4, 5}) Call(Cmd::AddUser, user, u"");
    EXPECT_EQ(BarsOfEachView(), (Bars{"", "", "", "", "HS", "VHS", "VS", "V", ""}));

    Call(Cmd::SetOption, AreaOption::ScrollBarsOnDemand, false);
    // The third view has no bars even when they are not shown on demand.
    const Bars all{"VA", "VAH", "", "VAH", "VHS", "VHS", "VHS", "V", "VAH"};
    EXPECT_EQ(BarsOfEachView(), all);

    // The rows are one pixel too high for what the header and the horizontal bar leave.
    Call(Cmd::SetOption, AreaOption::ScrollBarsOnDemand, true);
    // The header and the bar leave 551 pixels. The other four users take 160 and this one 392,
    // which makes 552.
    Call(Cmd::SetUserRowHeight, 1, 600 - 32 - 17 - 4 * 40 + 1);
    Call(Cmd::SetVisibleHours, 12);
    Call(Cmd::SetVisibleDays, 6);
    Call(Cmd::SetUsersPerPage, 4);
    // Now each bar is needed, so on demand gives the same as the setting that shows them
    // regardless.
    EXPECT_EQ(BarsOfEachView(), all);

    Call(Cmd::SetOption, AreaOption::NoVerticalScroll, true);
    Call(Cmd::SetOption, AreaOption::NoHorizontalScroll, true);
    // Here Bars is the alias, which hides the fixture's method, so this makes an empty string for
    // each view.
    EXPECT_EQ(BarsOfEachView(), Bars(all.size()));
}

TEST_F(LayoutTest, TheRulerIsAsWideAsItsWidestLabel) {
    Record().texts.formats[ToNumber(FormatSlot::Ruler) - 1] = u"%H o'clock";
    // Steps of seven and a half hours give 0:00, 7:30, 15:00 and 22:30, so labels on the hour
    // alternate with labels of minutes.
    Call(Cmd::SetOption, AreaOption::RulerMinutes, 450);
    Call(Cmd::SetOption, AreaOption::RulerMinuteFormat, true);
    const AreaLayout& layout = Layout();
    EXPECT_TRUE(std::ranges::equal(layout.rulerLabels, Texts{u"0 o'clock", u":30", u"15 o'clock", u":30"},
                                   [](TextView a, TextView b) { return a == b; }));
    // The third label, "15 o'clock", is the widest; 4 pixels are added to it.
    EXPECT_EQ(layout.rulerWidth, layout.rulerLabelWidths[2] + 4);

    Call(Cmd::SetOption, AreaOption::RulerMinutes, 60);
    Call(Cmd::SetOption, AreaOption::RulerTimeOffset, kSecondsPerHour);
    // Hourly labels include both ends of the day, 24 + 1. An hour's offset moves the last to
    // 25:00, which reads as 1.
    ASSERT_EQ(Layout().rulerLabels.count, 25);
    EXPECT_TRUE(layout.rulerLabels[24] == u"1 o'clock");
}

}  // namespace
}  // namespace velto::test

// Day rows and month rows.
#include "tests/views/rows/row_view_test.h"

namespace velto::test {
namespace {

// Two blocks of ten hours from 8:00, at 35 pixels an hour. The rows start at y 48.
class DayRowsTest : public RowViewTest {
protected:
    // Two of the three users fit on a page. Next to the 100 pixels of labels each gets 350, which
    // is ten hours of 35.
    DayRowsTest() : RowViewTest(ViewKind::DayRows) {
        int32_t id = 0;
        for (const char16_t* name : {u"Ada", u"Bo", u"Cy"}) Call(Cmd::AddUser, ++id, name);
        Call(Cmd::SetUsersPerPage, 2);
        Call(Cmd::SetVisibleSeconds, Time(10, 30));
    }

    RectF Block(int32_t user) { return UserFind(Record(), user)->rect; }
};

TEST_F(DayRowsTest, AnAppointmentHasABarInTheRowOfEachOfItsDays) {
    Add(1, {March(10), Time(16)}, {March(12), Time(10)}, 2);
    Add(2, {March(11), Time(9)}, {March(11), Time(10)}, 2);
    Draw();
    // Seven days of one line each, plus a second line on the 11th, where two appointments meet.
    EXPECT_EQ(Get(AreaOption::TotalRowHeight), 8 * 20);
    // User 2 has the block from x 450, so 16:00 lies at 450 + 8 * 35 = 730. Each later day starts
    // again at the block's left side.
    EXPECT_EQ(Boxes(1, 2), (Rects{{50, 730, 798, 66}, {70, 450, 798, 86}, {110, 450, 520, 126}}));
    EXPECT_EQ(Boxes(2, 2), (Rects{{90, 485, 520, 106}}));
    const AppointmentShape& shape = ApptUserShape(Appt(1), 2);
    // A bar in several rows has its start handle in the first and its end handle in the last.
    EXPECT_EQ(shape.startHandle, (RectF{50, 730, 735, 66}));
    EXPECT_EQ(shape.endHandle, (RectF{110, 515, 520, 126}));
}

TEST_F(DayRowsTest, TheDayLabelsAreRepeatedOnlyBetweenBlocks) {
    Call(Cmd::SetFormatText, FormatSlot::DayHeader, u"%a %d");
    Set(AreaOption::RulerPerUser, true);
    Record().scroll.firstUser = 2;
    EXPECT_EQ(LabelsIn({48, 0, 800, 68}), (Labels{"Mon 10", "Mon 10"}));
    // User 1 is before the first one shown and has no block. Two label columns of 100 pixels leave
    // 600, hence 300 for each of the others.
    EXPECT_EQ((Rects{Block(1), Block(2), Block(3)}), (Rects{{}, {48, 100, 400, 600}, {48, 500, 800, 600}}));
}

TEST_F(DayRowsTest, TheHoursStandOverTheirBarsWhenTheViewStartsBetweenTwo) {
    Call(Cmd::SetFirstVisibleTime, Time(8, 30));
    Set(AreaOption::TicksPerHour, 2);
    Add(1, {March(10), Time(9)}, {March(10), Time(10)}, 1);
    Draw();
    const RectF bar = Boxes(1, 1).at(0);
    // Looks only at the strip of the ruler right above the bar. A ruler that counted from 8:00
    // while the bars count from 8:30 would show other labels there.
    EXPECT_EQ(LabelsIn({17, bar.left, bar.right, 48}), (Labels{"9", "0", "30"}));
}

// Days of 20 pixels. The rows start at y 16.
class MonthRowsTest : public RowViewTest {
protected:
    MonthRowsTest() : RowViewTest(ViewKind::MonthRows) {
        // Leaves 800 - 180 = 620 pixels for the longest month, 31 days of 20.
        Set(AreaOption::SideTableWidth, 180);
        Call(Cmd::SetDisplayedDate, Date{15, 12, 2024});
        // The 80 days end on 4 March, but the rows show whole months, from December to March.
        Call(Cmd::SetDayCount, 80);
    }
};

TEST_F(MonthRowsTest, ABarRunsThroughItsMonthsAndStaysOutOfTheDaysTheyLack) {
    Add(1, {{25, 1, 2025}}, {March(5)});
    // A timeline offset must not shift this view: the 25th starts at 180 + 24 * 20 = 660 all the
    // same.
    Record().scroll.timeline.value = 50;
    EXPECT_EQ(LabelsIn({16, 0, 179, 600}), (Labels{"December 2024", "January 2025", "February 2025", "March 2025"}));
    // February stops after 28 days, at 180 + 28 * 20 = 740, and not at the edge.
    EXPECT_EQ(Boxes(1), (Rects{{38, 660, 800, 54}, {78, 180, 740, 94}, {118, 180, 260, 134}}));
    EXPECT_EQ(Get(AreaOption::TotalRowHeight), 20 + 3 * 40);
}

TEST_F(MonthRowsTest, AnAppointmentShorterThanAPixelShowsAndCanBeHit) {
    // A half-hour is under half a pixel, and these begin at every part of one.
    for (int16_t day = 1; day <= 31; ++day) {
        // Start minutes stay below 23 * 60, so the half-hour never runs into the next day, where
        // it would get a second box.
        const int32_t start = Time(0, day * 47 % (23 * 60));
        Add(day, {{day, 1, 2025}, start}, {{day, 1, 2025}, start + Time(0, 30)});
    }
    Draw();
    for (int32_t key = 1; key <= 31; ++key) {
        const Rects boxes = Boxes(key);
        ASSERT_EQ(boxes.size(), 1u) << key;
        EXPECT_EQ(boxes[0].width(), 1) << key;
        Date date;
        int32_t time = 0, inBand = 0, user = 0, found = 0;
        // The left edge is cut to a whole pixel, so the point may lie slightly before the exact
        // start and must still hit.
        Call(Cmd::GetInfoAtPoint, Truncate(boxes[0].left), Truncate(boxes[0].top) + 5, &date, &time, &inBand, &user,
             &found);
        EXPECT_EQ(found, key);
    }
    // Each of them must also be drawn, not just have a box.
    EXPECT_EQ(std::ranges::count_if(
                  Svg().children, [](const host::XmlElement& bar) { return bar.name == "rect" && !bar["id"].empty(); }),
              31);
}

TEST_F(MonthRowsTest, MarkedDaysAndHighlightsFillTheirCells) {
    Call(Cmd::AddMarkedDay, Date{2, 1, 2025}, 0xFFFF, 0, 0);
    Call(Cmd::AddTimeHighlight, Time(6), Time(12), Date{}, 0, 0, 0, 0xFFFF, 1.0, u"");
    EXPECT_EQ(Fills("#FF0000"), (Rects{{36, 200, 220, 56}}));
    const Rects highlights = Fills("#0000FF");
    // One for each day of the four months, including days outside the 80 that were set.
    ASSERT_EQ(highlights.size(), 31u + 31 + 28 + 31);
    // The second is that of 2 December, whose cell starts at 200. 6:00 is a quarter of its 20
    // pixels, 12:00 half.
    EXPECT_NEAR(highlights[1].left, 205, 0.01);
    EXPECT_NEAR(highlights[1].right, 210, 0.01);
}

}  // namespace
}  // namespace velto::test

// The month grid. It shows March 2025 in six rows from 24 February; a cell is 100 by 120 pixels.
#include "tests/views/grid_test.h"

namespace velto::test {
namespace {

// Rectangles are written top, left, right, bottom and count from the top left corner of the grid,
// so the cell of Monday the 10th is {240, 0, 100, 360}.
class MonthView : public GridTest {
protected:
    MonthView() {
        // A line of this font is a whole number of pixels high.
        Call(Cmd::AddStyle, 1, u"Arial", 16);
        Call(Cmd::AssignStyle, 1, TextElement::MonthTitle);
        Show(ViewKind::Month);
    }

    // From the first key on, on Monday the 10th, whose cell starts at y 240.
    void AddTimed(int32_t count, int32_t firstKey = 1) {
        // Entries last a minute and start a minute apart, so the order by time is the order of the
        // keys.
        for (int32_t key = firstKey; key < firstKey + count; ++key) {
            Add(key, {March(10), Time(8, key)}, {March(10), Time(8, key + 1)});
        }
    }

    // The 10th opens the third week: 2 * 7 + 0 = 14.
    DayCell& Monday() { return Record().layout.dayCells[14]; }
};

TEST_F(MonthView, NamesTheMonthItsWeekdaysAndItsWeeks) {
    // The title takes 18 + 2 pixels and the weekday names 16 + 1. Without the title, further down,
    // only those 17 are left.
    EXPECT_EQ(Content().top, 18 + 2 + 16 + 1);
    EXPECT_EQ(Labels("March 2025").size(), 1u);
    EXPECT_EQ(At(Labels("Monday").at(0)).x, 50);
    EXPECT_EQ(Labels("March").size(), 2u) << "on its first and its last day";
    // 28 February comes first and is grey, 28 March is black.
    EXPECT_EQ(AttributesOf(Labels("28"), "fill"), (Strings{"#C1C1C1", "#000000"}));

    Call(Cmd::SetWeekStartsMonday, false);
    Call(Cmd::SetMonthWeekRows, 6);
    Set(AreaOption::ShowMonthTitle, false);
    Set(AreaOption::ShowWeekColumn, true);
    Show(ViewKind::Month);
    EXPECT_EQ(Content().top, 17);
    EXPECT_EQ(At(Labels("Sunday").at(0)).x, 50);
    // The third row now runs from Sunday the 9th to Saturday the 15th. It bears the week number of
    // its Monday, although the 9th itself still belongs to ISO week 10. The week column lies left
    // of the grid, hence the negative x.
    EXPECT_EQ(At(Labels("KW 11").at(0)), (PointF{-20, 240 + 8.75f}));
    EXPECT_EQ(AttributesOf(Labels("28"), "fill"), (Strings{"#000000", "#000000"}));
}

TEST_F(MonthView, AMarkedDaysTextReplacesTheMonthName) {
    Call(Cmd::AddMarkedDay, March(1), kFull, 0, 0);
    Call(Cmd::SetMarkedDayText, March(1), u"Fair");
    EXPECT_EQ(RectsOf(Drawn("rect", "fill", kRedColor)), (Rects{{0, 500, 600, 120}}));
    EXPECT_EQ(RectsOf(Drawn("rect", "fill", "url(#gradient1)")), (Rects{{0, 500, 600, 13.25f}}));
    EXPECT_EQ(TextsOf(Drawn("text", "fill", "#FFFFFF")), (Strings{"Fair", "1"}));
    EXPECT_EQ(Labels("March").size(), 1u);
}

TEST_F(MonthView, ABarHasAPieceInEachWeek) {
    AddAllDay(1, March(10), March(12));
    // Otherwise the bar would cover the 12th too, because the last day of an all-day appointment
    // counts in full.
    Set(1, ApptProperty::EndTime, 0);
    AddAllDay(2, March(7), March(11));
    Draw();
    EXPECT_EQ(Boxes(1), (Rects{{260, 0, 200, 275}})) << "an end at midnight belongs to the day before";
    EXPECT_EQ(Boxes(2), (Rects{{140, 400, 700, 155}, {276, 0, 200, 291}}));
    // Where a bar goes on in another week, its drawn rectangle runs one cell of 100 pixels past
    // the grid, while its box stops at the edge.
    EXPECT_EQ(RectsOf(DrawnFor(2, "rect")), (Rects{{140, 400, 800, 155}, {276, -100, 200, 291}}));
    EXPECT_EQ(Relative(Appt(2).shape.startHandle), (RectF{140, 400, 405, 155}));
    EXPECT_EQ(Relative(Appt(2).shape.endHandle), (RectF{276, 195, 200, 291}));
}

TEST_F(MonthView, HiddenWeekdaysShowNothing) {
    Call(Cmd::SetMonthDaysPerWeek, 5);
    AddAllDay(1, March(8), March(9));
    AddAllDay(2, March(6), March(10));
    // This one ends on a Monday that is shown and still gets no box, unlike the all-day
    // appointment 2, which has a piece there.
    Add(3, {March(8), Time(9)}, {March(10), Time(9)});
    Draw();
    EXPECT_TRUE(Boxes(1).empty() && Boxes(3).empty());
    // Five columns are 700 / 5 = 140 pixels wide, so Thursday the 6th starts at 3 * 140 = 420.
    EXPECT_EQ(Boxes(2), (Rects{{140, 420, 700, 155}, {260, 0, 140, 275}}));
    EXPECT_TRUE(Labels("Saturday").empty() && Labels("8").empty());
}

TEST_F(MonthView, WhatFindsNoRoomGetsTheOverflowIcon) {
    for (int32_t key = 1; key <= 7; ++key) AddAllDay(key, March(10), March(10));
    Draw();
    // Bars are 16 pixels apart, so the seventh starts at 260 + 6 * 16 = 356 and is cut off at the
    // cell's bottom, 360. Four visible pixels still count as room.
    EXPECT_EQ(Boxes(7), (Rects{{356, 0, 100, 360}}));
    EXPECT_TRUE(Drawn("image").empty());

    AddTimed(1, 8);
    EXPECT_EQ(RectsOf(Drawn("image")), (Rects{{351, 91, 100, 360}}));
    EXPECT_EQ(Relative(Monday().overflowIcon), (RectF{351, 91, 100, 360}));

    AddAllDay(9, March(10), March(11));
    EXPECT_EQ(Drawn("image").size(), 2u);
    // Appointment 9 has no piece on the 11th either, though that day is otherwise empty.
    EXPECT_TRUE(Boxes(8).empty() && Boxes(9).empty());
}

TEST_F(MonthView, ListEntriesAreAsTallAsTheirWrappedText) {
    AddAllDay(9, March(10), March(10));
    AddTimed(2);
    Set(1, ApptProperty::Title, u"A title that takes three lines here");
    Select(2);
    Draw();
    // The list starts below the all-day bar, at 260 + 16 = 276.
    EXPECT_EQ(Boxes(1), (Rects{{276, 0, 100, 311.75f}}));
    EXPECT_EQ(AttributesOf(DrawnFor(1, "text"), "fill"), Strings(3, kMainColor));
    EXPECT_EQ(RectsOf(DrawnFor(2, "rect")), (Rects{{311.75f, 0, 100, 327.75f}}));
    EXPECT_EQ(AttributesOf(DrawnFor(2, "ellipse"), "fill"), Strings{"#FFFFFF"});

    // The limit cuts the first entry to 20 pixels, which moves the second up to 276 + 20 = 296.
    Set(AreaOption::MonthEntryMaxHeight, 20);
    Draw();
    EXPECT_EQ(Boxes(2), (Rects{{296, 0, 100, 312}}));
}

TEST_F(MonthView, ALongListScrollsWithinItsRange) {
    AddTimed(10);
    Draw();
    EXPECT_EQ(Relative(Monday().scrollTrack), (RectF{261, 86, 100, 359}));
    // Ten entries of 16 pixels in a list 98 pixels high.
    EXPECT_EQ(Monday().scrollMaximum, 160 - 98);
    EXPECT_TRUE(DrawnFor(8, "text").empty() && Boxes(8).empty());

    Monday().scrollOffset = 1000;
    Draw();
    // The draw limits the offset to 62: the tenth entry lies at 260 + 9 * 16 - 62 = 342.
    EXPECT_EQ(Boxes(10), (Rects{{342, 0, 100, 358}}));
    EXPECT_FLOAT_EQ(Relative(Monday().scrollThumb).bottom, 359);

    // A list that has become short enough has no bar to scroll back with.
    for (int32_t key = 2; key <= 10; ++key) Call(Cmd::RemoveAppointment, key);
    Draw();
    // With the offset of 62 still in force the entry would start at 198, above its cell.
    EXPECT_EQ(Boxes(1), (Rects{{260, 0, 100, 276}}));
}

TEST_F(MonthView, TilesFillColumnAfterColumn) {
    Set(AreaOption::MonthListMode, false);
    Set(AreaOption::MonthEntryHeight, 45);
    AddTimed(7);
    Draw();
    // Two tiles of 45 pixels fit below each other, so seven need four columns of 25 pixels. The
    // seventh is alone in the last one, from x 75.
    EXPECT_EQ(Boxes(2), (Rects{{305, 0, 25, 350}}));
    EXPECT_EQ(Boxes(3), (Rects{{260, 25, 50, 305}}));
    EXPECT_EQ(Boxes(7), (Rects{{260, 75, 100, 305}}));
    EXPECT_EQ(Drawn("ellipse").size(), 7u);
}

}  // namespace
}  // namespace velto::test

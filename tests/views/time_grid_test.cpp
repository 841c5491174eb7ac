// The frame of the time grids: scale, columns, headers, ruler, highlights and the current time.
#include "tests/views/grid_test.h"

namespace velto::test {
namespace {

using TimeGrid = GridTest;

// Checks the frame that the time grids share: how the scale follows the window, which days get
// cells, and where headers, ruler labels, highlights, time markers and user columns land. The
// tests set options and data through commands, show a view, and then compare the layout or the
// exported shapes. Most expected rectangles are relative to a content of 700 by 720 pixels. By
// default it starts at 8:00 and a pixel is a minute, so an hour is 60 pixels and a day of the week
// is 100 wide.
TEST_F(TimeGrid, ScaleFollowsTheContentUnlessItIsFixed) {
    Show(ViewKind::Days);
    EXPECT_EQ(Record().options.secondsPerPixel, 60);
    EXPECT_EQ(Record().options.dayWidth, 100);
    EXPECT_EQ(Record().layout.timeOrigin, Content().top - 8 * 60);

    Set(AreaOption::FixedScale, true);
    Set(AreaOption::SecondsPerPixel, 100);
    Set(AreaOption::DayWidth, 150);
    Draw();
    // At 100 seconds a pixel the 720 pixels cover 20 hours. Starting at 8:00 would run past
    // midnight, so the first visible time is pulled back to 4:00.
    EXPECT_EQ(Call(Cmd::GetFirstVisibleTime), Time(24) - 720 * 100);
    EXPECT_EQ(Record().scroll.days.maximum, 7 * 150 - 700);
}

TEST_F(TimeGrid, AFixedScaleWithoutValuesStartsAsTheComputedOne) {
    Set(AreaOption::FixedScale, true);
    Draw();
    EXPECT_EQ(Record().options.dayWidth, Content().width() / 7);
    // With no values given, the fixed scale begins with seven days across and twelve hours down.
    EXPECT_EQ(Record().options.secondsPerPixel, Time(12) / Content().height());
}

TEST_F(TimeGrid, OnlyTheDaysInSightGetCellsAndHeaders) {
    Call(Cmd::SetDayCount, 10000);
    Call(Cmd::SetVisibleDays, 7);
    Show(ViewKind::Days);
    EXPECT_EQ(Record().scroll.days.maximum, 9993 * 100);

    // An offset of 250 cuts two days in half, so eight are in sight rather than seven: Wednesday
    // 12 to Wednesday 19 March. That is why Wed appears twice and Tue once. The cell at index 2
    // starts at 2 * 100 - 250 = -50.
    Record().scroll.days.value = 250;
    Draw();
    const DynArray<DayCell>& cells = Record().layout.dayCells;
    EXPECT_EQ(std::ranges::count_if(cells, &DayCell::valid), 8);
    EXPECT_EQ(Relative(cells[2].rect), (RectF{-Content().top, -50, 50, 720}));
    EXPECT_EQ(Record().layout.visible, SpanOfDays({12, 3, 2025}, {19, 3, 2025}));
    EXPECT_EQ(Labels("Wed").size(), 2u);
    EXPECT_EQ(Labels("Tue").size(), 1u);

    // Without a scroll bar there would be no way back.
    Call(Cmd::SetDayCount, 7);
    Draw();
    EXPECT_EQ(Record().scroll.days.value, 0);
}

TEST_F(TimeGrid, HeadersTakeTheWidestPatternThatFits) {
    // At most 125, 25 and 25 pixels wide.
    Call(Cmd::SetDayHeaderFormats, Texts{u"%A %d %B %Y", u"%n.%N", u"%N/%n"});
    Show(ViewKind::Day);
    EXPECT_EQ(Labels("Monday 10 March 2025").size(), 1u);
    Show(ViewKind::Days);
    // A column of 100 pixels is too narrow for the first pattern. The other two are equally wide,
    // and the earlier one wins.
    EXPECT_EQ(Labels("10.03").size(), 1u);

    Call(Cmd::SetDayHeaderFormats, Texts{u"%A %d %B %Y", u"%d        %Y"});
    // Ten days leave 70 pixels each, which is less than either pattern needs.
    Call(Cmd::SetDayCount, 10);
    EXPECT_EQ(Labels("10        2025").size(), 1u) << "the narrowest when none fits";
}

TEST_F(TimeGrid, MarkedDaysAndHighlightsColourTheirPlaces) {
    // The command returns the id of the mark, which the next call needs to colour the header of
    // that day alone.
    const int32_t mark = Call(Cmd::AddMarkedDay, March(11), kFull, 0, 0);
    Call(Cmd::SetColor, ColorSlot::DayHeaderFill, mark, 0, 0, kFull);
    Call(Cmd::SetMarkedDayText, March(12), u"No colour");
    Call(Cmd::AddTimeHighlight, Time(7), Time(9), Date{}, 0, 0, kFull, 0, 100.0, u"Early");
    Call(Cmd::AddTimeHighlight, Time(12), Time(13), March(13), 0, 0, kFull, 0, 100.0, u"Lunch");
    // It ends before it begins, so neither a fill nor a label may come of it.
    Call(Cmd::AddTimeHighlight, Time(15), Time(14), Date{}, 0, 0, kFull, 0, 100.0, u"Backwards");
    Show(ViewKind::Days);

    const float top = -Content().top;
    EXPECT_EQ(RectsOf(Drawn("rect", "fill-opacity", "0.5")), (Rects{{top, 100, 200, 720}}));
    EXPECT_EQ(RectsOf(Drawn("rect", "fill", "#0000FF")), (Rects{{top, 100, 200, top + 16}}));
    // Early starts at 7:00 but the grid at 8:00, so only its second hour shows, across the whole
    // week. Lunch is four hours down, at y 240, in the column of 13 March.
    EXPECT_EQ(RectsOf(Drawn("rect", "fill", "#00FF00")), (Rects{{0, 0, 700, 60}, {240, 300, 400, 300}}));
    EXPECT_EQ(At(Labels("Lunch").at(0)).x, 300);
    EXPECT_TRUE(Labels("Backwards").empty());
}

TEST_F(TimeGrid, GridLinesAndRulerLabelsLieAtTheirTimes) {
    Call(Cmd::SetColor, ColorSlot::MinorGrid, 0, kFull, 0, 0);
    Show(ViewKind::Day);
    const Rects lines = RectsOf(Drawn("line", "stroke", kRedColor));
    // A line every 30 pixels is one for each half hour. From 8:00 to 20:00 with both ends included
    // that makes 25.
    ASSERT_EQ(lines.size(), 25u);
    EXPECT_EQ(lines[1], (RectF{30, 0, 700, 30}));
    // 10:00 is two hours below the top, at y 120. The rest of the sum places the text's baseline
    // beside its line.
    EXPECT_EQ(At(Labels("10:00").at(0)), (PointF{-3, 120 - 7 + 8.75f}));
    EXPECT_TRUE(Labels("7:00").empty());

    // The label that ends the day is lifted into sight.
    Call(Cmd::SetFirstVisibleTime, Time(12));
    EXPECT_LT(At(Labels("0:00").at(0)).y, 720);
}

TEST_F(TimeGrid, RulerDigitsCanHaveAStyleOfTheirOwn) {
    Call(Cmd::AddStyle, 1, u"Arial", 16, kFontBold);
    Call(Cmd::AssignStyle, 1, TextElement::RulerDigits);
    Set(AreaOption::RulerLabelOffset, 2);
    Show(ViewKind::Day);
    // With a style of its own the hour is exported apart from its minutes. The labels start at
    // 8:00, so the third pair is the one for 10:00, and the larger digits stand to the left of the
    // small ones.
    EXPECT_EQ(At(Labels(":00").at(2)), (PointF{-3 - 15, 124}));
    EXPECT_EQ(At(Labels("10").at(0)), (PointF{-3 - 15 - 16, 126}));
}

TEST_F(TimeGrid, CurrentTimeIsMarkedToTheMinute) {
    Call(Cmd::SetColor, ColorSlot::CurrentTime, 0, kFull, 0, 0);
    Show(ViewKind::Days);
    EXPECT_TRUE(Record().layout.timeMarkerHandle.empty());

    Set(AreaOption::ShowCurrentTime, true);
    Set(AreaOption::CurrentTimeOffset, Time(1));
    // y 180 is three hours below 8:00, so the line stands at 11:00 with the offset of one hour
    // already added.
    EXPECT_EQ(RectsOf(Drawn("line", "stroke", kRedColor)), (Rects{{180, 0, 700, 180}}));

    Set(AreaOption::TimeMarker, host.Call(Cmd::ToTimestamp, March(1), Time(10, 30, 45)));
    Draw();
    // The marker lies on another date than the days shown, so only its time of day counts. 10:30
    // is 150 pixels down, in the middle of the handle, and the 45 seconds do not move it.
    EXPECT_EQ(Relative(Record().layout.timeMarkerHandle), (RectF{145, -9, 0, 156}));

    Set(AreaOption::TimeMarker, host.Call(Cmd::ToTimestamp, March(1), Time(20, 10)));
    Draw();
    // 20:10 is past the end of the grid at 20:00.
    EXPECT_TRUE(Record().layout.timeMarkerHandle.empty());
}

// From 8:00 to 20:00 is in sight. Appointments 1 and 2 lie above it, the second ending exactly at
// 8:00, and share one arrow at the top of their day. 3 begins exactly at 20:00 and 5 later, so
// each gets an arrow at the bottom. 4 still shows its first minute and needs none, and 6 is in a
// calendar that is not displayed.
TEST_F(TimeGrid, ArrowsPointToAppointmentsOutOfSight) {
    Set(AreaOption::MoreIndicators, true);
    Add(1, {March(10), Time(6)}, {March(10), Time(7, 30)});
    Add(2, {March(10), Time(7)}, {March(10), Time(8)});
    Add(3, {March(11), Time(20)}, {March(11), Time(21)});
    Add(4, {March(12), Time(19, 59)}, {March(12), Time(21)});
    Add(5, {March(13), Time(22)}, {March(14), 0});
    Add(6, {March(15), Time(6)}, {March(15), Time(7)});
    Set(6, ApptProperty::Calendar, 99);
    Show(ViewKind::Days);
    EXPECT_EQ(RectsOf(Drawn("image")), (Rects{{0, 44, 53, 9}, {711, 144, 153, 720}, {711, 344, 353, 720}}));
}

// ---- Users ----

TEST_F(TimeGrid, APageOfUserColumnsSkipsHiddenUsers) {
    AddUsers(7);
    Call(Cmd::SetUserProperty, 3, UserProperty::Visible, 0.0);
    for (int32_t user = 1; user <= 7; ++user) Add(user, {March(10), Time(9)}, {March(10), Time(10)}, user);
    Show(ViewKind::UserColumns);

    // A page holds five columns of 140 pixels. The hidden third user takes no place, so user 4 is
    // third at x 280, user 6 closes the page at 700, and user 7 falls off it.
    EXPECT_EQ(Boxes(4, 4), (Rects{{60, 281, 420, 120}}));
    EXPECT_EQ(Boxes(6, 6), (Rects{{60, 561, 700, 120}}));
    EXPECT_TRUE(Boxes(3, 3).empty() && Boxes(7, 7).empty());
    EXPECT_EQ(At(Labels("D").at(0)).x, 350);
    EXPECT_TRUE(Labels("C").empty() && Labels("G").empty());
}

TEST_F(TimeGrid, UsersWithRulersHaveTheirOwnTimesAndBackgrounds) {
    AddUsers(2);
    Call(Cmd::SetUsersPerPage, 2);
    Call(Cmd::SetColor, ColorSlot::UserBackground, 0, kFull, 0, 0);
    Set(AreaOption::RulerPerUser, true);
    Set(AreaOption::ShowAllDayBand, false);
    // Written directly into the user, with no time zone involved, so the arithmetic below rests on
    // these 13 hours alone.
    UserFind(Record(), 2)->zoneOffset = Time(13);
    Add(1, {March(10), Time(12)}, {March(10), Time(13)}, 2);
    Show(ViewKind::UserColumns);

    // The ruler is 34 pixels wide.
    EXPECT_EQ(RectsOf(Drawn("rect", "fill", kRedColor)), (Rects{{0, 0, 333, 720}, {0, 367, 700, 720}}));
    EXPECT_EQ(Boxes(1, 2), (Rects{{240, 368, 700, 300}}));
    // The bar stays at the area's noon, y 240, and only the hour in its text is the user's: 12 +
    // 13 = 25, which is 1:00 on the next day.
    EXPECT_EQ(TextsOf(DrawnFor(1, "text")), Strings{"1:00 Meeting"});
    EXPECT_EQ(At(Labels("23:00").at(0)), (PointF{365, At(Labels("10:00").at(0)).y}));
    EXPECT_EQ(At(Labels("1:00").at(0)), (PointF{365, At(Labels("12:00").at(0)).y}));
}

// Tokyo keeps its clocks all year and Berlin moves them, so Tokyo is 8 hours ahead in winter and 7 in summer; Sydney's
// summer is Berlin's winter, so it is 10 and 8 hours ahead. The user's ruler shows their hour beside the area's noon.
TEST_F(TimeGrid, UsersSeeTheHoursOfTheirZoneOnTheDaysShown) {
    AddUsers(2);
    Call(Cmd::SetUsersPerPage, 2);
    Set(AreaOption::RulerPerUser, true);
    Set(AreaOption::ShowAllDayBand, false);
    Call(Cmd::SetTimeZone, u"Europe/Berlin");
    Show(ViewKind::UserColumns);
    // Looks for the label in the user's ruler, at x 365, on the same height as the area's 12:00.
    // The area's ruler is drawn first, so its label is the one at index 0 even if the user's ruler
    // has a 12:00 as well. If nothing matches, the empty string fails the comparison.
    const auto userHourAtNoon = [&] {
        const float noon = At(Labels("12:00").at(0)).y;
        for (const host::XmlElement& label : Drawn("text")) {
            if (At(label) == PointF{365, noon}) return label.text;
        }
        return std::string{};
    };

    struct Case {
        const char16_t* areaZone;
        const char16_t* userZone;
        Date day;
        int32_t hours;  // from the area's clock to the user's
        std::string noon;
    };
    // The user's zone is given once for each run of cases; the area's zone changes under it.
    const Case cases[] = {
        {u"Europe/Berlin", u"Australia/Sydney", {13, 1, 2025}, 10, "22:00"},
        {u"Europe/Berlin", u"Australia/Sydney", {14, 7, 2025}, 8, "20:00"},
        {u"Europe/Berlin", u"Asia/Tokyo", {13, 1, 2025}, 8, "20:00"},
        {u"Europe/Berlin", u"Asia/Tokyo", {14, 7, 2025}, 7, "19:00"},
        {u"Europe/Berlin", u"Asia/Tokyo", {30, 3, 2025}, 7, "19:00"},  // the clocks went forward at night
        {u"America/New_York", u"Asia/Tokyo", {14, 7, 2025}, 13, "1:00"},
        {u"America/New_York", u"Asia/Tokyo", {13, 1, 2025}, 14, "2:00"},
        {u"Europe/Berlin", u"UTC", {14, 7, 2025}, -2, "10:00"},
    };
    int32_t key = 0;
    Text userZone;
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.day.day << "." << test.day.month << " " << test.noon);
        Call(Cmd::SetTimeZone, test.areaZone);
        // The user's zone is sent again only when it differs from the last one. In between, the
        // offset has to follow the area's zone and the date without being told.
        if (Text(test.userZone) != userZone) Call(Cmd::SetUserTimeZone, 2, userZone = test.userZone);
        Call(Cmd::SetDisplayedDate, test.day);
        // A new key for each case, so the text checked below belongs to the appointment of this
        // day.
        Add(++key, {test.day, Time(12)}, {test.day, Time(13)}, 2);
        EXPECT_EQ(Call(Cmd::GetUserTimeOffset, 2), Time(test.hours));
        double offset = 0;
        Text text;
        // The property and the command above must report the same offset.
        Call(Cmd::GetUserProperty, 2, UserProperty::ZoneOffset, &offset, &text);
        EXPECT_EQ(offset, Time(test.hours));
        EXPECT_EQ(TextsOf(DrawnFor(key, "text")), Strings{test.noon + " Meeting"});
        EXPECT_EQ(userHourAtNoon(), test.noon);
    }
}

TEST_F(TimeGrid, UsersSeeTheHoursOfTheDaysScrolledTo) {
    AddUsers(1);
    Call(Cmd::SetTimeZone, u"Europe/Berlin");
    Call(Cmd::SetUserTimeZone, 1, u"Asia/Tokyo");
    Call(Cmd::SetDisplayedDate, Date{6, 1, 2025});
    // The range runs from January into July, across the change of Berlin's clocks, and only seven
    // of its days are in sight at once.
    Call(Cmd::SetDayCount, 200);
    Call(Cmd::SetVisibleDays, 7);
    Add(1, {{7, 1, 2025}, Time(12)}, {{7, 1, 2025}, Time(13)}, 1);
    Add(2, {{15, 7, 2025}, Time(12)}, {{15, 7, 2025}, Time(13)}, 1);
    Show(ViewKind::SplitDays);
    EXPECT_EQ(TextsOf(DrawnFor(1, "text")), Strings{"20:00 Meeting"});

    Call(Cmd::GotoDate, Date{14, 7, 2025});
    // The displayed date is still 6 January. The offset must therefore come from the days scrolled
    // to, where Tokyo is 7 hours ahead instead of 8.
    EXPECT_EQ(Call(Cmd::GetUserTimeOffset, 1), Time(7));
    EXPECT_EQ(TextsOf(DrawnFor(2, "text")), Strings{"19:00 Meeting"});
}

TEST_F(TimeGrid, SplitDaysAreSharedAmongTheVisibleUsers) {
    AddUsers(3);
    Call(Cmd::SetUserProperty, 2, UserProperty::Visible, 0.0);
    Call(Cmd::AddTimeHighlight, Time(9), Time(10), March(11), 0, kFull, 0, 0, 100.0);
    Call(Cmd::AddTimeHighlight, Time(11), Time(12), March(12), 3, kFull, 0, 0, 100.0);
    Call(Cmd::AddTimeHighlight, Time(14), Time(15), Date{}, 0, kFull, 0, 0, 100.0);
    Add(1, {March(12), Time(9)}, {March(12), Time(10)});
    Call(Cmd::SetAppointmentUsers, 1, Longs{1, 2, 3});
    Show(ViewKind::SplitDays);

    // Two visible users share each day of 100 pixels, so 12 March is split at x 250. User 2 is on
    // the appointment but hidden, and gets no box.
    EXPECT_EQ(Boxes(1, 1), (Rects{{60, 200, 250, 120}}));
    EXPECT_TRUE(Boxes(1, 2).empty());
    EXPECT_EQ(Boxes(1, 3), (Rects{{60, 250, 300, 120}}));
    // The highlight without a date or user is one rectangle across the week. The one for 11 March
    // is split into both users' halves, and the one for user 3 fills only the right half of 12
    // March.
    EXPECT_EQ(RectsOf(Drawn("rect", "fill", kRedColor)),
              (Rects{{360, 0, 700, 420}, {60, 100, 150, 120}, {60, 150, 200, 120}, {180, 251, 300, 240}}));
    // The name is repeated in each of the seven days.
    EXPECT_EQ(Labels("C").size(), 7u);
}

TEST_F(TimeGrid, UsersTimesDaysStaysInBounds) {
    AddUsers(20);
    // 20 users times INT32_MAX days does not fit into 32 bits, and split days would ask for 20 *
    // 10000 cells. In both views the users are left without day cells.
    Call(Cmd::SetDaysPerUser, INT32_MAX);
    Call(Cmd::SetDayCount, 10000);
    for (const ViewKind kind : {ViewKind::UserColumns, ViewKind::SplitDays}) {
        Show(kind);
        EXPECT_TRUE(UserFind(Record(), 1)->dayCells.empty());
    }
}

}  // namespace
}  // namespace velto::test

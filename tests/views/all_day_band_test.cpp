// The bars of the all-day band.
#include "tests/views/grid_test.h"
#include "views/render_pass.h"

namespace velto::test {
namespace {

class AllDayBand : public GridTest {
protected:
    // Counted from the band's top.
    Rects Bars(int32_t key, int32_t user = 0) {
        Rects bars = Boxes(key, user);
        for (RectF& bar : bars) bar = RectOffset(bar, 0, Content().top - Record().layout.allDayBand.top);
        return bars;
    }
};

TEST_F(AllDayBand, BarsThatShareADayLieOneBelowAnotherInTheirOrder) {
    AddAllDay(1, March(10), March(10));
    AddAllDay(2, March(10), March(12));
    AddAllDay(3, March(10), March(10));
    AddAllDay(4, March(14), March(14));
    Select(4);
    Show(ViewKind::Days);
    EXPECT_EQ(Bars(2), (Rects{{21, 0, 300, 39}}));
    EXPECT_EQ(Bars(3), (Rects{{41, 0, 100, 59}}));
    EXPECT_EQ(Bars(4), (Rects{{1, 400, 500, 19}}));
    EXPECT_EQ(Call(Cmd::GetOption, AreaOption::AllDayBandUsedHeight), 60);
    EXPECT_EQ(Appt(2).shape.endHandle.left, Content().left + 295);
    EXPECT_EQ(AttributesOf(DrawnFor(4, "rect"), "stroke"), (Strings{kMainColor, kSelectionColor}));
}

// Stacked in drawing order, the third bar would go below the second, out of a band sized for two rows.
TEST_F(AllDayBand, ABarKeepsOneRowOnAllItsDaysAndTheBandHoldsEveryRow) {
    AddAllDay(1, March(10), March(11));
    AddAllDay(2, March(11), March(12));
    AddAllDay(3, March(12), March(12));
    AddAllDay(4, March(12), March(13));
    Show(ViewKind::Days);
    EXPECT_EQ(Bars(1), (Rects{{1, 0, 200, 19}}));
    EXPECT_EQ(Bars(2), (Rects{{21, 100, 300, 39}}));
    EXPECT_EQ(Bars(3), (Rects{{1, 200, 300, 19}}));
    EXPECT_EQ(Bars(4), (Rects{{41, 200, 400, 59}}));
    EXPECT_EQ(Record().layout.allDayBand.height(), (3 + 1) * 20) << "three rows and a free one";
    EXPECT_EQ(Call(Cmd::GetOption, AreaOption::AllDayBandUsedHeight), 60);

    // One that two users share lies in the same row for both, above nothing in the first one's place.
    AddUsers(2);
    AddAllDay(5, {9, 3, 2025}, March(10), 2);
    Call(Cmd::SetAppointmentUsers, 1, Longs{1, 2});
    for (const int32_t key : {2, 3, 4}) Call(Cmd::SetAppointmentUsers, key, Longs{1});
    Call(Cmd::SetDaysPerUser, 3);
    Show(ViewKind::UserColumns);
    EXPECT_EQ(Bars(5, 2).at(0).top, 1);
    EXPECT_EQ(Bars(1, 1).at(0).top, 21);
    EXPECT_EQ(Bars(1, 2).at(0).top, 21);
    EXPECT_EQ(Bars(2, 1).at(0).top, 1);
    EXPECT_EQ(Record().layout.allDayBand.height(), (3 + 1) * 20);
}

// Six bars of a hidden user and one of a user that does not exist come first; user 1 shares the last with the
// hidden one. Only what is drawn takes room, in the band, in the hours and in the user rows.
TEST_F(AllDayBand, HiddenAndUnknownUsersTakeNoRows) {
    AddUsers(2);
    Call(Cmd::SetUserProperty, 2, UserProperty::Visible, 0.0);
    for (int32_t key = 1; key <= 6; ++key) AddAllDay(key, March(10), March(11), 2);
    AddAllDay(7, March(10), March(10), 99);
    AddAllDay(8, March(10), March(10), 1);
    Call(Cmd::SetAppointmentUsers, 8, Longs{2, 1});
    Add(9, {March(10), Time(9)}, {March(10), Time(10)}, 2);
    Add(10, {March(10), Time(9)}, {March(10), Time(10)}, 1);
    Call(Cmd::SetAppointmentUsers, 10, Longs{2, 1});
    Add(11, {March(11), Time(9)}, {March(11), Time(10)}, 1);
    Call(Cmd::SetDaysPerUser, 2);
    for (const ViewKind kind : {ViewKind::UserColumns, ViewKind::SplitDays}) {
        Show(kind);
        EXPECT_EQ(Bars(8, 1).at(0).top, 1) << ToNumber(kind);
        EXPECT_EQ(Record().layout.allDayBand.height(), 2 * 20) << "one row and a free one";
        EXPECT_EQ(Boxes(10, 1).at(0).width(), Boxes(11, 1).at(0).width()) << "alone in its hours";
        EXPECT_TRUE(Boxes(1, 2).empty() && Boxes(7, 99).empty());
    }

    // Without any bar that is drawn, the band has only its free row.
    Call(Cmd::RemoveAppointment, 8);
    Show(ViewKind::SplitDays);
    EXPECT_EQ(Record().layout.allDayBand.height(), 40) << "at least 40 pixels high";
    EXPECT_EQ(Call(Cmd::GetOption, AreaOption::AllDayBandUsedHeight), 0);

    Show(ViewKind::UserRows);
    Call(Cmd::GetUserRowHeight, 1);
    EXPECT_EQ(UserFind(Record(), 1)->laneCount, 1);
}

// The user columns show a page of users at a time, and the band is as high as their bars need.
TEST_F(AllDayBand, UserColumnsFitTheBandToTheUsersOfThePage) {
    AddUsers(3);
    AddAllDay(1, March(10), March(10), 1);
    for (int32_t key = 2; key <= 4; ++key) AddAllDay(key, March(10), March(10), 3);
    Call(Cmd::SetUsersPerPage, 2);
    Show(ViewKind::UserColumns);
    EXPECT_EQ(Record().layout.allDayBand.height(), 2 * 20) << "one row and a free one";
    Call(Cmd::ScrollToUser, 2);
    Draw();
    EXPECT_EQ(Record().layout.allDayBand.height(), 4 * 20);
    EXPECT_EQ(Bars(4, 3).at(0).top, 41);
    Call(Cmd::SetUserProperty, 3, UserProperty::Visible, 0.0);
    Draw();
    EXPECT_EQ(Record().layout.allDayBand.height(), 40);
}

TEST_F(AllDayBand, ABarThatGoesOnHasArrowsInPlaceOfHandles) {
    AddUsers(5);
    AddAllDay(1, {1, 1, 1971}, {31, 12, 2099}, 2);
    const struct {
        ViewKind kind;
        size_t pieces;
        float left, right;
    } cases[] = {{ViewKind::Days, 1, 0, 700}, {ViewKind::UserColumns, 1, 141, 280}, {ViewKind::SplitDays, 7, 20, 640}};
    for (const auto& [kind, pieces, left, right] : cases) {
        Show(kind);
        const int32_t user = ViewHasUsers(kind) ? 2 : 0;
        const Rects bars = Bars(1, user);
        ASSERT_EQ(bars.size(), pieces);
        EXPECT_EQ(bars.front().left, left);
        EXPECT_EQ(bars.back().right, right);
        const AppointmentShape& shape = ApptUserShape(Appt(1), user);
        EXPECT_TRUE(shape.startHandle.empty() && shape.endHandle.empty());

        const Rects arrows = RectsOf(DrawnFor(1, "image"));
        EXPECT_EQ(arrows.at(0).left, left);
        EXPECT_EQ(arrows.at(1).right, right);
        // Each piece bears the title, the first after the arrow.
        const Elements texts = DrawnFor(1, "text");
        ASSERT_EQ(texts.size(), pieces);
        for (size_t piece = 0; piece < pieces; ++piece) {
            EXPECT_EQ(At(texts[piece]).x, bars[piece].left + (piece == 0 ? 8 : 0) + 2) << piece;
            EXPECT_EQ(texts[piece].text, "Holiday");
        }
    }
}

TEST_F(AllDayBand, WrappedBarsGrowAndAFixedBandScrollsToTheLast) {
    AddAllDay(1, March(10), March(10), 0, u"A holiday whose name takes three whole lines");
    AddAllDay(2, March(10), March(10));
    Set(AreaOption::WrapText, true);
    Set(AreaOption::TextLines, 2);
    Set(AreaOption::AllDayBandHeight, 50);
    Show(ViewKind::Days);
    EXPECT_EQ(Bars(1), (Rects{{1, 0, 100, 40}}));
    EXPECT_EQ(DrawnFor(1, "text").size(), 3u);

    // Both bars and the spare row, less the band.
    EXPECT_EQ(Record().scroll.allDayBand.maximum, 41 + 20 + 20 - 50);
    Record().scroll.allDayBand.value = 1000;
    Draw();
    EXPECT_EQ(Bars(2), (Rects{{11, 0, 100, 29}}));
}

TEST_F(AllDayBand, HoldsTheRowsOfTheDisplayedDaysOnly) {
    AddAllDay(1, {28, 2, 2025}, March(10));  // from earlier, and on the first day
    AddAllDay(2, March(10), March(11));
    AddAllDay(3, March(11), March(12));
    Show(ViewKind::Days);
    const float band = Record().layout.allDayBand.height();
    EXPECT_EQ(band, 3 * 20) << "two rows and a free one";

    for (int32_t key = 4; key < 40; ++key) AddAllDay(key, {1, 7, 2025}, {3, 7, 2025});
    AddAllDay(40, {28, 2, 2025}, {5, 3, 2025});  // overlaps the first, before the week
    Draw();
    EXPECT_EQ(Record().layout.allDayBand.height(), band);
    EXPECT_EQ(Content().height(), kContentHeight);
    Call(Cmd::SetDisplayedDate, Date{30, 6, 2025});
    Draw();
    EXPECT_EQ(Record().layout.allDayBand.height(), (36 + 1) * 20);
}

TEST_F(AllDayBand, ABandTallerThanTheAreaPaintsNothingBelowIt) {
    for (int32_t key = 1; key <= 40; ++key) AddAllDay(key, March(10), March(10));
    DrawContext window;
    DrawContextBindSvg(window, 1000, 1000);
    ViewRenderArea(Record(), window);
    DrawContextExportSvg(window);
    const Strings ids = AttributesOf(host.xml.lastExported.children, "id");
    EXPECT_GT(std::ranges::count(ids, "29"), 0);
    EXPECT_EQ(std::ranges::count(ids, "31"), 0);
}

}  // namespace
}  // namespace velto::test

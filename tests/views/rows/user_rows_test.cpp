// The timeline with a row for each user.
#include "commands/users.h"
#include "tests/views/rows/row_view_test.h"

namespace velto::test {
namespace {

// Checks the timeline that gives each user a row: the lanes that set its height, the bar an
// appointment gets in the row of each of its users, and the user tree that orders, folds and hides
// rows. The constructor adds Ada, Bo, Cy and Di as users 1 to 4. Names exports the drawing and
// reads the labels left of the content, so their order is the order of the rows from top to
// bottom.
class UserRowsTest : public RowViewTest {
protected:
    UserRowsTest() : RowViewTest(ViewKind::UserRows) {
        Set(AreaOption::CreateByDragging, false);
        int32_t id = 0;
        for (const char16_t* name : {u"Ada", u"Bo", u"Cy", u"Di"}) Call(Cmd::AddUser, ++id, name);
    }

    void SetUser(int32_t id, UserProperty property, double number) {
        Call(Cmd::SetUserProperty, id, property, number, u"");
    }
    const AreaUser& User(int32_t id) { return *UserFind(Record(), id); }
    Labels Names() { return LabelsIn({32, 0, 99, 600}); }
};

TEST_F(UserRowsTest, RowsAreAsTallAsTheirLanesAndABarShowsForEachOfItsUsers) {
    AddDays(1, 11, 13, 1);
    AddDays(2, 12, 14, 1);
    Call(Cmd::SetAppointmentUsers, 1, Longs{1, 3});
    Draw();
    // The two appointments overlap on 12 March and need two lanes, so Ada's row is 40 pixels tall.
    // Bo's empty row keeps 20, which puts Cy's at 92 and the shared bar there at 94.
    EXPECT_EQ(User(1).rect, (RectF{32, 100, 800, 72}));
    EXPECT_EQ(Boxes(1, 1), (Rects{{34, 200, 400, 50}}));
    EXPECT_EQ(Boxes(2, 1), (Rects{{54, 300, 500, 70}}));
    EXPECT_EQ(Boxes(1, 3), (Rects{{94, 200, 400, 110}}));

    // A lane that a fixed height cuts off cannot be hit in the next row.
    Call(Cmd::SetUserRowHeight, 1, 20);
    Draw();
    // The second lane starts at y 54, but the row now ends at 52.
    EXPECT_EQ(Boxes(2, 1), Rects{});
}

TEST_F(UserRowsTest, ABarShorterThanAPixelShowsAndCanBeHitInBothTimelines) {
    // Over a week a pixel is 864 seconds. These take ten minutes or none, and begin at every part of a pixel.
    constexpr int32_t kBars = 20;
    for (int32_t key = 1; key <= kBars; ++key) {
        // The starts are 3677 seconds apart, about 4.26 pixels, so their fractions differ while no
        // two bars share a pixel. The last one starts after 73540 seconds, still on the first day.
        const int32_t start = key * (Time(1) + 77);
        Add(key, {March(10), start}, {March(10), start + (key % 5 == 0 ? 0 : Time(0, 10))}, 1);
    }
    for (const ViewKind kind : {ViewKind::UserRows, ViewKind::Gantt}) {
        SCOPED_TRACE(ToNumber(kind));
        Call(Cmd::SetView, kind);
        Draw();
        // The chart of tasks has no user rows, so its boxes are kept under user 0.
        const int32_t user = kind == ViewKind::UserRows ? 1 : 0;
        for (int32_t key = 1; key <= kBars; ++key) {
            const Rects boxes = Boxes(key, user);
            ASSERT_EQ(boxes.size(), 1u) << key;
            EXPECT_EQ(boxes[0].width(), 1) << key;
            Date date;
            int32_t time = 0, inBand = 0, rowUser = 0, found = 0;
            Call(Cmd::GetInfoAtPoint, Truncate(boxes[0].left), Truncate(boxes[0].top) + 5, &date, &time, &inBand,
                 &rowUser, &found);
            // The hit must find the bar's own key, for the bars without any duration too.
            EXPECT_EQ(found, key);
        }
    }
}

TEST_F(UserRowsTest, TheTreeNestsFoldsAndHidesUsers) {
    SetUser(1, UserProperty::Parent, 3);
    SetUser(4, UserProperty::Parent, 1);
    // The parents are stored at once but count for nothing until the tree is switched on.
    EXPECT_EQ(Names(), (Labels{"Ada", "Bo", "Cy", "Di"}));
    EXPECT_TRUE(User(3).expandBox.empty());

    Set(AreaOption::UserTree, true);
    EXPECT_EQ(Names(), (Labels{"Bo", "Cy", "Ada", "Di"}));
    EXPECT_EQ(User(1).expandBox.left, 18);

    SetUser(4, UserProperty::Visible, false);
    EXPECT_EQ(Names(), (Labels{"Bo", "Cy", "Ada"}));
    // Ada's only child is hidden, so there is nothing left for her to unfold.
    EXPECT_TRUE(User(1).expandBox.empty());

    SetUser(3, UserProperty::Expanded, false);
    EXPECT_EQ(Names(), (Labels{"Bo", "Cy"}));
    // Folding hides the rows below Cy but not the box that opens them again.
    EXPECT_FALSE(User(3).expandBox.empty());
    EXPECT_TRUE(User(1).rect.empty());
}

// Ada under Bo under Cy. A parent that would put a user under itself is refused; a user whose parent is removed
// keeps its rows, at the top.
TEST_F(UserRowsTest, NoUserLeavesTheTree) {
    Set(AreaOption::UserTree, true);
    SetUser(2, UserProperty::Parent, 3);
    SetUser(1, UserProperty::Parent, 2);
    const Labels tree{"Cy", "Bo", "Ada", "Di"};
    EXPECT_EQ(Names(), tree);
    // The first two cases put Cy under someone further down the chain, the third puts Bo under his
    // own child, and the last puts Di under herself.
    for (const auto& [id, parent] : {std::pair{3, 1}, {3, 2}, {2, 1}, {4, 4}}) {
        SCOPED_TRACE(testing::Message() << id << " under " << parent);
        heard.clear();
        EXPECT_EQ(Call(Cmd::SetUserProperty, id, UserProperty::Parent, parent, u""), ResultCode::ParentCycle);
        EXPECT_EQ(TakeFailures(), std::vector{ResultCode::ParentCycle});
        EXPECT_EQ(Names(), tree);
    }
    Call(Cmd::RemoveUser, 3);
    EXPECT_EQ(Names(), (Labels{"Bo", "Ada", "Di"}));
    // Bo moves to the top with his child still below him, so he keeps his expand box.
    EXPECT_FALSE(User(2).expandBox.empty());
}

// A host may set the tree before it has added every user: the parent counts once it is there.
TEST_F(UserRowsTest, AParentAddedLaterTakesItsChildren) {
    Set(AreaOption::UserTree, true);
    EXPECT_EQ(Call(Cmd::SetUserProperty, 1, UserProperty::Parent, 9, u""), ResultCode::Ok);
    EXPECT_EQ(Names(), (Labels{"Ada", "Bo", "Cy", "Di"}));
    Call(Cmd::AddUser, 9, u"Ed");
    EXPECT_EQ(Names(), (Labels{"Bo", "Cy", "Di", "Ed", "Ada"}));
    // Ada has named 9 as her parent since before it existed, and that counts for the cycle check
    // as soon as 9 is there.
    EXPECT_EQ(Call(Cmd::SetUserProperty, 9, UserProperty::Parent, 1, u""), ResultCode::ParentCycle);
    Call(Cmd::RemoveUser, 9);
    EXPECT_EQ(Names(), (Labels{"Ada", "Bo", "Cy", "Di"}));
    Call(Cmd::AddUser, 9, u"Eve");
    // Removing 9 did not erase its number from Ada, so a new user with the same id takes her in
    // again.
    EXPECT_EQ(Names(), (Labels{"Bo", "Cy", "Di", "Eve", "Ada"}));
}

TEST_F(UserRowsTest, AnOffsetPastTheEndIsLimitedInTheSamePass) {
    Set(AreaOption::UserTree, true);
    SetUser(2, UserProperty::Parent, 1);
    Call(Cmd::SetUserRowHeight, 3, 1000);
    Draw();
    ScrollTo(Record().scroll.userRows, 5000);
    // The rows add up to 20 + 20 + 1000 + 20 = 1060, of which 568 are in sight, so the offset
    // stops at 492. Di then starts at 32 + 1040 - 492 = 580 and ends exactly at the bottom.
    EXPECT_EQ(Record().scroll.userRows.value, 1060 - 568);
    EXPECT_EQ(User(4).rect, (RectF{580, 100, 800, 600}));
    EXPECT_TRUE(User(1).rect.empty() && User(1).expandBox.empty());
}

TEST_F(UserRowsTest, ATallBarGetsATitleBandAndOtherwiseKeepsItsTitleAtTheTop) {
    Set(AreaOption::LineHeight, 40);
    Call(Cmd::AddAppointment, 1, u"Title", u"Text", false, March(11), 0, March(13), 0, 1);
    // The lane of 40 pixels leaves a bar from 34 to 70: the title has the top 16 pixels and the
    // text the rest.
    const RectF band{34, 200, 400, 50}, body{50, 200, 400, 70};
    EXPECT_EQ(LabelsIn(band), Labels{"Title"});
    EXPECT_EQ(LabelsIn(body), Labels{"Text"});
    Set(1, ApptProperty::ShowHeader, false);
    EXPECT_EQ(LabelsIn(band), Labels{"Title"});
    EXPECT_EQ(LabelsIn(body), Labels{});
}

TEST_F(UserRowsTest, AUsersHighlightsFillOnlyTheirRow) {
    Call(Cmd::AddTimeHighlight, Time(6), Time(12), March(11), 2, 0, 0, 0xFFFF, 1.0, u"");
    // Bo's row is the second, from 52 to 72. Six to twelve o'clock on 11 March is the second
    // quarter of the day that starts at x 200.
    EXPECT_EQ(Fills("#0000FF"), (Rects{{52, 225, 250, 72}}));
}

}  // namespace
}  // namespace velto::test

// The rows, bars and side table of the Gantt chart.
#include <random>

#include "commands/styled_text.h"
#include "tests/headless/machine.h"
#include "tests/views/rows/row_view_test.h"
#include "views/day_cells.h"
#include "views/timeline/tree.h"

namespace velto::test {
namespace {

// Checks how tasks become rows: order and depth from the parent tree, heights from the texts, and
// bars, labels and side table cells from both. TreeTest calls TreeListRows directly on bare nodes,
// while GanttTest goes through commands and reads the layout or the exported drawing. RowKeys asks
// for the row order without drawing, whereas TotalHeight draws first and so sees the heights of a
// finished pass.
class GanttTest : public RowViewTest {
protected:
    GanttTest() : RowViewTest(ViewKind::Gantt) {}

    // A parent of 0 leaves the task at the top level. The span from 11 to 13 March gives a bar
    // from x 200 to 400 in the fixture's week.
    void AddChild(int32_t key, int32_t parent, const Text& title = u"Task") {
        AddDays(key, 11, 13, 0, title);
        if (parent != 0) Set(key, ApptProperty::Parent, parent);
    }

    Longs RowKeys() {
        Longs keys;
        Call(Cmd::GetAppointmentIds, kDefaultCalendarId, &keys);
        return keys;
    }

    int32_t TotalHeight() {
        Draw();
        return Get(AreaOption::TotalRowHeight);
    }
};

using Walk = std::vector<std::pair<int32_t, int32_t>>;

// The slow but obvious reference for TreeListRows. A node that is not shown takes its whole
// subtree with it, and a folded one keeps its own row. The walk starts at parent 0 and ids are
// unique, so it cannot enter a cycle: each member's parent lies inside the cycle and is never
// reached.
void WalkPlainly(const DynArray<TreeNode>& nodes, int32_t parentId, int32_t depth, Walk& rows) {
    for (int32_t index = 0; index < nodes.count; ++index) {
        if (nodes[index].parentId != parentId || !nodes[index].shown) continue;
        rows.emplace_back(index, depth);
        if (nodes[index].expanded) WalkPlainly(nodes, nodes[index].id, depth + 1, rows);
    }
}

TEST(TreeTest, AgreesWithARecursiveWalkAmongOrphansAndCycles) {
    // The seed is fixed, so a failing round comes back on every run.
    std::mt19937 random(6);
    for (int round = 0; round < 200; ++round) {
        DynArray<TreeNode> nodes;
        for (int32_t id = 1; id <= 20; ++id) {
            // Ids run from 1 to 20 but parents from 0 to 22, so 21 and 22 make orphans. Parents
            // are drawn without regard to order, which also yields cycles and nodes that are their
            // own parent.
            const int32_t parentId = random() % 4 == 0 ? 0 : static_cast<int32_t>(random() % 23);
            ArrayAppend(nodes, {id, parentId, random() % 8 != 0, random() % 8 != 0});
        }
        Walk expected, actual;
        WalkPlainly(nodes, 0, 1, expected);
        for (const TreeRow& row : TreeListRows(nodes)) actual.emplace_back(row.node, row.depth);
        ASSERT_EQ(actual, expected);
    }
}

TEST(TreeTest, WalksAChainTooDeepForTheStack) {
    DynArray<TreeNode> nodes;
    // Node 1 hangs from 0 and each later node from the one before, so the node at index 49999 has
    // depth 50000. A walk with one call per level would need as many stack frames.
    for (int32_t id = 1; id <= 50000; ++id) ArrayAppend(nodes, {id, id - 1});
    EXPECT_EQ(TreeListRows(nodes)[49999].depth, 50000);
}

// Tasks 1, 2 and 3 each the parent of the next. A parent that would put a task under itself is refused, whichever
// way it is given, and the rows stay as they were.
TEST_F(GanttTest, AParentThatWouldCloseACycleIsRefused) {
    for (const auto& [key, parent] : {std::pair{1, 0}, {2, 1}, {3, 2}}) AddChild(key, parent);
    const auto parentOf = [&](int32_t key) {
        double parent = -1;
        Call(Cmd::GetAppointmentProperty, key, ApptProperty::Parent, &parent);
        return parent;
    };
    // The parents are read back once at the start, and each refused call is compared with these
    // values.
    const std::vector<double> parents = {0, parentOf(2), parentOf(3)};
    const std::pair<int32_t, int32_t> cycles[] = {{1, 3}, {1, 2}, {2, 3}, {3, 3}, {0, 2}};
    for (const auto& [task, parent] : cycles) {
        SCOPED_TRACE(testing::Message() << task << " under " << parent);
        // Cleared for each case, so that the failure found below belongs to this call and not to
        // an earlier one.
        heard.clear();
        EXPECT_EQ(Call(Cmd::SetAppointmentProperty, task, ApptProperty::Parent, parent), ResultCode::ParentCycle);
        EXPECT_EQ(TakeFailures(), std::vector{ResultCode::ParentCycle});
        EXPECT_EQ((std::vector{parentOf(1), parentOf(2), parentOf(3)}), parents);
        EXPECT_EQ(RowKeys(), (Longs{1, 2, 3}));
    }
    // Moving 3 from 2 to 1 makes 2 and 3 siblings. Only then may 2 go under 3, the very pair that
    // was refused above.
    EXPECT_EQ(Call(Cmd::SetAppointmentProperty, 3, ApptProperty::Parent, 1), ResultCode::Ok);
    EXPECT_EQ(parentOf(3), parentOf(2));
    EXPECT_EQ(Call(Cmd::SetAppointmentProperty, 2, ApptProperty::Parent, 3), ResultCode::Ok);
    EXPECT_EQ(RowKeys(), (Longs{1, 3, 2}));
}

TEST_F(GanttTest, RowsFollowTheTreeEvenBeforeTheNextPass) {
    // The tree is 1 over 3 and 6, 3 over 4, and 2 over 5. Depth first, with siblings in the order
    // they were added, this reads 1, 3, 4, 6, 2, 5.
    for (const auto& [key, parent] : {std::pair{1, 0}, {2, 0}, {3, 1}, {4, 3}, {5, 2}, {6, 1}}) AddChild(key, parent);
    EXPECT_EQ(RowKeys(), (Longs{1, 3, 4, 6, 2, 5}));
    // Folding 3 removes the row of 4, but 3 must still count as a parent, or it would have no box
    // to unfold it with.
    Set(3, ApptProperty::Expanded, false);
    EXPECT_EQ(RowKeys(), (Longs{1, 3, 6, 2, 5}));
    EXPECT_TRUE(Appt(3).hasChildren);

    Draw();
    // Task 3 is the second row, from y 52 to 72, because rows are 20 pixels tall and start at 32.
    EXPECT_EQ(TaskRowToggleAtPoint(Record(), {25, 60})->expandBox, (RectF{52, 20, 35, 72}));
    Call(Cmd::RemoveAppointment, 6);
    // Task 2 leaves the calendar and takes its child 5 out of the rows too. Task 4 stays hidden
    // under the folded 3.
    Set(2, ApptProperty::Calendar, 77);
    EXPECT_EQ(RowKeys(), (Longs{1, 3}));

    Call(Cmd::SetView, ViewKind::DayRows);
    Draw();
    EXPECT_EQ(RowKeys(), Longs{});
    // The rows are back before anything is drawn, and 3 is still folded.
    Call(Cmd::SetView, ViewKind::Gantt);
    EXPECT_EQ(RowKeys(), (Longs{1, 3}));
}

TEST_F(GanttTest, ScrollingLeavesNothingBehindAndStopsAtTheLastRow) {
    for (int32_t key = 1; key <= 100; ++key) AddChild(key, key == 2 ? 1 : 0);
    Draw();
    ScrollTo(Record().scroll.rows, 5000);
    const AreaLayout& layout = Record().layout;
    // 100 rows of 20 pixels are 2000, and 568 of them fit below the header, so the offset stops at
    // 1432. Row 100 then starts at 32 + 1980 - 1432 = 580, and its bar lies 2 pixels inside it.
    EXPECT_EQ(Record().scroll.rows.value, 2000 - 568);
    EXPECT_EQ(Boxes(100), (Rects{{582, 200, 400, 598}}));
    EXPECT_EQ(Boxes(1), Rects{});
    for (const TaskRow& row : layout.rows) {
        // Task 1 had a rectangle and an expand box in the first pass. Once it is above the first
        // visible row both must be empty, or the mouse could still hit them.
        EXPECT_EQ(row.rect.empty(), ArrayPositionOf(layout.rows, &row) < layout.firstVisibleRow);
        EXPECT_TRUE(row.expandBox.empty());
    }
}

TEST_F(GanttTest, SummariesMilestonesSecondSpansAndUsersHaveTheirPlaces) {
    Call(Cmd::AddUser, 7, u"Ada");
    Set(AreaOption::UsersUnderBars, true);
    AddChild(1, 0);
    AddChild(2, 1);
    Set(2, ApptProperty::Milestone, true);
    AddDays(3, 12, 14, 7);
    // Tasks 1 and 2 take 20 pixels each. Task 3 takes 40, for its bar and the line with its user's
    // name, and the second span adds 20 more.
    EXPECT_EQ(TotalHeight(), 80);
    Set(3, ApptProperty::SecondStartDate, 0, {}, March(13));
    Set(3, ApptProperty::SecondEndDate, 0, {}, March(16));
    Set(3, ApptProperty::ShowSecondSpan, true);
    EXPECT_EQ(TotalHeight(), 100);

    EXPECT_EQ(Boxes(1), (Rects{{34, 200, 400, 47}}));
    EXPECT_EQ(Appt(1).shape.endHandle, (RectF{34, 395, 400, 51}));
    // A milestone is 12 pixels wide and centred on its start, 11 March at x 200.
    EXPECT_EQ(Boxes(2), (Rects{{54, 194, 206, 70}}));
    EXPECT_EQ(Boxes(3), (Rects{{74, 300, 500, 90}}));
    EXPECT_EQ(RectsOf(Appt(3).shape.secondSpan), (Rects{{94, 400, 700, 110}}));
    // The name has moved below the second span, into the last 20 pixels of the row from 72 to 132.
    EXPECT_EQ(LabelsIn({112, 300, 330, 132}), Labels{"Ada"});
}

TEST_F(GanttTest, ProgressEndsAtItsMomentHoweverFarLeftTheBarStarts) {
    Call(Cmd::SetRoundedCorners, false);
    AddDays(1, 1, 15);
    Set(1, ApptProperty::Progress, 75);
    const Rects fills = Fills("#00A500");
    ASSERT_EQ(fills.size(), 2u);
    // 1 March would lie at x -800, but the drawn bar is cut at -100. Progress must come from the
    // uncut span: 75% of 14 days is 10.5 days, which ends at noon on 11 March, x 250. Taken from
    // the cut bar it would end at 425.
    EXPECT_EQ(fills[0], (RectF{34, -100, 600, 50}));
    EXPECT_NEAR(fills[1].right, 250, 1);
}

TEST_F(GanttTest, TheSideTableShowsTitlesCellsAndIndents) {
    Set(AreaOption::SideTableWidth, 240);
    AddChild(1, 0, u"Build");
    AddChild(2, 1, u"Walls");
    Call(Cmd::AddColumn, 5, 80, u"Who", u"does it", HAlign::Right);
    Call(Cmd::AddColumn, 6, 80, u"Cost", u"", HAlign::Left);
    Call(Cmd::AddColumn, 7, 80, u"Out of sight", u"", HAlign::Left);
    Call(Cmd::SetColumnCell, 5, 2, u"Ada");

    using Placed = std::tuple<std::string, double, int32_t>;
    std::vector<Placed> texts;
    for (const auto& text : TextsIn({0, 0, 239, 600})) {
        texts.emplace_back(text.text, text.Number("x"), Truncate(text.Number("y")));
    }
    // Each level indents a title by 15 pixels. The first column is 100 wide, so the others start
    // at 100, 180 and 260, and the last lies beyond the table's 240. Ada is aligned to the right,
    // 2 pixels before 180. The empty second line of Cost yields no text.
    EXPECT_EQ(texts, (std::vector<Placed>{{"Build", 17, 40},
                                          {"Walls", 32, 60},
                                          {"Ada", 178, 60},
                                          {"Who", 102, 12},
                                          {"does it", 102, 29},
                                          {"Cost", 182, 12}}));
}

TEST_F(GanttTest, RowsFitTheirTextsAndOnlyChangedTextsAreMeasuredAgain) {
    for (int32_t key = 1; key <= 500; ++key) AddChild(key, 0);
    Set(AreaOption::RowHeightMode, 0);
    EXPECT_EQ(TotalHeight(), 500 * 20);

    // The counter restarts after all 500 titles have been measured. Only about 29 rows are in
    // sight, so a count below 200 leaves room for drawing but not for measuring every title again.
    headless::machine.textLayouts = 0;
    Set(500, ApptProperty::Title, 0, u"Three lines of text in a narrow first column");
    AddChild(501, 0);
    EXPECT_EQ(TotalHeight(), 500 * 20 + 33);
    EXPECT_LT(headless::machine.textLayouts, 200);

    // A drag of the splitter is no command.
    Record().options.sideTableWidth = 300;
    // The width is written straight into the options, as the drag does, so the pass itself has to
    // notice it. At 300 pixels the long title fits on one line again.
    EXPECT_EQ(TotalHeight(), 501 * 20);
}

TEST_F(GanttTest, ADragShowsItsTimesItsMarqueeAndItsLink) {
    Call(Cmd::SetFormatText, FormatSlot::TimeOfDay, u"%H:%M");
    Add(1, {March(11), Time(9)}, {March(12), Time(17)});
    const auto paths = [&] { return std::ranges::count(Svg().children, "path", &host::XmlElement::name); };
    // Counted before the drag begins, so that the one additional path below can only be the link
    // preview.
    const auto pathsAtRest = paths();

    AreaDrag& drag = Record().drag;
    Appt(1).dragging = true;
    drag.labels = DragLabels::Both;
    drag.marquee = RectF{100, 200, 300, 150};
    drag.linkPreview = LinkPreview{{370, 34}, {600, 200}};
    EXPECT_EQ(LabelsIn({32, 100, 800, 600}), (Labels{"Meeting", "9:00", "17:00"}));
    EXPECT_EQ(Fills("#C6D6EF"), Rects{*drag.marquee});
    EXPECT_EQ(paths(), pathsAtRest + 1);
}

TEST_F(GanttTest, RowHeightsFollowTheCommandsThatAskForNoRedraw) {
    AddChild(1, 0);
    Set(AreaOption::RowHeightMode, 0);
    Call(Cmd::AddStyle, 1, u"Arial", 30);
    Call(Cmd::AssignStyle, 1, TextElement::FirstColumnCells);
    const int32_t inLargeType = TotalHeight();
    Call(Cmd::RemoveStyle, 1);
    // Removing the style brings back the plain height. The assignment outlives it: adding style 1
    // again further down is enough to make the row tall once more.
    EXPECT_EQ(TotalHeight(), 20);

    Call(Cmd::SetStyledText, ApptText::Title, 1, u"Three lines of text in a narrow first column");
    EXPECT_EQ(TotalHeight(), 33);
    Call(Cmd::SetStyledText, ApptText::Title, 1, u"Task");
    EXPECT_EQ(TotalHeight(), 20);
    Call(Cmd::AddStyle, 1, u"Arial", 30);
    EXPECT_EQ(TotalHeight(), inLargeType);
    Set(1, ApptProperty::ShowSecondSpan, 1);
    EXPECT_GT(TotalHeight(), inLargeType);
}

TEST_F(GanttTest, TheLinkDotsGoWhenControlIsReleased) {
    AddChild(1, 0);
    Record().drag.linkArm = {true, true, Appt(1).id};
    const auto dots = [&] { return std::ranges::count(Svg().children, "ellipse", &host::XmlElement::name); };
    // The arm stays set throughout. Only the key changes, so each export has to ask for its state
    // anew.
    headless::machine.controlDown = true;
    EXPECT_EQ(dots(), 2);
    headless::machine.controlDown = false;
    EXPECT_EQ(dots(), 0);
}

}  // namespace
}  // namespace velto::test

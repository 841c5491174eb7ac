// The connectors of task links.
#include "commands/users.h"
#include "tests/views/rows/row_view_test.h"
#include "views/timeline/connector_routes.h"

namespace velto::test {
namespace {

// The order is that of the type numbers 1 to 4, which a later test also uses as link ids.
constexpr LinkType kTypes[] = {LinkType::FinishToStart, LinkType::StartToStart, LinkType::FinishToFinish,
                               LinkType::StartToFinish};

TEST(ConnectorRouteTest, EveryRouteRunsUnbrokenFromItsStartToAnArrowheadAtItsEnd) {
    const PointF from{200, 200};
    for (const LinkType type : kTypes) {
        // The distances lie on both sides of 0 and of 10, and include a target behind the start.
        for (const float dx : {-50, -1, 0, 1, 9, 10, 50}) {
            for (const float dy : {-40, 0, 40}) {
                SCOPED_TRACE(testing::Message() << ToNumber(type) << ' ' << dx << ' ' << dy);
                const PointF to{from.x + dx, from.y + dy};
                TaskLink link{.type = type};
                LinkRoutePath(link, from, to, {0, 0, 400, 400});

                RectRegion reached;
                // A strip without width at the start of the link, so that the first piece has
                // something to touch.
                RegionInclude(reached, {from.y + 6, from.x, from.x, from.y + 7});
                for (const RegionRect& piece : link.drawn.rects) {
                    EXPECT_TRUE(std::ranges::any_of(reached.rects,
                                                    [&](const RegionRect& earlier) {
                                                        // Growing the earlier piece by half a pixel makes
                                                        // two pieces that merely share an edge count as
                                                        // joined.
                                                        return RectsOverlap(RectInset(earlier.rect, -0.5f), piece.rect);
                                                    }) ||
                                piece.rect.width() * piece.rect.height() < 7);
                    RegionInclude(reached, piece.rect);
                }
                // The four slices of the arrowhead come last, with the tip as the first of them.
                const RectF tip = link.drawn.rects[link.drawn.rects.count - 4].rect;
                EXPECT_EQ(tip.width() * tip.height(), 1);
                EXPECT_TRUE(RectsOverlap(tip, {to.y - 1, to.x - 5, to.x + 6, to.y + 17}));
            }
        }
    }
}

class ConnectorTest : public RowViewTest {
protected:
    ConnectorTest() : RowViewTest(ViewKind::Gantt) {}

    // A link that the command refuses fails the test right here.
    void Link(int32_t id, int32_t from, int32_t to, LinkType type = LinkType::FinishToStart) {
        EXPECT_EQ(Call(Cmd::AddLink, id, from, to, type), 0);
    }

    // The link must exist, as the result of the search is used unchecked. One that is out of sight
    // gives an empty list.
    Rects Pieces(int32_t id) { return RectsOf(LinkFind(Record(), id)->drawn); }
    RectF Extent(int32_t id) { return RectsBounds(Pieces(id)); }
};

TEST_F(ConnectorTest, EachTypeJoinsItsOwnEndsOfTheBars) {
    // Days are 100 pixels wide, so the bars span x 200 to 300 and 400 to 500. A link of type 3
    // goes from 300 round the far end, out to 507.
    AddDays(1, 11, 12);
    AddDays(2, 13, 14);
    for (const LinkType type : kTypes) Link(ToNumber(type), 1, 2, type);
    Draw();
    EXPECT_EQ(Pieces(1), (Rects{{40, 300, 394, 41},
                                {40, 394, 395, 61},
                                {61, 394, 396, 62},
                                {61, 399, 400, 62},
                                {60, 398, 399, 63},
                                {59, 397, 398, 64},
                                {58, 396, 397, 65}}));
    EXPECT_EQ(Extent(2), (RectF{40, 194, 400, 65}));
    EXPECT_EQ(Extent(3), (RectF{40, 300, 507, 65}));
    EXPECT_EQ(Extent(4), (RectF{40, 195, 507, 65}));
    // The vertical piece ends at x 395, so a point one pixel beside it still finds the link.
    EXPECT_EQ(LinkAtPoint(Record(), {396, 45})->id, 1);

    const auto outlines = [&] {
        return std::ranges::count(Svg().children, "#F7F700", [](const auto& shape) { return shape["stroke"]; });
    };
    EXPECT_EQ(outlines(), 0);
    Call(Cmd::SetSelectedLink, 3);
    EXPECT_EQ(outlines(), 1);
}

TEST_F(ConnectorTest, ALinkToAFarTaskLeavesTheViewAndNeverComesBack) {
    Call(Cmd::SetDayCount, 10000);
    Call(Cmd::SetVisibleDays, 7);
    AddDays(1, 11, 12);
    // 656 days are a little more than 65,536 pixels.
    Add(2, {{28, 12, 2026}}, {{29, 12, 2026}});
    Link(1, 1, 2);
    Draw();
    // At 100 pixels a day the target lies 65,600 pixels on. Cut to 16 bits that would be 64, back
    // within the view. The line ends 4 pixels past the right edge instead.
    EXPECT_EQ(Pieces(1), (Rects{{40, 300, 804, 41}}));
}

TEST_F(ConnectorTest, OnlyLinksInSightKeepAConnector) {
    // The integer division gives 0 up to key 99 and 1 for key 100, which alone starts on the 13th.
    for (int32_t key = 1; key <= 100; ++key) AddDays(key, 11 + key / 100 * 2, 12 + key / 100 * 2);
    Set(4, ApptProperty::Parent, 3);
    Link(1, 1, 2);
    Link(2, 1, 100);
    Link(3, 1, 4);
    Draw();
    EXPECT_FALSE(Pieces(3).empty());
    Set(3, ApptProperty::Expanded, false);
    Draw();
    EXPECT_TRUE(Pieces(3).empty());

    ScrollTo(Record().scroll.rows, 500);
    EXPECT_EQ(Pieces(1), Rects{});
    // Both ends are out of sight, but the line between them crosses the view. It is cut a little
    // outside the top and the bottom.
    EXPECT_EQ(Pieces(2), (Rects{{28, 394, 395, 604}}));

    // The same number of links, between other rows.
    Call(Cmd::RemoveLink, 1);
    Link(4, 30, 31);
    Draw();
    EXPECT_FALSE(Pieces(4).empty());
    EXPECT_TRUE(Pieces(3).empty());
}

TEST_F(ConnectorTest, UserRowsDrawLinksTowardsTheRowOfTheOtherEnd) {
    for (int32_t user = 1; user <= 40; ++user) Call(Cmd::AddUser, user, u"Room");
    AddDays(1, 11, 12, 3);
    AddDays(2, 13, 14, 2);
    Set(2, ApptProperty::Parent, 1);
    Set(1, ApptProperty::Expanded, false);
    Link(1, 1, 2);
    Draw();

    // What the chart has folded away has a row here.
    Call(Cmd::SetView, ViewKind::UserRows);
    Set(AreaOption::UserRowLinks, true);
    Draw();
    // The link runs upwards, from the row of user 3 to that of user 2.
    EXPECT_EQ(Extent(1), (RectF{78, 300, 400, 121}));

    Set(AreaOption::UserTree, true);
    Call(Cmd::SetUserProperty, 2, UserProperty::Parent, 40.0, u"");
    Draw();
    // User 2 now comes after user 40, far below the view. The row of user 3 moves up by the 40
    // pixels this frees, so the link starts at y 80 and runs out at the bottom.
    EXPECT_EQ(Extent(1), (RectF{80, 300, 395, 604}));

    Call(Cmd::SetUserProperty, 2, UserProperty::Visible, 0.0, u"");
    Draw();
    // A hidden user has no row for the link to end in.
    EXPECT_EQ(Pieces(1), Rects{});
}

}  // namespace
}  // namespace velto::test

// The table of routes, and turning one into rectangles.
#include "views/timeline/connector_routes.h"

#include <array>
#include <cmath>

namespace velto {
namespace {

// An x or a y, in pixels from where the link starts (S) or ends (E).
struct Coordinate {
    // Whether it is an x or a y follows from its place in a Piece. With a start whose y is 40.7,
    // S(6) as a y is 46, because AddPiece drops the fraction first.
    bool fromEnd = false;
    float offset = 0;
};

constexpr Coordinate S(float offset) {
    return {false, offset};
}

constexpr Coordinate E(float offset) {
    return {true, offset};
}

// A line one pixel thick at `at`, between two coordinates of the other axis.
struct Piece {
    // Decides which axis each coordinate belongs to: for a horizontal piece `at` is a y and the
    // other two are x values, for an upright one the reverse.
    bool horizontal = false;
    Coordinate at{};
    Coordinate from{};
    Coordinate to{};
};

constexpr Piece Across(Coordinate y, Coordinate fromX, Coordinate toX) {
    return {true, y, fromX, toX};
}

constexpr Piece Upright(Coordinate x, Coordinate fromY, Coordinate toY) {
    return {false, x, fromY, toY};
}

struct Arrowhead {
    PointF tip;  // from the link's end
    // One of the two parts is 0 and the other 1 or -1; ArrowheadPiece depends on that.
    PointF heading;
};

constexpr Arrowhead kIntoStart{{-1, 7}, {1, 0}};
constexpr Arrowhead kIntoFinish{{0, 7}, {-1, 0}};
constexpr Arrowhead kDownOnStart{{5, -1}, {0, 1}};
constexpr Arrowhead kDownOnFinish{{-5, -1}, {0, 1}};
constexpr Arrowhead kUpToFinish{{-5, 16}, {0, -1}};

struct Route {
    Arrowhead arrowhead;
    std::array<Piece, 5> pieces;  // those left out have no length
};

// clang-format off
constexpr Route kFinishToStartAhead{kIntoStart, {
    Across(S(6), S(0), E(-6)), Upright(E(-6), S(6), E(7)), Across(E(7), E(-6), E(-4))}};
// From (100, 40) to (105, 60) it runs right at y 46 from 100 to 110, then down at x 110 from 46 to
// 56. The arrowhead fills 56 to 59, so the line must stop where it begins.
constexpr Route kFinishToStartJustBelow{kDownOnStart, {
    Across(S(6), S(0), E(5)), Upright(E(5), S(6), E(-4))}};
// Steps out past the finish, goes down, and passes back just above the target bar. From (100, 40)
// to (60, 80) it turns down at x 105, goes back at y 76, down at x 54, and enters at y 87.
constexpr Route kFinishToStartBackBelow{kIntoStart, {
    Across(S(6), S(0), S(6)), Upright(S(5), S(7), E(-4)), Across(E(-4), S(6), E(-5)),
    Upright(E(-6), E(-4), E(8)), Across(E(7), E(-5), E(-4))}};
// Goes back above the bar it starts from, at 4 over its top, then up to the target.
constexpr Route kFinishToStartBackAbove{kIntoStart, {
    Across(S(6), S(0), S(6)), Upright(S(5), S(6), S(-4)), Across(S(-4), S(5), E(-6)),
    Upright(E(-7), S(-3), E(7)), Across(E(7), E(-7), E(-4))}};
// Also goes back over its own bar, but for a target at about the same height.
constexpr Route kFinishToStartBackLevel{kIntoStart, {
    Across(S(6), S(0), S(6)), Upright(S(5), S(6), S(-4)), Across(S(-4), S(5), E(-6)),
    Upright(E(-7), S(-4), E(7)), Across(E(7), E(-7), E(-4))}};
constexpr Route kStartToStart{kIntoStart, {
    Across(S(6), S(0), S(-6)), Upright(S(-6), S(6), E(7)), Across(E(7), S(-6), E(-4))}};
constexpr Route kFinishToFinish{kIntoFinish, {
    Across(S(6), S(0), E(6)), Upright(E(6), S(6), E(8)), Across(E(7), E(6), E(2))}};
constexpr Route kStartToFinishBackBelow{kDownOnFinish, {
    Across(S(6), S(0), E(-5)), Upright(E(-5), S(6), E(-4))}};
// The arrow points up, with its tip 16 below the target's upper corner, so the line ends there
// too.
constexpr Route kStartToFinishBackAbove{kUpToFinish, {
    Across(S(6), S(0), E(-5)), Upright(E(-5), S(6), E(16))}};
constexpr Route kStartToFinishAheadBelow{kIntoFinish, {
    Across(S(6), S(0), S(-5)), Upright(S(-5), S(6), E(-3)), Across(E(-3), S(-5), E(6)),
    Upright(E(6), E(-3), E(8)), Across(E(7), E(6), E(2))}};
constexpr Route kStartToFinishAheadAbove{kIntoFinish, {
    Across(S(6), S(0), S(-5)), Upright(S(-5), S(6), S(-3)), Across(S(-3), S(-5), E(7)),
    Upright(E(6), S(-3), E(7)), Across(E(7), E(6), E(2))}};
// clang-format on

// The room that a connector needs to come in from the left, and to pass between two bars.
constexpr float kRoomAhead = 10;
// A target exactly 9 higher still takes the level route; only one farther up takes the one above.
constexpr float kRoomAbove = 9;

constexpr int32_t kArrowheadLength = 4;
// How far beside a line a click still hits it.
constexpr float kHitSlack = 2;

// `dx` and `dy` lead from the link's start to its end, and y grows downwards. For FinishToStart a
// dx of 10 or more goes straight ahead. With a dy of 20, a dx of 4 drops onto the bar and a dx of
// -5 loops back below. A dy of 0 does not count as below.
const Route* ChooseRoute(LinkType type, float dx, float dy) {
    const bool below = dy > 0;
    switch (type) {
        case LinkType::FinishToStart:
            if (dx >= kRoomAhead) return &kFinishToStartAhead;
            if (below) return dx >= 0 ? &kFinishToStartJustBelow : &kFinishToStartBackBelow;
            return -dy > kRoomAbove ? &kFinishToStartBackAbove : &kFinishToStartBackLevel;
        case LinkType::StartToStart:
            return &kStartToStart;
        case LinkType::FinishToFinish:
            return &kFinishToFinish;
        case LinkType::StartToFinish:
            if (dx <= 0) return below ? &kStartToFinishBackBelow : &kStartToFinishBackAbove;
            return below ? &kStartToFinishAheadBelow : &kStartToFinishAheadAbove;
    }
    return nullptr;
}

void AddLine(TaskLink& link, bool horizontal, float at, float from, float to, const RectF& bounds) {
    // Slack widens the line but does not lengthen it: at 50, a slack of 2 covers 48 to 53. The
    // ends may come in either order.
    const auto rect = [&](float slack) {
        const auto [low, high] = std::minmax(from, to);
        return RectIntersect(
            horizontal ? RectF{at - slack, low, high, at + 1 + slack} : RectF{low, at - slack, at + 1 + slack, high},
            bounds);
    };
    const RectF drawn = rect(0);
    // Drops the unused pieces of a route, whose two ends are equal, and whatever lies outside the
    // bounds. Testing the drawn part first keeps such a piece from leaving a hit area behind.
    if (drawn.empty()) return;
    RegionInclude(link.drawn, drawn);
    RegionInclude(link.hit, rect(kHitSlack));
}

void AddPiece(TaskLink& link, const Piece& piece, PointF from, PointF to, const RectF& bounds) {
    const auto resolve = [&](Coordinate coordinate, bool isX) {
        const PointF anchor = coordinate.fromEnd ? to : from;
        // Fractions go before the offset is added, so that all pieces of a route meet on whole
        // pixels.
        return std::trunc(isX ? anchor.x : anchor.y) + coordinate.offset;
    };
    const bool horizontal = piece.horizontal;
    AddLine(link, horizontal, resolve(piece.at, !horizontal), resolve(piece.from, horizontal),
            resolve(piece.to, horizontal), bounds);
}

// One of the lines that widen behind the tip.
Piece ArrowheadPiece(const Arrowhead& arrowhead, float back) {
    const auto [tip, heading] = arrowhead;
    if (heading.x == 0) return Across(E(tip.y - back * heading.y), E(tip.x - back), E(tip.x + back + 1));
    return Upright(E(tip.x - back * heading.x), E(tip.y - back), E(tip.y + back + 1));
}

}  // namespace

// Only adds to the regions, so a link that is routed again must have them cleared first, as
// ForgetConnector does.
void LinkRoutePath(TaskLink& link, PointF from, PointF to, const RectF& bounds) {
    // The fraction of the horizontal distance is dropped, so 9.6 counts as 9 and is too little for
    // the route straight ahead.
    const Route* route = ChooseRoute(link.type, std::trunc(to.x - from.x), to.y - from.y);
    if (!route) return;
    for (const Piece& piece : route->pieces) AddPiece(link, piece, from, to, bounds);
    for (int32_t back = 0; back < kArrowheadLength; ++back) {
        AddPiece(link, ArrowheadPiece(route->arrowhead, ToFloat(back)), from, to, bounds);
    }
}

}  // namespace velto

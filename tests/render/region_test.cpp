// A region's pieces and outline against the plain rule: the last rectangle over a point decides.
#include "render/region.h"

#include <gtest/gtest.h>

#include <random>

namespace velto {
namespace {

// Counts the upright edges to the left of the point, and checks on the way that no edge slants.
bool OutlineEncloses(const PathData& outline, PointF point) {
    bool inside = false;
    PointF first, from;
    for (const PathSegment& segment : outline) {
        if (segment.kind == SegmentKind::Move) first = from = segment.end;
        const PointF to = segment.kind == SegmentKind::Close ? first : segment.end;
        EXPECT_TRUE(from.x == to.x || from.y == to.y);
        if (to.x < point.x && (from.y < point.y) != (to.y < point.y)) inside = !inside;
        from = to;
    }
    return inside;
}

TEST(Region, PiecesAndOutlineAgreeWithTheHitTest) {
    constexpr int kSide = 12;
    constexpr RectF kWindow{1, 1, kSide - 1, kSide - 1};
    std::mt19937 random(1);
    const auto coordinate = [&] { return static_cast<float>(random() % (kSide + 1)); };
    for (int round = 0; round < 200; ++round) {
        RectRegion region;
        for (int count = 0; count < round % 40; ++count) {
            ArrayAppend(region.rects,
                        {{coordinate(), coordinate(), coordinate(), coordinate()}, count > 0 && random() % 3 == 0});
        }
        const DynArray<RectF> pieces = RegionPieces(region, kWindow);
        const PathData outline = PiecesOutline(pieces);
        for (float y = 0.5f; y < kSide; ++y) {
            for (float x = 0.5f; x < kSide; ++x) {
                const bool inside = RectContainsPoint(kWindow, {x, y}) && RegionHitTest(region, {x, y});
                ASSERT_EQ(std::ranges::count_if(pieces,
                                                [&](auto& piece) {
                                                    return RectContainsPoint(piece, {x, y});
                                                }),
                          inside);
                ASSERT_EQ(OutlineEncloses(outline, {x, y}), inside);
            }
        }
    }
}

TEST(Region, RectanglesThatTouchHaveOneOutline) {
    const RectRegion region{{{{0, 0, 10, 5}}, {{5, 0, 4, 20.25f}}, {{5, 4, 10, 8}}}};
    EXPECT_EQ(PathToSvgData(PiecesOutline(RegionPieces(region, {0, 0, 99, 99}))),
              u"M0 0 L10 0 L10 8 L4 8 L4 20.25 L0 20.25 Z");
}

}  // namespace
}  // namespace velto

// Turning a region's list of additions and removals into the area that it stands for.
#include "render/region.h"

#include <numeric>

namespace velto {
namespace {

// Where the area begins and ends along a horizontal band: left, right, left, right..., rising strictly.
using Crossings = DynArray<float>;

// Makes left to right part of the area, or takes it out.
void PaintBand(Crossings& band, float left, float right, bool inside) {
    const auto first = static_cast<int32_t>(std::ranges::lower_bound(band, left) - band.begin());
    const auto last = static_cast<int32_t>(std::ranges::upper_bound(band, right) - band.begin());
    const bool changesAtLeft = (first % 2 == 1) != inside;
    const bool changesAtRight = (last % 2 == 1) != inside;
    ArraySetCount(band, std::move(band.begin() + last, band.end(), band.begin() + first) - band.begin());
    if (changesAtRight) ArrayInsertAt(band, first, right);
    if (changesAtLeft) ArrayInsertAt(band, first, left);
}

DynArray<RegionRect> RectsWithin(const RectRegion& region, const RectF& window) {
    DynArray<RegionRect> rects;
    for (const RegionRect& entry : region.rects) {
        const RectF rect = RectIntersect(entry.rect, window);
        if (!rect.empty()) ArrayAppend(rects, {rect, entry.exclude && &entry != region.rects.begin()});
    }
    return rects;
}

// Every height at which a rectangle begins or ends, from the top down.
DynArray<float> LevelsOf(std::span<const RegionRect> rects) {
    DynArray<float> levels;
    for (const RegionRect& entry : rects) ArrayAppendItems(levels, {{entry.rect.top, entry.rect.bottom}});
    std::ranges::sort(levels);
    ArraySetCount(levels, std::unique(levels.begin(), levels.end()) - levels.begin());
    return levels;
}

// Band n lies between levels n and n + 1.
DynArray<Crossings> BandsOf(std::span<const RegionRect> rects, const DynArray<float>& levels) {
    DynArray<Crossings> bands;
    ArraySetCount(bands, levels.count - 1);
    for (const auto& [rect, exclude] : rects) {
        auto index = static_cast<int32_t>(std::ranges::lower_bound(levels, rect.top) - levels.begin());
        for (; levels[index] < rect.bottom; ++index) PaintBand(bands[index], rect.left, rect.right, !exclude);
    }
    return bands;
}

// A stretch of the band lengthens the piece above it when that is just as wide, and else starts a piece.
// `above` and the result are the indexes of the pieces that cross a band, from the left.
DynArray<int32_t> AddBand(DynArray<RectF>& pieces, const DynArray<int32_t>& above, const Crossings& band, float top,
                          float bottom) {
    DynArray<int32_t> crossing;
    const int32_t* candidate = above.begin();
    for (int32_t index = 0; index < band.count; index += 2) {
        const float left = band[index], right = band[index + 1];
        while (candidate != above.end() && pieces[*candidate].left < left) ++candidate;
        if (candidate != above.end() && pieces[*candidate].left == left && pieces[*candidate].right == right) {
            pieces[*candidate].bottom = bottom;
            ArrayAppend(crossing, *candidate);
        } else if (ArrayAppend(pieces, {top, left, right, bottom})) {
            ArrayAppend(crossing, pieces.count - 1);
        }
    }
    return crossing;
}

// An outline turns where an odd number of pieces have a corner. Row by row, from the left.
DynArray<PointF> TurnsOf(std::span<const RectF> pieces) {
    DynArray<PointF> corners;
    for (const auto& [top, left, right, bottom] : pieces) {
        ArrayAppendItems(corners, {{{left, top}, {right, top}, {left, bottom}, {right, bottom}}});
    }
    std::ranges::sort(corners, {}, [](PointF point) { return std::pair(point.y, point.x); });
    DynArray<PointF> turns;
    for (const PointF corner : corners) {
        if (!turns.empty() && turns[turns.count - 1] == corner) {
            ArrayRemoveAt(turns, turns.count);
        } else {
            ArrayAppend(turns, corner);
        }
    }
    return turns;
}

// For each turn, the one at the other end of its upright edge.
DynArray<int32_t> UprightPartners(const DynArray<PointF>& turns) {
    DynArray<int32_t> byColumn, partners;
    ArraySetCount(byColumn, turns.count);
    ArraySetCount(partners, turns.count);
    std::iota(byColumn.begin(), byColumn.end(), 0);
    std::ranges::stable_sort(byColumn, {}, [&](int32_t index) { return turns[index].x; });
    for (int32_t place = 0; place < byColumn.count; ++place) partners[byColumn[place]] = byColumn[place ^ 1];
    return partners;
}

}  // namespace

DynArray<RectF> RegionPieces(const RectRegion& region, const RectF& window) {
    const DynArray<RegionRect> rects = RectsWithin(region, window);
    const DynArray<float> levels = LevelsOf(rects);
    const DynArray<Crossings> bands = BandsOf(rects, levels);
    DynArray<RectF> pieces;
    DynArray<int32_t> above;
    for (int32_t index = 0; index < bands.count; ++index) {
        above = AddBand(pieces, above, bands[index], levels[index], levels[index + 1]);
    }
    return pieces;
}

// Along any row or column the edges join the first turn to the second, the third to the fourth and so on.
PathData PiecesOutline(std::span<const RectF> pieces) {
    const DynArray<PointF> turns = TurnsOf(pieces);
    const DynArray<int32_t> upright = UprightPartners(turns);
    DynArray<bool> visited;
    ArraySetCount(visited, turns.count);
    PathData outline;
    for (int32_t first = 0; first < turns.count; ++first) {
        if (visited[first]) continue;
        for (int32_t turn = first; !visited[turn]; turn = upright[turn ^ 1]) {
            visited[turn] = visited[turn ^ 1] = true;
            ArrayAppend(outline, {turn == first ? SegmentKind::Move : SegmentKind::Line, turns[turn]});
            ArrayAppend(outline, {SegmentKind::Line, turns[turn ^ 1]});
        }
        ArrayAppend(outline, {SegmentKind::Close});
    }
    return outline;
}

}  // namespace velto

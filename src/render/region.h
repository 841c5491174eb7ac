// Regions: areas made by adding and taking away rectangles, in order.
#pragma once

#include "core/array.h"
#include "render/path.h"

namespace velto {

struct RegionRect {
    RectF rect;
    bool exclude = false;
};

struct RectRegion {
    DynArray<RegionRect> rects;

    bool empty() const { return rects.empty(); }
};

inline void RegionClear(RectRegion& region) {
    ArrayClear(region.rects);
}

inline void RegionInclude(RectRegion& region, const RectF& rect) {
    ArrayAppend(region.rects, {rect, false});
}

inline void RegionExclude(RectRegion& region, const RectF& rect) {
    ArrayAppend(region.rects, {rect, true});
}

inline void RegionSetRect(RectRegion& region, const RectF& rect) {
    RegionClear(region);
    RegionInclude(region, rect);
}

// The last rectangle that holds the point decides. Returns it when it is an included one, else null.
inline const RectF* RegionHitTest(const RectRegion& region, PointF point) {
    const RectF* hit = nullptr;
    for (const RegionRect& entry : region.rects) {
        if (RectContainsPoint(entry.rect, point)) hit = entry.exclude ? nullptr : &entry.rect;
    }
    return hit;
}

// The part of the region that lies in a window, as rectangles that do not overlap. The region's first
// rectangle always counts as included.
DynArray<RectF> RegionPieces(const RectRegion& region, const RectF& window);

// The edge of the area that such rectangles cover, as closed figures. A point is inside when an odd number of them
// enclose it.
PathData PiecesOutline(std::span<const RectF> pieces);

}  // namespace velto

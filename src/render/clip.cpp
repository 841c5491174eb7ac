// The clip of a context. Setting it costs next to nothing: a target hears of it only when a primitive shows.
#include "render/target.h"

namespace velto {

void DrawClipRect(DrawContext& context, const RectF& rect) {
    Clip& clip = context.clip;
    clip.bounds = RectIntersect(rect, context.bounds);
    ArrayClear(clip.pieces);
    ArrayAppend(clip.pieces, clip.bounds);
}

void DrawClipRegion(DrawContext& context, const RectRegion& region) {
    if (region.empty()) return;
    Clip& clip = context.clip;
    clip.pieces = RegionPieces(region, context.bounds);
    clip.bounds = RectsBounds(clip.pieces);
}

std::span<const RectF> ClipPartsOver(DrawContext& context, const RectF& extent, const RectF& cut) {
    Clip& clip = context.clip;
    ArrayClear(clip.parts);
    if (context.canvases.empty() && !context.svg) return {};
    for (const RectF& piece : clip.pieces) {
        const RectF part = RectIntersect(cut, piece);
        if (RectsOverlap(extent, part)) ArrayAppend(clip.parts, part);
    }
    return clip.parts;
}

}  // namespace velto

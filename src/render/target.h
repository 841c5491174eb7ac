// The one way by which a primitive reaches a context's target, through the clip.
#pragma once

#include "render/canvas.h"
#include "render/limits.h"
#include "render/svg/writer.h"

namespace velto {

// Of the clip cut to `cut`, the rectangles that overlap `extent`. Valid until the next call.
std::span<const RectF> ClipPartsOver(DrawContext& context, const RectF& extent, const RectF& cut);

// `extent` holds all that the shape paints, and nothing is painted outside `cut`.
template <class Shape>
void TargetDraw(DrawContext& context, const Shape& shape, const RectF& extent, const RectF& cut = kWithinReach) {
    const std::span<const RectF> parts = ClipPartsOver(context, extent, cut);
    if (parts.empty()) return;
    if (context.svg) {
        const bool whole = RectContainsRect(parts.front(), extent);
        return SvgWrite({*context.svg, context.svgId, whole ? std::span<const RectF>() : parts}, shape);
    }
    for (const std::shared_ptr<Canvas>& canvas : context.canvases) {
        const RectF reach = CanvasExtent(*canvas);
        for (const RectF& part : parts) {
            const RectF piece = RectIntersect(part, reach);
            if (!RectsOverlap(piece, extent)) continue;
            CanvasSetClip(*canvas, piece);
            CanvasDraw(*canvas, shape);
        }
    }
}

}  // namespace velto

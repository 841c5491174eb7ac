// Lines, rectangles, ellipses, paths and regions, and the clip that limits all drawing.
#pragma once

#include <optional>
#include <span>

#include "render/draw_context.h"
#include "render/paint.h"
#include "render/path.h"
#include "render/region.h"

namespace velto {

enum class Edges { Aliased, Antialiased };

struct ShapeStyle {
    std::optional<Color16> fill{};
    const GradientSpec* gradient = nullptr;  // in place of the fill colour, where it can be drawn
    std::optional<Pen> stroke{};
    float corner = 0;  // rectangles only: twice the radius of the corners
    Edges edges = Edges::Antialiased;
};

void DrawLine(DrawContext& context, PointF from, PointF to, const Pen& pen, Edges edges = Edges::Aliased);
void DrawLines(DrawContext& context, std::span<const RectF> lines, const Pen& pen, Edges edges = Edges::Aliased);

// An empty rectangle is not drawn, not even its outline.
void DrawRect(DrawContext& context, const RectF& rect, const ShapeStyle& style);
// Square and aliased.
void DrawFillRect(DrawContext& context, const RectF& rect, Color16 color);
// The shadow falls only when both offsets are above 0.
void DrawShadowRect(DrawContext& context, const RectF& rect, float corner, Color16 color, PointF shadow);

void DrawEllipse(DrawContext& context, const RectF& bounds, const ShapeStyle& style);
void DrawPath(DrawContext& context, const PathData& path, const ShapeStyle& style);

void DrawFillRegion(DrawContext& context, const RectRegion& region, Color16 color);
void DrawStrokeRegion(DrawContext& context, const RectRegion& region, const Pen& pen);

// Each replaces the clip, which then holds until the next one. A region without rectangles changes nothing.
void DrawClipRect(DrawContext& context, const RectF& rect);
void DrawClipRegion(DrawContext& context, const RectRegion& region);

}  // namespace velto

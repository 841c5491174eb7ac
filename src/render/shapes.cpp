// Checks each shape and its style, and hands it to the target.
#include "render/shapes.h"

#include <cmath>

#include "render/target.h"

namespace velto {
namespace {

constexpr Color16 kShadowColor = ColorWithAlpha(kBlack, 0.25f);

// A style that is safe to draw with, and what it points to.
struct SafeStyle : ShapeStyle {
    // `gradient` and the pen's dashes point to these two members, so they have to live as long as
    // the style is in use.
    DashPattern limitedDashes;
    GradientSpec limitedGradient;

    // The base takes only the corner and the edges at first. The rest stays unset until it has
    // been limited, and TakePen relies on `edges` being there already.
    explicit SafeStyle(const ShapeStyle& given)
        : ShapeStyle{.corner = LimitLength(given.corner), .edges = given.edges} {
        if (given.fill) fill = LimitColor(*given.fill);
        if (given.gradient) TakeGradient(*given.gradient);
        if (given.stroke) TakePen(*given.stroke);
    }
    // A copy would still point into the style that it was copied from.
    SafeStyle(const SafeStyle&) = delete;

    void TakeGradient(const GradientSpec& given) {
        // Without a mode or stops the gradient stays null, and the fill colour, if given, is what
        // remains.
        if (given.mode == GradientMode::None || given.stops.empty()) return;
        limitedGradient = LimitGradient(given);
        gradient = &limitedGradient;
    }

    void TakePen(const Pen& given) {
        // An aliased line is at least 1 wide, so a width of 0 still draws. With antialiased edges
        // a width of 0 leaves the style without a stroke.
        const float width = std::max(LimitLength(given.width), edges == Edges::Aliased ? 1.0f : 0.0f);
        if (given.dashes) limitedDashes = LimitDashes(*given.dashes);
        if (width > 0)
            stroke = {LimitColor(given.color), width, limitedDashes.lengths.empty() ? nullptr : &limitedDashes};
    }
};

float HalfStroke(const ShapeStyle& style) {
    return style.stroke ? style.stroke->width / 2 : 0;
}

// The ends of a line are flat, so a level or upright one is no longer for being wide.
RectF LineExtent(const LineShape& line) {
    // A level line from (10, 5) to (50, 5) with a pen of 4 covers 3 to 7 from top to bottom and
    // stays at 10 to 50 across. A slanted one grows by half the pen on all four sides, which is
    // enough for any angle.
    const float half = line.pen.width / 2;
    const float sideways = line.from.y == line.to.y ? 0 : half;
    const float upward = line.from.x == line.to.x ? 0 : half;
    const auto [left, right] = std::minmax(line.from.x, line.to.x);
    const auto [top, bottom] = std::minmax(line.from.y, line.to.y);
    return {top - upward, left - sideways, right + sideways, bottom + upward};
}

// Only NaN fails here. Infinite coordinates pass and are left to LimitPoint.
bool IsNumber(const RectF& rect) {
    return !std::isnan(rect.top) && !std::isnan(rect.left) && !std::isnan(rect.right) && !std::isnan(rect.bottom);
}

// Serves rectangles and ellipses alike. The stroke is centred on the edge, so the extent given to
// the target is larger than the shape by half the pen: with a pen of 4, a shape from 10 to 50
// extends from 8 to 52.
template <class Shape>
void DrawInRect(DrawContext& context, const RectF& rect, const ShapeStyle& given) {
    const RectF limited = RectIntersect(rect, kWithinReach);
    if (limited.empty()) return;
    const SafeStyle style(given);
    TargetDraw(context, Shape{limited, style}, RectInset(limited, -HalfStroke(style)));
}

// A region belongs to no appointment, even when one is being drawn.
template <class Shape>
void DrawWithoutId(DrawContext& context, const Shape& shape, const RectF& extent) {
    // The id is put back after the draw, so that shapes drawn later carry it again.
    const std::optional<int32_t> id = std::exchange(context.svgId, std::nullopt);
    TargetDraw(context, shape, extent);
    context.svgId = id;
}

}  // namespace

void DrawLine(DrawContext& context, PointF from, PointF to, const Pen& pen, Edges edges) {
    // The rectangle only carries two points, its left and top being the start and its right and
    // bottom the end. It may therefore be inverted, and must not be tested for emptiness.
    const RectF line{from.y, from.x, to.x, to.y};
    DrawLines(context, {&line, 1}, pen, edges);
}

void DrawLines(DrawContext& context, std::span<const RectF> lines, const Pen& pen, Edges edges) {
    // One style serves all the lines. It has to outlive the loop, because the pen copied into each
    // line may point to the dashes kept in it.
    const SafeStyle style({.stroke = pen, .edges = edges});
    if (!style.stroke) return;
    for (const RectF& ends : lines) {
        if (!IsNumber(ends)) continue;
        const LineShape line{LimitPoint({ends.left, ends.top}), LimitPoint({ends.right, ends.bottom}), *style.stroke,
                             edges};
        TargetDraw(context, line, LineExtent(line));
    }
}

void DrawRect(DrawContext& context, const RectF& rect, const ShapeStyle& style) {
    DrawInRect<RectShape>(context, rect, style);
}

void DrawFillRect(DrawContext& context, const RectF& rect, Color16 color) {
    DrawRect(context, rect, {.fill = color, .edges = Edges::Aliased});
}

void DrawShadowRect(DrawContext& context, const RectF& rect, float corner, Color16 color, PointF shadow) {
    // The shadow is drawn first, so that the rectangle covers the part of it that lies beneath.
    if (shadow.x > 0 && shadow.y > 0) {
        DrawRect(context, RectOffset(rect, shadow.x, shadow.y), {.fill = kShadowColor, .corner = corner});
    }
    DrawRect(context, rect, {.fill = color, .corner = corner});
}

void DrawEllipse(DrawContext& context, const RectF& bounds, const ShapeStyle& style) {
    DrawInRect<EllipseShape>(context, bounds, style);
}

void DrawPath(DrawContext& context, const PathData& path, const ShapeStyle& given) {
    if (path.empty()) return;
    // The caller's path is constant, so its points are limited in a copy. Bounds are then taken
    // from that copy, to match what is drawn.
    PathData limited = path;
    for (PathSegment& segment : limited) {
        for (PointF* point : {&segment.end, &segment.control1, &segment.control2}) *point = LimitPoint(*point);
    }
    const SafeStyle style(given);
    // The tip of a mitred corner may reach as far as the miter limit times half the pen, so the
    // extent grows by that much and not just by half the pen.
    TargetDraw(context, PathShape{limited, style}, RectInset(PathBounds(limited), -kMiterLimit * HalfStroke(style)));
}

void DrawFillRegion(DrawContext& context, const RectRegion& region, Color16 color) {
    // Cutting the region to the clip's bounds first keeps pieces that could not be seen out of the
    // work.
    const DynArray<RectF> pieces = RegionPieces(region, context.clip.bounds);
    DrawWithoutId(context, PiecesShape{pieces, LimitColor(color)}, RectsBounds(pieces));
}

void DrawStrokeRegion(DrawContext& context, const RectRegion& region, const Pen& pen) {
    // Aliased edges raise the pen to at least 1 wide, which is why the stroke is read below
    // without a check.
    const SafeStyle style({.stroke = pen, .edges = Edges::Aliased});
    // The edges that come from cutting the region lie a whole line width outside the clip.
    const DynArray<RectF> pieces = RegionPieces(region, RectInset(context.clip.bounds, -style.stroke->width));
    if (pieces.empty()) return;
    // With a clip from 0 to 100 and a pen of 4, the pieces are cut at -4 and 104, and the line
    // along the right cut covers 102 to 106, out of sight. All corners are right angles, so half
    // the pen is margin enough, without DrawPath's miter factor.
    DrawWithoutId(context, PathShape{PiecesOutline(pieces), style}, RectInset(RectsBounds(pieces), -HalfStroke(style)));
}

}  // namespace velto

// The primitives as they reach a target. Every number in them is finite and within reach, so neither
// the canvas nor the SVG writer checks any.
#pragma once

#include "render/image.h"
#include "render/shapes.h"
#include "render/text_engine.h"

namespace velto {

// How far the point of a sharp corner may stand out, in half widths of its line.
constexpr float kMiterLimit = 10;

struct LineShape {
    PointF from;
    PointF to;
    const Pen& pen;
    Edges edges;
};

struct RectShape {
    RectF rect;
    const ShapeStyle& style;
};

struct EllipseShape {
    RectF bounds;
    const ShapeStyle& style;
};

// A point is inside when an odd number of the path's figures enclose it.
struct PathShape {
    const PathData& path;
    const ShapeStyle& style;
};

// Rectangles that do not overlap, filled as one aliased shape.
struct PiecesShape {
    std::span<const RectF> pieces;
    Color16 color;
};

struct ImageShape {
    const ImageRecord& image;
    RectF place;  // the picture is stretched over it
    float opacity;
};

struct TextShape {
    const TextRequest& request;
    const TextLayout& layout;
    PointF origin;  // the top-left corner of the layout
    RectF visible;  // lines outside it may be left out
    Color16 color;
    bool fullQuality;
};

}  // namespace velto

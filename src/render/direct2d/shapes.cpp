// Drawing lines, rectangles, ellipses and paths with Direct2D.
#include "render/direct2d/canvas_state.h"

namespace velto {
namespace {

// Turns lines, rectangles, ellipses, paths and sets of rectangles into Direct2D calls on the
// canvas's target. Closed shapes and paths go through Paint, which sets the edge mode, fills, then
// outlines, while the caller supplies the calls that suit its shape. A path is first built into a
// geometry. Brushes come from the canvas, and a null one means that its part is not drawn. The
// edge mode stays on the target after a call, so the drawing here sets it before use.
void SetEdges(Canvas& canvas, Edges edges) {
    canvas.target->SetAntialiasMode(edges == Edges::Aliased ? D2D1_ANTIALIAS_MODE_ALIASED
                                                            : D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
}

// A gradient wins over a plain fill, which still serves when the gradient brush cannot be made.
// Null means that nothing is to be filled. The filled rectangle is handed on for placing the
// gradient.
ComPtr<ID2D1Brush> FillBrush(Canvas& canvas, const ShapeStyle& style, const RectF& filled) {
    if (style.gradient) {
        if (const auto brush = CanvasMakeGradientBrush(canvas, *style.gradient, filled)) return brush;
    }
    return style.fill ? CanvasGetBrush(canvas, *style.fill) : nullptr;
}

// Calls fill(brush) and outline(brush, width, stroke style), as far as the style asks for them.
template <class Fill, class Outline>
void Paint(Canvas& canvas, const ShapeStyle& style, const RectF& bounds, Fill fill, Outline outline) {
    SetEdges(canvas, style.edges);
    // Filling comes first because Direct2D centres an outline on the edge: drawn later, the fill
    // would cover its inner half.
    if (const auto brush = FillBrush(canvas, style, bounds)) fill(brush.Get());
    if (!style.stroke) return;
    const Pen& pen = *style.stroke;
    if (ID2D1Brush* brush = CanvasGetBrush(canvas, pen.color)) {
        outline(brush, pen.width, CanvasGetStrokeStyle(canvas, pen.dashes));
    }
}

// A quadratic curve has its one control point in control1. A move or a close adds nothing here, as
// AddFigures deals with both.
void AddSegment(ID2D1GeometrySink& sink, const PathSegment& segment) {
    const D2D1_POINT_2F end = ToDirect2d(segment.end), control = ToDirect2d(segment.control1);
    if (segment.kind == SegmentKind::Line) sink.AddLine(end);
    if (segment.kind == SegmentKind::Cubic) sink.AddBezier({control, ToDirect2d(segment.control2), end});
    if (segment.kind == SegmentKind::Quadratic) sink.AddQuadraticBezier({control, end});
}

// A move closes the figure before it.
void AddFigures(ID2D1GeometrySink& sink, const PathData& path, D2D1_FIGURE_BEGIN filling) {
    // Direct2D needs BeginFigure and EndFigure in strict pairs, and this flag keeps them so. Move
    // a, Line b, Line c, Close, Move d, Line e gives a closed figure a-b-c and then an open one
    // d-e.
    bool open = false;
    for (const PathSegment& segment : path) {
        if (open && (segment.kind == SegmentKind::Move || segment.kind == SegmentKind::Close)) {
            sink.EndFigure(D2D1_FIGURE_END_CLOSED);
            open = false;
        }
        // After a Close has ended its figure, it reaches the test below and starts nothing, so a
        // repeated Close is harmless.
        if (open) {
            AddSegment(sink, segment);
        } else if (segment.kind != SegmentKind::Close) {
            sink.BeginFigure(ToDirect2d(segment.end), filling);
            open = true;
        }
    }
    // The last figure gets no closing line in its outline, though Direct2D still fills it as if it
    // were closed.
    if (open) sink.EndFigure(D2D1_FIGURE_END_OPEN);
}

// Null when it cannot be made.
ComPtr<ID2D1PathGeometry> PathToGeometry(ID2D1Factory& factory, const PathData& path, bool filled) {
    ComPtr<ID2D1PathGeometry> geometry;
    ComPtr<ID2D1GeometrySink> sink;
    if (FAILED(factory.CreatePathGeometry(&geometry)) || FAILED(geometry->Open(&sink))) return nullptr;
    // Alternate filling counts crossings: a figure inside another leaves a hole, whichever way the
    // two run.
    sink->SetFillMode(D2D1_FILL_MODE_ALTERNATE);
    AddFigures(*sink.Get(), path, filled ? D2D1_FIGURE_BEGIN_FILLED : D2D1_FIGURE_BEGIN_HOLLOW);
    // The sink's drawing calls return nothing, so an error in them first shows when it is closed.
    return SUCCEEDED(sink->Close()) ? geometry : nullptr;
}

}  // namespace

void CanvasDraw(Canvas& canvas, const LineShape& line) {
    ID2D1Brush* brush = CanvasGetBrush(canvas, line.pen.color);
    if (!brush) return;
    // A line has no fill and bypasses Paint, so it sets the edge mode itself.
    SetEdges(canvas, line.edges);
    canvas.target->DrawLine(ToDirect2d(line.from), ToDirect2d(line.to), brush, line.pen.width,
                            CanvasGetStrokeStyle(canvas, line.pen.dashes));
}

void CanvasDraw(Canvas& canvas, const RectShape& shape) {
    const auto& [rect, style] = shape;
    ID2D1RenderTarget& target = *canvas.target.Get();
    if (style.corner == 0) {
        return Paint(
            canvas, style, rect, [&](ID2D1Brush* brush) { target.FillRectangle(ToDirect2d(rect), brush); },
            [&](auto... pen) { target.DrawRectangle(ToDirect2d(rect), pen...); });
    }
    // The corner is a diameter, limited to each side before halving: 10 on a rectangle of 6 by 40
    // gives radii of 3 and 5.
    const D2D1_ROUNDED_RECT rounded{ToDirect2d(rect), std::min(style.corner, rect.width()) / 2,
                                    std::min(style.corner, rect.height()) / 2};
    // The pack passes on the brush, width and stroke style just as Paint hands them over.
    Paint(
        canvas, style, rect, [&](ID2D1Brush* brush) { target.FillRoundedRectangle(rounded, brush); },
        [&](auto... pen) { target.DrawRoundedRectangle(rounded, pen...); });
}

void CanvasDraw(Canvas& canvas, const EllipseShape& shape) {
    const auto& [bounds, style] = shape;
    // Direct2D takes a centre and radii, hence the halved sides of the bounds.
    const D2D1_ELLIPSE ellipse{ToDirect2d(RectCenter(bounds)), bounds.width() / 2, bounds.height() / 2};
    Paint(
        canvas, style, bounds, [&](ID2D1Brush* brush) { canvas.target->FillEllipse(ellipse, brush); },
        [&](auto... pen) { canvas.target->DrawEllipse(ellipse, pen...); });
}

void CanvasDraw(Canvas& canvas, const PathShape& shape) {
    const auto& [path, style] = shape;
    // The figures are hollow unless a fill or gradient is asked for, the same two members that
    // FillBrush looks at. Hollow figures can be outlined but have no inside to fill.
    const auto geometry = PathToGeometry(*canvas.factory.Get(), path, style.fill || style.gradient);
    if (!geometry) return;
    Paint(
        canvas, style, PathBounds(path), [&](ID2D1Brush* brush) { canvas.target->FillGeometry(geometry.Get(), brush); },
        [&](auto... pen) { canvas.target->DrawGeometry(geometry.Get(), pen...); });
}

// Aliased rectangles meet without a seam, and cost far less than a geometry of as many corners.
void CanvasDraw(Canvas& canvas, const PiecesShape& shape) {
    for (const RectF& piece : shape.pieces) {
        CanvasDraw(canvas, RectShape{piece, {.fill = shape.color, .edges = Edges::Aliased}});
    }
}

}  // namespace velto

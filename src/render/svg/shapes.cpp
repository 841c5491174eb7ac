// Lines, rectangles, ellipses and paths as SVG elements.
#include "render/svg/element.h"

namespace velto {
namespace {

constexpr int32_t kDashDecimals = 3;

// Our dashes count in widths of the line, and those of SVG in pixels.
void SetDashes(SvgElement& element, const DashPattern& dashes, float width) {
    UString lengths;
    for (const float length : dashes.lengths) {
        if (!lengths.empty()) UStringAppendChar(lengths, u' ');
        UStringAppendReal(lengths, length * width, kDashDecimals);
    }
    SvgSetAttr(element, u"stroke-dasharray", lengths);
    if (dashes.offset != 0) SvgSetAttrReal(element, u"stroke-dashoffset", dashes.offset * width);
}

void SetStroke(SvgElement& element, const Pen& pen) {
    SvgSetColorAttr(element, pen.color, u"stroke", u"stroke-opacity");
    SvgSetAttrReal(element, u"stroke-width", pen.width);
    if (pen.dashes) SetDashes(element, *pen.dashes, pen.width);
}

void SetEdges(SvgElement& element, Edges edges) {
    // For other edges nothing is written, which leaves the smoothing to the viewer.
    if (edges == Edges::Aliased) SvgSetAttr(element, u"shape-rendering", u"crispEdges");
}

void SetStyle(SvgElement& element, const ShapeStyle& style) {
    // A gradient wins over a plain fill when both are set.
    if (style.gradient) {
        SvgSetGradientFill(element, *style.gradient);
    } else if (style.fill) {
        SvgSetColorAttr(element, *style.fill, u"fill", u"fill-opacity");
    } else {
        // SVG fills with black when no fill is given, so an empty interior has to be asked for.
        SvgSetAttr(element, u"fill", u"none");
    }
    // A missing stroke needs no attribute, since SVG draws none by default.
    if (style.stroke) SetStroke(element, *style.stroke);
    SetEdges(element, style.edges);
}

}  // namespace

void SvgWrite(const SvgPlacement& placement, const LineShape& line) {
    SvgAddElement(placement, u"line", [&](SvgElement& element) {
        SvgSetAttrReal(element, u"x1", line.from.x);
        SvgSetAttrReal(element, u"y1", line.from.y);
        SvgSetAttrReal(element, u"x2", line.to.x);
        SvgSetAttrReal(element, u"y2", line.to.y);
        // A line has no interior, so it bypasses SetStyle and takes its pen and edges directly.
        SetStroke(element, line.pen);
        SetEdges(element, line.edges);
    });
}

void SvgWrite(const SvgPlacement& placement, const RectShape& shape) {
    SvgAddElement(placement, u"rect", [&](SvgElement& element) {
        SvgSetAttrReal(element, u"x", shape.rect.left);
        SvgSetAttrReal(element, u"y", shape.rect.top);
        SvgSetAttrReal(element, u"width", shape.rect.width());
        SvgSetAttrReal(element, u"height", shape.rect.height());
        // The corner is given as the full width of the rounding, while SVG wants radii: 10 gives
        // an rx and ry of 5. Zero or less leaves the corners square.
        if (shape.style.corner > 0) {
            SvgSetAttrReal(element, u"rx", shape.style.corner / 2);
            SvgSetAttrReal(element, u"ry", shape.style.corner / 2);
        }
        SetStyle(element, shape.style);
    });
}

void SvgWrite(const SvgPlacement& placement, const EllipseShape& shape) {
    SvgAddElement(placement, u"ellipse", [&](SvgElement& element) {
        // SVG wants a centre and two radii: bounds from 10 to 50 across give a cx of 30 and an rx
        // of 20.
        const PointF center = RectCenter(shape.bounds);
        SvgSetAttrReal(element, u"cx", center.x);
        SvgSetAttrReal(element, u"cy", center.y);
        SvgSetAttrReal(element, u"rx", shape.bounds.width() / 2);
        SvgSetAttrReal(element, u"ry", shape.bounds.height() / 2);
        SetStyle(element, shape.style);
    });
}

void SvgWrite(const SvgPlacement& placement, const PathShape& shape) {
    SvgAddElement(placement, u"path", [&](SvgElement& element) {
        SvgSetAttrText(element, u"d", PathToSvgData(shape.path));
        // The default of SVG is the nonzero rule, which would fill an inner outline that runs the
        // same way round as the outer one, instead of leaving a hole.
        SvgSetAttr(element, u"fill-rule", u"evenodd");
        SetStyle(element, shape.style);
    });
}

void SvgWrite(const SvgPlacement& placement, const PiecesShape& shape) {
    // All pieces go into one path, so the id and the clip of the placement are set on a single
    // element.
    SvgWrite(placement, PathShape{PiecesOutline(shape.pieces), {.fill = shape.color, .edges = Edges::Aliased}});
}

}  // namespace velto

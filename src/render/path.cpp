// The bounds of a path, and its form in SVG.
#include "render/path.h"

namespace velto {
namespace {

// Reduces each segment to a letter and the points its kind uses, then walks those points either to
// grow a rectangle or to write SVG path data. Both walks go through PointsOf, so they agree on
// which points count.
constexpr int32_t kSvgDecimals = 3;

// The points that a segment's kind uses, in the order in which they shape it.
struct SegmentPoints {
    char16_t letter;
    int32_t count;
    PointF points[3];

    const PointF* begin() const { return points; }
    const PointF* end() const { return points + count; }
};

// The first segment is read as a move whatever its kind, so a path that begins with a line still
// yields the M that SVG path data must start with.
SegmentPoints PointsOf(const PathSegment& segment, bool first) {
    switch (first ? SegmentKind::Move : segment.kind) {
        case SegmentKind::Move:
            return {u'M', 1, {segment.end}};
        case SegmentKind::Line:
            return {u'L', 1, {segment.end}};
        case SegmentKind::Cubic:
            return {u'C', 3, {segment.control1, segment.control2, segment.end}};
        case SegmentKind::Quadratic:
            return {u'Q', 2, {segment.control1, segment.end}};
        default:
            return {u'Z', 0, {}};
    }
}

}  // namespace

RectF PathBounds(const PathData& path) {
    if (path.empty()) return {};
    // Starts from a point of the path, because an all-zero rectangle would pull (0, 0) into the
    // bounds.
    RectF bounds = RectAtPoint(path[0].end);
    for (const PathSegment& segment : path) {
        for (const PointF point : PointsOf(segment, &segment == path.begin())) {
            bounds = RectEnclosing(bounds, RectAtPoint(point));
        }
    }
    return bounds;
}

UString PathToSvgData(const PathData& path) {
    UString data;
    for (const PathSegment& segment : path) {
        // Empty data marks the first segment: each segment writes at least its letter, so this
        // holds just once.
        const SegmentPoints used = PointsOf(segment, data.empty());
        if (!data.empty()) UStringAppendChar(data, u' ');
        UStringAppendChar(data, used.letter);
        for (const PointF& point : used) {
            if (&point != used.begin()) UStringAppendChar(data, u' ');
            UStringAppendReal(data, point.x, kSvgDecimals);
            UStringAppendChar(data, u' ');
            UStringAppendReal(data, point.y, kSvgDecimals);
        }
    }
    return data;
}

}  // namespace velto

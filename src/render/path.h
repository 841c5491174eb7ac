// Paths of lines and curves.
#pragma once

#include "core/ustring.h"
#include "render/geometry.h"

namespace velto {

enum class SegmentKind { Move = 1, Line = 2, Cubic = 3, Quadratic = 4, Close = 6 };

struct PathSegment {
    SegmentKind kind = SegmentKind::Move;
    PointF end{};
    PointF control1{};
    PointF control2{};
};

// Starts with a move or a line.
using PathData = DynArray<PathSegment>;

// Holds the control points too.
RectF PathBounds(const PathData& path);

UString PathToSvgData(const PathData& path);

}  // namespace velto

// What shapes are filled and outlined with, beyond a plain colour.
#pragma once

#include "core/array.h"
#include "render/color.h"
#include "render/geometry.h"

namespace velto {

struct DashPattern {
    float offset = 0;
    DynArray<float> lengths;  // dash, gap, dash..., in widths of the line; none for a solid line
};

// The line of an outline. An aliased line is at least one pixel wide.
struct Pen {
    Color16 color;
    float width = 1;
    const DashPattern* dashes = nullptr;
};

constexpr float kWholePercent = 100;

enum class GradientMode { None = 0, Absolute = 1, Percent = 2 };

struct GradientStop {
    float offset = 0;  // 0 to 1
    Color16 color;
};

struct GradientSpec {
    PointF start;  // the centre of a radial gradient
    PointF end;    // its focus, where 0 means none
    float radius = 0;
    bool linear = true;
    GradientMode mode = GradientMode::None;  // Percent is relative to the filled rectangle
    Matrix2D transform;
    DynArray<GradientStop> stops;
};

}  // namespace velto

// Making any number, colour, dash pattern or gradient safe to draw with. Hosts can set them to anything, and
// the system's rasteriser may stall or fail on what is huge or not a number.
#pragma once

#include "render/paint.h"

namespace velto {

// Far beyond any surface, yet a float still tells pixels apart there.
constexpr float kReach = 1e6f;
constexpr RectF kWithinReach{-kReach, -kReach, kReach, kReach};

// Not-a-number gives 0.
inline float LimitCoordinate(float value) {
    return std::clamp(ToFloat(value), -kReach, kReach);
}

inline float LimitLength(float value) {
    return std::max(LimitCoordinate(value), 0.0f);
}

inline PointF LimitPoint(PointF point) {
    return {LimitCoordinate(point.x), LimitCoordinate(point.y)};
}

Color16 LimitColor(Color16 color);
// Solid in place of a pattern that is too fine to see.
DashPattern LimitDashes(const DashPattern& dashes);
// Also puts the stops in order.
GradientSpec LimitGradient(GradientSpec gradient);

}  // namespace velto

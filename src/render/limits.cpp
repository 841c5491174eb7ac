// The limits of colours, dash patterns and gradients.
#include "render/limits.h"

#include <numeric>

namespace velto {
namespace {

// Builds bounded copies of colours, dash patterns and gradients out of the header's limits for
// single numbers, so that gradient stops get the same colour treatment as plain colours.
constexpr int32_t kMostDashLengths = 64;
// A finer pattern looks solid, and would cut a line into millions of dashes.
constexpr float kShortestMeanDash = 0.1f;

float LimitFraction(float value) {
    return std::min(LimitLength(value), 1.0f);
}

}  // namespace

Color16 LimitColor(Color16 color) {
    return ColorWithAlpha(color, LimitFraction(color.alpha));
}

DashPattern LimitDashes(const DashPattern& dashes) {
    DashPattern limited{LimitCoordinate(dashes.offset)};
    for (const float length : std::span(dashes.lengths).first(std::min(dashes.lengths.count, kMostDashLengths))) {
        ArrayAppend(limited.lengths, LimitLength(length));
    }
    const float period = std::accumulate(limited.lengths.begin(), limited.lengths.end(), 0.0f);
    // The mean length must exceed the minimum: 0.05 and 0.1 sum to 0.15, which is not above 0.1 *
    // 2, so the line turns solid. No lengths at all also give solid, as 0 > 0 fails.
    return period > kShortestMeanDash * static_cast<float>(limited.lengths.count) ? limited : DashPattern{};
}

GradientSpec LimitGradient(GradientSpec gradient) {
    gradient.start = LimitPoint(gradient.start);
    gradient.end = LimitPoint(gradient.end);
    gradient.radius = LimitLength(gradient.radius);
    Matrix2D& matrix = gradient.transform;
    for (float* entry : {&matrix.m11, &matrix.m12, &matrix.m21, &matrix.m22, &matrix.dx, &matrix.dy}) {
        *entry = LimitCoordinate(*entry);
    }
    for (GradientStop& stop : gradient.stops) stop = {LimitFraction(stop.offset), LimitColor(stop.color)};
    // Sorting comes after the offsets are limited, since a not-a-number has no place in an order.
    // Being stable, it keeps stops with equal offsets in their given sequence.
    std::ranges::stable_sort(gradient.stops, {}, &GradientStop::offset);
    return gradient;
}

}  // namespace velto

// The measures that horizontal bars have in all row views.
#pragma once

#include "render/geometry.h"

namespace velto {

// Between a bar and the edges of its line.
constexpr float kBarMargin = 2;
// Between a bar's corner and its icons.
constexpr float kBarIconInset = 2;

// A bar in the line that starts at `top`. Ends that lie far outside any window are cut off.
inline RectF BarRect(int32_t startX, int32_t endX, float top, int32_t lineHeight) {
    constexpr int32_t kLeftmost = -100;
    constexpr int32_t kRightmost = 30000;
    return {top + kBarMargin, ToFloat(std::max(startX, kLeftmost)), ToFloat(std::min(endX, kRightmost)),
            top + ToFloat(lineHeight) - kBarMargin};
}

}  // namespace velto

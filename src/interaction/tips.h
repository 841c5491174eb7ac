// Tips, which the host shows for us.
#pragma once

#include "render/geometry.h"
#include "render/styled_text.h"

namespace velto {

// For as long as the pointer stays in the rectangle, even where the host has its own tips switched off.
void InputShowTip(const StyledText& tip, const RectF& rect);

}  // namespace velto

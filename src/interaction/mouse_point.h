// Where the pointer is, in the coordinates that areas use.
#pragma once

#include "platform/pointer.h"
#include "render/geometry.h"

namespace velto {

// In the client coordinates of the window; of the foreground window for none.
PointF InputPointFromScreen(WindowHandle window, PixelPoint screen);
PointF InputGetMousePoint(WindowHandle window);

}  // namespace velto

// Reading the pointer.
#include "interaction/mouse_point.h"

namespace velto {

// The host's coordinates have 16 bits.
PointF InputPointFromScreen(WindowHandle window, PixelPoint screen) {
    const PixelPoint client = WindowPointFromScreen(window ? window : WindowInForeground(), screen);
    const auto narrow = [](int32_t value) { return static_cast<float>(static_cast<int16_t>(value)); };
    return {narrow(client.x), narrow(client.y)};
}

PointF InputGetMousePoint(WindowHandle window) {
    return InputPointFromScreen(window, PointerScreenPosition());
}

}  // namespace velto

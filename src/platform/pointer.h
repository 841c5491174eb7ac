// The mouse pointer and the modifier keys, as they are right now.
#pragma once

#include <cstdint>

namespace velto {

// A window of the system; null is no window.
using WindowHandle = void*;

struct PixelPoint {
    int32_t x = 0;
    int32_t y = 0;
};

WindowHandle WindowInForeground();

// A screen position in the client coordinates of the window.
PixelPoint WindowPointFromScreen(WindowHandle window, PixelPoint screen);

PixelPoint PointerScreenPosition();
bool PointerButtonIsDown();
int32_t PointerDoubleClickMilliseconds();

bool KeyControlIsDown();
bool KeyShiftIsDown();

}  // namespace velto

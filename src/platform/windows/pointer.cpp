// The mouse pointer and the modifier keys, on Windows.
#include "platform/pointer.h"

#include <windows.h>

namespace velto {

WindowHandle WindowInForeground() {
    return GetForegroundWindow();
}

PixelPoint WindowPointFromScreen(WindowHandle window, PixelPoint screen) {
    POINT point{screen.x, screen.y};
    ScreenToClient(static_cast<HWND>(window), &point);
    return {point.x, point.y};
}

PixelPoint PointerScreenPosition() {
    POINT point{};
    GetCursorPos(&point);
    return {point.x, point.y};
}

bool PointerButtonIsDown() {
    return GetKeyState(VK_LBUTTON) < 0;
}

int32_t PointerDoubleClickMilliseconds() {
    return static_cast<int32_t>(GetDoubleClickTime());
}

bool KeyControlIsDown() {
    return GetAsyncKeyState(VK_CONTROL) < 0;
}

bool KeyShiftIsDown() {
    return GetAsyncKeyState(VK_SHIFT) < 0;
}

}  // namespace velto

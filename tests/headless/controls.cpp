// The cursors and scroll bars of the headless build.
#include "tests/headless/machine.h"

namespace velto {

using headless::machine;

// No file gives a cursor here, and showing a file cursor below leaves the recorded system cursor
// as it was.
FileCursor CursorLoadFile(std::u16string_view) {
    return nullptr;
}

void CursorShow(WindowHandle, SystemCursor cursor) {
    machine.cursor = cursor;
}

void CursorShow(WindowHandle, const FileCursor&) {}

WindowHandle ScrollWindowCreate(WindowHandle, void*, const PixelRect& rect, bool horizontal, int32_t areaId) {
    // Handles are mere numbers used as keys. They start at 1, so none is null, and the counter
    // outlives a reset of the machine, so none is used twice.
    static uintptr_t serial = 0;
    const auto bar = reinterpret_cast<WindowHandle>(++serial);
    machine.scrollBars[bar] = {areaId, horizontal, rect};
    return bar;
}

void ScrollWindowMove(WindowHandle bar, const PixelRect& rect) {
    // A bar that was never created or is already destroyed makes at() throw.
    machine.scrollBars.at(bar).rect = rect;
}

void ScrollWindowSetRange(WindowHandle bar, const ScrollRange& range, bool) {
    machine.scrollBars.at(bar).range = range;
}

void ScrollWindowDestroy(WindowHandle bar) {
    machine.scrollBars.erase(bar);
}

// One listener serves all windows; releasing a single window keeps it, and only
// ScrollUnsubclassAll drops it.
void ScrollSubclass(WindowHandle, ScrollListener listener) {
    machine.scrollListener = listener;
}

void ScrollUnsubclass(WindowHandle) {}

void ScrollUnsubclassAll() {
    machine.scrollListener = nullptr;
}

void WindowInvalidate(WindowHandle, const PixelRect&) {
    ++machine.invalidations;
}

}  // namespace velto

void headless::ClickScrollBar(velto::WindowHandle bar, velto::ScrollRequest request, int32_t thumb) {
    // The listener runs before this returns, and must have been set beforehand.
    machine.scrollListener({machine.scrollBars.at(bar).area, bar, request, thumb});
}

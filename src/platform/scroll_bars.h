// Scroll bars as child windows of a host's window, and hearing what the user does to them.
#pragma once

#include "platform/pointer.h"

namespace velto {

struct PixelRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The minimum is 0.
struct ScrollRange {
    int32_t maximum = 0;
    int32_t page = 0;
    int32_t position = 0;

    bool operator==(const ScrollRange&) const = default;
};

enum class ScrollRequest { LineBack, LineForward, PageBack, PageForward, ThumbTrack, ThumbRelease, Other };

// A bar knows its area only by id, so one that outlives it does no harm.
struct ScrollNotice {
    int32_t areaId = 0;
    WindowHandle bar = nullptr;
    ScrollRequest request = ScrollRequest::Other;
    int32_t thumb = 0;  // 0 to 65535
};

using ScrollListener = void (*)(const ScrollNotice& notice);

// Null when the window cannot be made.
WindowHandle ScrollWindowCreate(WindowHandle parent, void* instance, const PixelRect& rect, bool horizontal,
                                int32_t areaId);
void ScrollWindowMove(WindowHandle bar, const PixelRect& rect);
void ScrollWindowSetRange(WindowHandle bar, const ScrollRange& range, bool repaint);
void ScrollWindowDestroy(WindowHandle bar);

// Bars report to their parent, so our window procedure goes in front of the host's. Each area calls both
// once: the first installs it and the last removes it.
void ScrollSubclass(WindowHandle window, ScrollListener listener);
void ScrollUnsubclass(WindowHandle window);
// Before the module is unloaded, whatever areas are left.
void ScrollUnsubclassAll();

// Has the window paint the rectangle again, without erasing it.
void WindowInvalidate(WindowHandle window, const PixelRect& rect);

}  // namespace velto

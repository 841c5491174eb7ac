// The demo's form: a window with a date picker and a calendar, to which it passes what a host would.
#pragma once

#include <windows.h>

#include "demo/calendar.h"
#include "host/windows/surface.h"

namespace demo {

class Form {
public:
    Form(host::Host& host, Date monday);
    ~Form();

    void ShowView(ViewKind view);
    // Until the window is closed.
    void Run();
    // Draws what has changed, and saves the window as it then looks.
    bool SaveScreenshot(const std::filesystem::path& file);

    Calendar calendar;
    int32_t picker = 0;
    bool printsEvents = false;  // for someone who tries the window: what the callback method hears

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM word, LPARAM value);
    bool Handle(UINT message, WPARAM word, LPARAM value);

    host::Rect PickerRect() const;
    host::Rect CalendarRect() const;
    int32_t AreaAt(LPARAM point) const;

    void Invalidate(int32_t area);
    void InvalidateChanged();
    void Paint();
    void Press(int32_t area);
    void Hover(int32_t area);
    void PressKey(WPARAM key);
    void MoveTo(Date date);
    host::Value Hear(const host::MethodCall& call);

    host::Host& host_;
    HWND window_ = nullptr;
    HWND tip_ = nullptr;
    host::Rect tipRect_;
    host::Surface pickerSurface_;
    host::Surface calendarSurface_;
    bool tracking_ = false;  // an area is following a drag
};

}  // namespace demo

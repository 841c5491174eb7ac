// The demo's window.
#include "demo/form.h"

#include <windowsx.h>

#include <cstdio>

namespace demo {
namespace {

using host::EventCode;
using velto::AreaEvent;

// The picker keeps this strip at the left whatever the window's size, and the calendar gets the
// rest. CalendarRect and AreaAt both split the window here.
constexpr int16_t kPickerWidth = 200;
// The size inside the frame; the constructor adds borders and title bar to it. The calendar starts
// out 1100 wide and 660 high.
constexpr RECT kInitialSize{0, 0, 1300, 660};
constexpr UINT kUpdateMilliseconds = 50;
constexpr int32_t kHostDeleteKey = 150;

RECT ToRect(host::Rect rect) {
    // A host rectangle is written as top, left, bottom, right, as PickerRect and CalendarRect
    // show, while a Windows RECT starts with left. Copying by name keeps the two orders apart.
    return {rect.left, rect.top, rect.right, rect.bottom};
}

host::Surface ScreenSizedSurface() {
    // Each area draws into a surface as large as the main screen, so WM_SIZE only has to resize
    // the areas and the surfaces can stay.
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

void PumpMessages() {
    // Empties the queue and returns without waiting. The host runs it as onTurn, so it can be
    // entered while Press is still at work; Handle then uses tracking_ to hold back other input.
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

}  // namespace

Form::Form(host::Host& host, Date monday)
    : calendar{host, 0, monday},
      host_(host),
      pickerSurface_(ScreenSizedSurface()),
      calendarSurface_(ScreenSizedSurface()) {
    const WNDCLASSW formClass{
        .lpfnWndProc = WindowProcedure, .hCursor = LoadCursorW(nullptr, IDC_ARROW), .lpszClassName = L"Form"};
    RegisterClassW(&formClass);
    RECT frame = kInitialSize;
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    // The window has to exist before any area is made, since both rectangles are measured from its
    // client size.
    window_ =
        CreateWindowW(formClass.lpszClassName, L"Velto: keys 1 to 9 choose the view, the arrow keys move the date",
                      WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 20, 20, frame.right - frame.left,
                      frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
    // Starts hidden and never takes the focus, so keys keep going to the form. Hover fills, places
    // and shows it.
    tip_ = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP | WS_BORDER | SS_CENTER, 0, 0,
                           0, 0, window_, nullptr, nullptr, nullptr);
    SetWindowFont(tip_, GetStockObject(DEFAULT_GUI_FONT), FALSE);

    host.onTurn = PumpMessages;
    // UpdateWindow has the area painted at once instead of when the queue is next empty. This
    // works in the middle of a drag too, as Handle lets WM_PAINT through.
    host.onRedraw = [this](int32_t area) {
        Invalidate(area);
        UpdateWindow(window_);
    };
    // ShowView gives each new calendar this same name, so the two strings must stay equal.
    host.DefineMethod(u"OnCalendarEvent", [this](const host::MethodCall& call) { return Hear(call); });

    picker = host.CreateArea({Cmd::DatePicker, PickerRect(), window_, pickerSurface_.context()});
    host.Call(Cmd::MonthCalSetShownDate, picker, monday);
    ShowView(ViewKind::Days);
    // Comes after both areas are made. Until then WindowProcedure finds a null pointer and leaves
    // all messages to Windows, so no paint or resize reaches a form that is half set up.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetTimer(window_, 1, kUpdateMilliseconds, nullptr);
}

Form::~Form() {
    // The areas go first, while the window and the surfaces they were created with still exist.
    // The tip needs no call of its own, because Windows destroys it together with its owner.
    host_.Send(calendar.area, EventCode::Destroy);
    host_.Send(picker, EventCode::Destroy);
    DestroyWindow(window_);
}

// Each view starts from a new area, so that its sample shows all that it takes to set one up.
void Form::ShowView(ViewKind view) {
    host_.Send(calendar.area, EventCode::Destroy);
    calendar.area = host_.CreateArea({Cmd::Calendar, CalendarRect(), window_, calendarSurface_.context()});
    // The new area is empty, so keys start at 1 again. The project sample depends on it.
    calendar.lastKey = 0;
    ShowSample(calendar, view);
    // Read back from the calendar, because the sample may have left the Monday: the Day view shows
    // Wednesday, the Gantt view starts a week earlier.
    host_.Call(Cmd::MonthCalSetSelectedDate, picker, calendar.Call(Cmd::GetDisplayedDate).date());

    // Set only after the sample is in place, so that Hear is not called for the filling itself.
    calendar.Call(Cmd::SetCallbackMethod, u"OnCalendarEvent");
    for (int32_t event = 1; event <= velto::kAreaEventCount; ++event) {
        calendar.Call(Cmd::EnableEvent, event, event != velto::ToNumber(AreaEvent::Dragging));
    }
}

host::Value Form::Hear(const host::MethodCall& call) {
    if (printsEvents) {
        // Times are seconds since midnight: 41,400 gives 41,400 / 3600 = 11 and 41,400 / 60 % 60 =
        // 30, printed as 11:30.
        std::printf(
            "Area event %d (docs/numbers.md lists them): value %d, %d.%d. %02d:%02d to %d.%d. %02d:%02d, "
            "extras %d and %d\n",
            call.event, call.value, call.startDate.day, call.startDate.month, call.startTime / 3600,
            call.startTime / 60 % 60, call.endDate.day, call.endDate.month, call.endTime / 3600, call.endTime / 60 % 60,
            call.first, call.second);
        std::fflush(stdout);
    }
    if (AreaEvent{call.event} == AreaEvent::CreateStarted) {
        calendar.Call(Cmd::SetAppointmentProperty, call.value, ApptProperty::Title, 0, u"New appointment");
        calendar.Paint(call.value, kBlue, BoxStyle::Filled);
    }
    // What the user has drawn is kept only when it is given a key or an id. Any other answer than 0 refuses.
    const bool wantsId = AreaEvent{call.event} == AreaEvent::Created || AreaEvent{call.event} == AreaEvent::LinkCreated;
    // Appointments and links share one counter. The project sample has 20 tasks and 14 links, so
    // the first thing drawn there gets 21, which neither of them uses yet.
    return wantsId ? ++calendar.lastKey : 0;
}

void Form::Run() {
    // Closing only hides the window, and no quit message is posted. The visibility test therefore
    // has to come before GetMessageW, which would otherwise go on waiting.
    for (MSG message; IsWindowVisible(window_) && GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
}

bool Form::SaveScreenshot(const std::filesystem::path& file) {
    // Marks what has changed and lets the paint messages run, so that the copy below shows the
    // current state.
    InvalidateChanged();
    PumpMessages();
    const host::Rect whole = CalendarRect();
    // Starts at 0, 0 and reaches to the calendar's right and bottom edge, so the picker is in the
    // picture as well.
    const host::Surface shot(whole.right, whole.bottom);
    const HDC window = GetDCEx(window_, nullptr, DCX_CACHE);  // with the scroll bars
    BitBlt(shot.context(), 0, 0, whole.right, whole.bottom, window, 0, 0, SRCCOPY);
    ReleaseDC(window_, window);
    return shot.SavePng(file);
}

host::Rect Form::PickerRect() const {
    return {0, 0, CalendarRect().bottom, kPickerWidth};
}

host::Rect Form::CalendarRect() const {
    RECT client;
    GetClientRect(window_, &client);
    return {0, kPickerWidth, static_cast<int16_t>(client.bottom), static_cast<int16_t>(client.right)};
}

int32_t Form::AreaAt(LPARAM point) const {
    return GET_X_LPARAM(point) < kPickerWidth ? picker : calendar.area;
}

void Form::Invalidate(int32_t area) {
    const RECT rect = ToRect(host_.areas[area].rect);
    InvalidateRect(window_, &rect, FALSE);
}

void Form::InvalidateChanged() {
    for (const int32_t area : {picker, calendar.area}) {
        if (host_.WantsRedraw(area)) Invalidate(area);
    }
}

void Form::Paint() {
    // Has to come before BeginPaint, so that the areas marked here belong to the region painted
    // now.
    InvalidateChanged();  // a draw clears the area's mark, however little of it is then shown
    PAINTSTRUCT paint;
    BeginPaint(window_, &paint);
    for (const auto& [area, surface] : {std::pair{picker, &pickerSurface_}, {calendar.area, &calendarSurface_}}) {
        const RECT rect = ToRect(host_.areas[area].rect);
        if (!RectVisible(paint.hdc, &rect)) continue;
        host_.Send(area, EventCode::Draw);
        surface->CopyTo(paint.hdc, host_.areas[area].rect);
    }
    EndPaint(window_, &paint);
}

// The area follows the whole drag inside the mouse-down event.
void Form::Press(int32_t area) {
    // Press learns of a click on a day by comparing the picker's selection before and after. When
    // it is unchanged, the calendar stays where it is.
    const Date selected = host_.Call(Cmd::MonthCalGetSelectedDate, picker).date();
    ShowWindow(tip_, SW_HIDE);
    SetFocus(window_);
    SetCapture(window_);
    tracking_ = true;
    host_.Send(area, EventCode::MouseDown);
    // The drag is over once MouseDown returns, so the release can follow directly.
    host_.Send(area, EventCode::MouseUp);
    tracking_ = false;
    ReleaseCapture();
    const Date clicked = host_.Call(Cmd::MonthCalGetSelectedDate, picker).date();
    if (clicked != selected) MoveTo(clicked);
}

void Form::Hover(int32_t area) {
    host_.Send(area, EventCode::Cursor);
    POINT pointer;
    GetCursorPos(&pointer);
    // Takes the tips out of the host, so that each is shown once. There is one tip window, so the
    // last of several wins.
    for (const host::Tip& tip : std::exchange(host_.tips, {})) {
        tipRect_ = tip.rect;
        SetWindowTextW(tip_, std::wstring(tip.text.begin(), tip.text.end()).c_str());
        SetWindowPos(tip_, HWND_TOPMOST, pointer.x + 12, pointer.y + 20, 190, 34, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    const RECT shownFor = ToRect(tipRect_);
    // Only now turned into window coordinates: SetWindowPos needed the screen position, while the
    // tip's rectangle is measured within the window.
    ScreenToClient(window_, &pointer);
    if (!PtInRect(&shownFor, pointer)) ShowWindow(tip_, SW_HIDE);
}

void Form::MoveTo(Date date) {
    calendar.Call(Cmd::SetDisplayedDate, date);
    host_.Call(Cmd::MonthCalSetSelectedDate, picker, date);
}

void Form::PressKey(WPARAM key) {
    // The digit is the number of the view: '3' - '0' is 3, the month. A new view ends the handling
    // of the key.
    if (key >= '1' && key <= '9') return ShowView(static_cast<ViewKind>(key - '0'));
    if (key == VK_DELETE) host_.Send(calendar.area, {.code = EventCode::Key, .key = kHostDeleteKey});
    if (key == 'A' && GetKeyState(VK_CONTROL) < 0) host_.Send(calendar.area, EventCode::EditSelectAll);
    // Left and right move by a day, up and down by a week, counted from the date the calendar
    // shows.
    for (const auto& [arrow, days] :
         {std::pair<WPARAM, int32_t>{VK_LEFT, -1}, {VK_RIGHT, 1}, {VK_UP, -7}, {VK_DOWN, 7}}) {
        if (key == arrow) MoveTo(AddDays(host_, calendar.Call(Cmd::GetDisplayedDate).date(), days));
    }
}

bool Form::Handle(UINT message, WPARAM word, LPARAM value) {
    // While Press is following a drag, messages sent on by PumpMessages must not start a second
    // press, a resize or a change of view. Painting and closing still work.
    if (tracking_ && message != WM_PAINT && message != WM_CLOSE) return false;
    switch (message) {
        case WM_PAINT:
            Paint();
            return true;
        case WM_TIMER:
            InvalidateChanged();
            return true;
        case WM_SIZE:
            host_.Resize(picker, PickerRect());
            host_.Resize(calendar.area, CalendarRect());
            return true;
        case WM_LBUTTONDOWN:
            Hover(AreaAt(value));
            Press(AreaAt(value));
            return true;
        case WM_MOUSEMOVE:
            Hover(AreaAt(value));
            return true;
        case WM_MOUSEWHEEL:
            // The wheel goes to the calendar even when the pointer is over the picker. A turn of
            // 240 is two steps of 120, and Shift makes it horizontal.
            host_.Send(calendar.area, {.code = EventCode::Wheel,
                                       .wheelSteps = static_cast<int16_t>(GET_WHEEL_DELTA_WPARAM(word) / WHEEL_DELTA),
                                       .horizontal = (GET_KEYSTATE_WPARAM(word) & MK_SHIFT) != 0});
            return true;
        case WM_KEYDOWN:
            PressKey(word);
            return true;
        case WM_CLOSE:
            // Answering true keeps Windows from destroying the window, which the areas need until
            // the destructor has dealt with them. Hiding it is what ends Run.
            ShowWindow(window_, SW_HIDE);
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK Form::WindowProcedure(HWND window, UINT message, WPARAM word, LPARAM value) {
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form && form->Handle(message, word, value) ? 0 : DefWindowProcW(window, message, word, value);
}

}  // namespace demo

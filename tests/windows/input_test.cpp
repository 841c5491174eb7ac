// Input with the real pointer, real scroll-bar windows and a real chain of window procedures.
#include <windows.h>

#include "core/cursor_set.h"
#include "model/appointment_properties.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

constexpr UINT kPing = WM_APP;
// DefWindowProcW answers 0 to a message it does not know, so 42 proves that the ping came down to
// HostProcedure.
constexpr LRESULT kHostAnswer = 42;

LRESULT CALLBACK HostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == kPing ? kHostAnswer : DefWindowProcW(window, message, wParam, lParam);
}

WNDPROC gBelowStranger = nullptr;

LRESULT CALLBACK StrangerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcW(gBelowStranger, window, message, wParam, lParam);
}

void PumpMessages() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
}

// The input carries no position, so the button acts wherever the pointer is: move it first.
// Pumping matters because GetKeyState follows a button only once its message has been taken from
// the queue.
void SendButton(DWORD flags) {
    INPUT input{.type = INPUT_MOUSE, .mi = {.dwFlags = flags}};
    SendInput(1, &input, sizeof input);
    PumpMessages();
}

// Away from the screen's origin, and there before the area.
struct Form {
    static constexpr POINT kOrigin{120, 70};

    Form() {
        // Each test registers the class again. From the second time on that fails, and the class
        // of the first time stays in use.
        const WNDCLASSW kind{.lpfnWndProc = HostProcedure, .lpszClassName = L"Form"};
        RegisterClassW(&kind);
        // A popup without a border has its client area at kOrigin, so Drag gets screen points by
        // adding kOrigin alone.
        window = CreateWindowW(L"Form", L"", WS_POPUP | WS_VISIBLE, kOrigin.x, kOrigin.y, 1000, 600, 0, 0, 0, 0);
        SetForegroundWindow(window);
        PumpMessages();
    }
    ~Form() { DestroyWindow(window); }

    HWND window;
};

// Form comes first among the bases, so the window is made before the area and destroyed after it.
class RealInput : protected Form, public CalendarTest {
protected:
    RealInput() : CalendarTest({.rect = {0, 0, 600, 800}, .window = window}) { ShowOneBar(area); }

    // Leaves one scroll bar for the area, which the tests count on when they compare Bars().size()
    // or take the first bar.
    void ShowOneBar(int32_t id) {
        host.Call(Cmd::SetOption, id, AreaOption::ShowAllDayBand, 0);
        host.Send(id, EventCode::Draw);
    }

    std::vector<HWND> Bars() const {
        std::vector<HWND> bars;
        for (HWND bar = nullptr; (bar = FindWindowExW(window, bar, L"SCROLLBAR", nullptr));) bars.push_back(bar);
        return bars;
    }

    WNDPROC Procedure() const { return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)); }
    // Returns the procedure that was there before. The caller has to keep it, to forward messages
    // to it or to put it back.
    WNDPROC Install(WNDPROC procedure) {
        return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, LONG_PTR(procedure)));
    }

    // The mouse-down event runs turns of its own until the button is up, so the rest of the drag
    // happens in onTurn: turns 1 and 2 put the pointer at the target, turn 3 lets go.
    void Drag(POINT from, POINT to) {
        const auto moveTo = [](POINT point) { SetCursorPos(kOrigin.x + point.x, kOrigin.y + point.y); };
        moveTo(from);
        host.Send(area, EventCode::Cursor);
        SendButton(MOUSEEVENTF_LEFTDOWN);
        host.onTurn = [&, turns = 0]() mutable { ++turns < 3 ? moveTo(to) : SendButton(MOUSEEVENTF_LEFTUP); };
        host.Send(area, EventCode::MouseDown);
        // The callback refers to locals of this call, so it must not stay behind.
        host.onTurn = nullptr;
    }
};

// An hour is about 49 pixels high, from 8:00 at the top.
TEST_F(RealInput, ThePointerDrawsAnAppointmentAndMovesIt) {
    Call(Cmd::SetTimeStep, Time(1));
    // The answer to Created becomes the new appointment's key, which is why Moved reports 5 below.
    react = [](const host::MethodCall& call) { return call.event == ToNumber(AreaEvent::Created) ? 5 : 0; };
    // 97 pixels make two hours, 9:00 to 11:00. The second drag starts inside that box and goes 49
    // pixels down, one hour, and over to the 12th: 10:00 to 12:00.
    Drag({200, 65}, {200, 162});
    Drag({200, 120}, {310, 169});
    const auto moved = std::ranges::find(heard, ToNumber(AreaEvent::Moved), &host::MethodCall::event);
    ASSERT_NE(moved, heard.end());
    EXPECT_EQ((Longs{moved->value, moved->startDate.day, moved->startTime, moved->endTime}),
              (Longs{5, 12, Time(10), Time(12)}));

    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    EXPECT_EQ(GetCursor(), hand);
    CursorSet cursors{window};
    // Selecting either of these ids has to leave the hand as the cursor of the window class.
    for (const CursorId missing : {CursorId::FirstFile, CursorId{12}}) CursorSelect(cursors, missing);
    EXPECT_EQ(GetClassLongPtrW(window, GCLP_HCURSOR), ULONG_PTR(hand));
}

// A reminder is a line a pixel high: wherever the pointer takes it, it moves and keeps no length.
TEST_F(RealInput, AReminderWithoutLengthMoves) {
    Call(Cmd::SetTimeStep, Time(1));
    Add(6, {March(12), Time(10)}, {March(12), Time(10)});
    host.Send(area, EventCode::Draw);
    POINT from{310, 0};  // in the column of the 12th
    // Goes down the column until a point hits key 6. The loop still adds one after the hit, so the
    // line is at y - 1, and the drag from there covers 98 pixels, two hours.
    for (int32_t key = 0; key != 6 && from.y < 600; ++from.y) {
        Date date;
        int32_t time = 0, inBand = 0, user = 0;
        Call(Cmd::GetInfoAtPoint, from.x, from.y, &date, &time, &inBand, &user, &key);
    }
    Drag({from.x, from.y - 1}, {from.x, from.y + 97});
    const auto moved = std::ranges::find(heard, ToNumber(AreaEvent::Moved), &host::MethodCall::event);
    ASSERT_NE(moved, heard.end());
    EXPECT_EQ((Longs{moved->value, moved->startDate.day, moved->startTime, moved->endTime}),
              (Longs{6, 12, Time(12), Time(12)}));
}

// The top edge of a box of ten minutes, shorter than a step, dragged down by about twelve minutes: its start does not
// go back to a step before it, nor its end move.
TEST_F(RealInput, TheTopOfAShortBoxDraggedDownMovesNoEarlier) {
    Call(Cmd::SetTimeStep, 15 * 60);
    Add(6, {March(12), Time(10, 5)}, {March(12), Time(10, 15)});
    host.Send(area, EventCode::Draw);
    POINT top{310, 0};  // in the column of the 12th
    for (int32_t key = 0; key != 6 && top.y < 600; ++top.y) {
        Date date;
        int32_t time = 0, inBand = 0, user = 0;
        Call(Cmd::GetInfoAtPoint, top.x, top.y, &date, &time, &inBand, &user, &key);
    }
    // Back to the row that was hit, the first of the box from above and so its top edge.
    --top.y;
    Drag(top, {top.x, top.y + 10});
    double number = 0;
    Text text;
    Date date;
    // One call has a place for a number, a text and a date. Times are read from the number; for
    // StartDate the result is ignored and `date` is used.
    const auto read = [&](ApptProperty property) {
        Call(Cmd::GetAppointmentProperty, 6, property, &number, &text, &date);
        return Truncate(number);
    };
    EXPECT_GE(read(ApptProperty::StartTime), Time(10, 5));
    EXPECT_EQ(read(ApptProperty::EndTime), Time(10, 15));
    read(ApptProperty::StartDate);
    EXPECT_EQ(date, March(12));
}

TEST_F(RealInput, TheBarsOfTheSecondAreaOutliveTheFirst) {
    const int32_t second = host.CreateArea({.rect = {0, 800, 600, 1000}, .window = window});
    ShowOneBar(second);
    EXPECT_EQ(Bars().size(), 2u);
    host.Send(area, EventCode::Destroy);
    ASSERT_EQ(Bars().size(), 1u);

    const HWND bar = Bars()[0];
    // With nothing left to repaint, an update region found below can only come from the key press.
    ValidateRect(window, nullptr);
    // A scroll bar control turns the key into a scroll message to its parent, so this also tests
    // the window's procedure. One line is half an hour, 8:00 to 8:30.
    SendMessageW(bar, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(host.Call(Cmd::GetFirstVisibleTime, second), Time(8, 30));
    EXPECT_TRUE(GetUpdateRect(window, nullptr, FALSE));
    host.Send(second, EventCode::Draw);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 8 * 60 + 30) << "a minute for each position, from 0:00";

    host.Send(second, EventCode::Destroy);
    EXPECT_EQ(Procedure(), HostProcedure);
}

TEST_F(RealInput, AProcedureInstalledOverOursStillReachesTheHost) {
    // From here on the stranger forwards to our procedure, which therefore has to keep working
    // after the area is gone. Putting HostProcedure back at that point would cut the stranger out.
    gBelowStranger = Install(StrangerProcedure);
    host.Send(area, EventCode::Destroy);
    EXPECT_EQ(Procedure(), StrangerProcedure);
    EXPECT_EQ(SendMessageW(window, kPing, 0, 0), kHostAnswer);

    area = host.CreateArea({.rect = {0, 0, 600, 800}, .window = window});
    ShowOneBar(area);
    SendMessageW(Bars().at(0), WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(Call(Cmd::GetFirstVisibleTime), Time(7, 30));

    // Takes the stranger out, so that ours is on top again and Shutdown can give the window its
    // own procedure back.
    Install(gBelowStranger);
    host.Shutdown();
    EXPECT_EQ(Procedure(), HostProcedure);
    EXPECT_TRUE(Bars().empty());
}

}  // namespace
}  // namespace velto::test

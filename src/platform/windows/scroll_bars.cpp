// Scroll-bar windows, and the window procedure that hears them.
#include "platform/scroll_bars.h"

#include <windows.h>

#include <map>

namespace velto {
namespace {

// Window properties
constexpr wchar_t kAreaOfBar[] = L"ScrollAreaHandle";
constexpr wchar_t kHostProcedure[] = L"GDIScrollHandler";
constexpr wchar_t kOurProcedure[] = L"qdMethod";

ScrollListener gListener = nullptr;
// Every window that has our procedure in its chain, with the number of its areas.
std::map<HWND, int32_t> gAreaCounts;

ScrollRequest RequestOf(WORD code) {
    switch (code) {
        case SB_LINEUP:
            return ScrollRequest::LineBack;
        case SB_LINEDOWN:
            return ScrollRequest::LineForward;
        case SB_PAGEUP:
            return ScrollRequest::PageBack;
        case SB_PAGEDOWN:
            return ScrollRequest::PageForward;
        case SB_THUMBTRACK:
            return ScrollRequest::ThumbTrack;
        case SB_THUMBPOSITION:
            return ScrollRequest::ThumbRelease;
        default:
            return ScrollRequest::Other;
    }
}

void Notify(HWND bar, WPARAM request) {
    const auto areaId = static_cast<int32_t>(reinterpret_cast<intptr_t>(GetPropW(bar, kAreaOfBar)));
    if (areaId != 0) gListener({areaId, bar, RequestOf(LOWORD(request)), HIWORD(request)});
}

void Forget(HWND window) {
    RemovePropW(window, kHostProcedure);
    RemovePropW(window, kOurProcedure);
    gAreaCounts.erase(window);
}

LRESULT CALLBACK ScrollSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto next = reinterpret_cast<WNDPROC>(GetPropW(window, kHostProcedure));
    if (message == WM_HSCROLL || message == WM_VSCROLL) Notify(reinterpret_cast<HWND>(lParam), wParam);
    if (message == WM_NCDESTROY) Forget(window);
    return CallWindowProcW(next ? next : DefWindowProcW, window, message, wParam, lParam);
}

void Install(HWND window) {
    SetPropW(window, kHostProcedure, reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
    SetPropW(window, kOurProcedure, reinterpret_cast<HANDLE>(ScrollSubclassProc));
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ScrollSubclassProc));
}

// A procedure that was installed over ours goes on calling it. Ours then stays, to pass messages on to the host.
bool TryToRemove(HWND window) {
    if (GetWindowLongPtrW(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(ScrollSubclassProc)) return false;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropW(window, kHostProcedure)));
    Forget(window);
    return true;
}

void KeepModuleLoaded() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN, kOurProcedure, &module);
}

}  // namespace

WindowHandle ScrollWindowCreate(WindowHandle parent, void* instance, const PixelRect& rect, bool horizontal,
                                int32_t areaId) {
    const DWORD style = WS_CHILD | WS_VISIBLE | (horizontal ? SBS_HORZ : SBS_VERT);
    const HWND bar = CreateWindowW(L"SCROLLBAR", nullptr, style, rect.left, rect.top, rect.width, rect.height,
                                   static_cast<HWND>(parent), nullptr, static_cast<HINSTANCE>(instance), nullptr);
    if (bar) SetPropW(bar, kAreaOfBar, reinterpret_cast<HANDLE>(intptr_t{areaId}));
    return bar;
}

void ScrollWindowMove(WindowHandle bar, const PixelRect& rect) {
    MoveWindow(static_cast<HWND>(bar), rect.left, rect.top, rect.width, rect.height, FALSE);
}

void ScrollWindowSetRange(WindowHandle bar, const ScrollRange& range, bool repaint) {
    const SCROLLINFO info{.cbSize = sizeof info,
                          .fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
                          .nMin = 0,
                          .nMax = range.maximum,
                          .nPage = static_cast<UINT>(range.page),
                          .nPos = range.position};
    SetScrollInfo(static_cast<HWND>(bar), SB_CTL, &info, repaint);
}

// The bar is already gone when the host closed its window first.
void ScrollWindowDestroy(WindowHandle bar) {
    if (RemovePropW(static_cast<HWND>(bar), kAreaOfBar)) DestroyWindow(static_cast<HWND>(bar));
}

void ScrollSubclass(WindowHandle handle, ScrollListener listener) {
    const auto window = static_cast<HWND>(handle);
    if (!IsWindow(window)) return;
    gListener = listener;
    if (!GetPropW(window, kHostProcedure)) Install(window);
    if (GetPropW(window, kOurProcedure) == reinterpret_cast<HANDLE>(ScrollSubclassProc)) ++gAreaCounts[window];
}

void ScrollUnsubclass(WindowHandle window) {
    const auto found = gAreaCounts.find(static_cast<HWND>(window));
    if (found != gAreaCounts.end() && --found->second == 0) TryToRemove(found->first);
}

void ScrollUnsubclassAll() {
    for (const auto& [window, areas] : std::map(gAreaCounts)) {
        gAreaCounts[window] = 0;
        if (!TryToRemove(window)) KeepModuleLoaded();
    }
}

void WindowInvalidate(WindowHandle window, const PixelRect& rect) {
    const RECT edges{rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
    InvalidateRect(static_cast<HWND>(window), &edges, FALSE);
}

}  // namespace velto

// Processes, top-level windows and the notification area, on Windows.
#include "platform/processes.h"

#include <windows.h>

#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <span>

namespace velto {
namespace {

constexpr size_t kMostProcesses = 10000;
constexpr int kWindowTitleCapacity = 1000;
constexpr UINT kTrayIconId = 1;
constexpr UINT kBalloonMilliseconds = 5000;

// The shell knows an icon by its window, and drops icons that have none.
HWND gTrayWindow = nullptr;

uint32_t ProcessOfWindow(HWND window) {
    DWORD id = 0;
    if (window) GetWindowThreadProcessId(window, &id);
    return id;
}

BOOL CALLBACK WindowListEnumProc(HWND window, LPARAM list) {
    wchar_t title[kWindowTitleCapacity];
    const int length = GetWindowTextW(window, title, kWindowTitleCapacity);
    reinterpret_cast<std::vector<TopLevelWindow>*>(list)->push_back(
        {ProcessOfWindow(window), static_cast<int32_t>(reinterpret_cast<intptr_t>(window)), {title, title + length}});
    return TRUE;
}

NOTIFYICONDATAW TrayIcon() {
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = gTrayWindow;
    icon.uID = kTrayIconId;
    return icon;
}

// Leaves the last unit of the zeroed buffer as its terminator.
void CopyCut(std::u16string_view text, std::span<wchar_t> buffer) {
    std::ranges::copy(text.substr(0, buffer.size() - 1), buffer.begin());
}

}  // namespace

uint32_t ProcessCurrentId() {
    return GetCurrentProcessId();
}

uint32_t ProcessForegroundId() {
    return ProcessOfWindow(GetForegroundWindow());
}

std::vector<uint32_t> ProcessListIds() {
    std::vector<DWORD> ids(kMostProcesses);
    DWORD bytes = 0;
    if (!K32EnumProcesses(ids.data(), kMostProcesses * sizeof(DWORD), &bytes)) return {};
    ids.resize(bytes / sizeof(DWORD));
    std::erase(ids, 0);
    return {ids.begin(), ids.end()};
}

std::u16string ProcessGetImageName(uint32_t processId) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return {};
    wchar_t name[MAX_PATH];
    const DWORD length = K32GetProcessImageFileNameW(process, name, MAX_PATH);
    CloseHandle(process);
    return {name, name + length};
}

std::vector<TopLevelWindow> WindowListTopLevel() {
    std::vector<TopLevelWindow> windows;
    EnumWindows(WindowListEnumProc, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void TrayShowBalloon(std::u16string_view text) {
    if (!gTrayWindow) {
        gTrayWindow = CreateWindowW(L"STATIC", L"Velto", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    }
    NOTIFYICONDATAW icon = TrayIcon();
    icon.uFlags = NIF_INFO;
    icon.uTimeout = kBalloonMilliseconds;
    icon.dwInfoFlags = NIIF_INFO;
    CopyCut(text, icon.szInfo);
    CopyCut(text, icon.szInfoTitle);
    if (!Shell_NotifyIconW(NIM_MODIFY, &icon)) Shell_NotifyIconW(NIM_ADD, &icon);
}

void TrayRemoveIcon() {
    if (!gTrayWindow) return;
    NOTIFYICONDATAW icon = TrayIcon();
    Shell_NotifyIconW(NIM_DELETE, &icon);
    DestroyWindow(gTrayWindow);
    gTrayWindow = nullptr;
}

}  // namespace velto

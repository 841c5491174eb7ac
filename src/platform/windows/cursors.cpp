// The shape of the mouse pointer, on Windows.
#include "platform/cursors.h"

#include <windows.h>

#include <string>

namespace velto {
namespace {

void ShowHandle(WindowHandle window, HCURSOR cursor) {
    SetClassLongPtrW(static_cast<HWND>(window), GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(cursor));
    SetCursor(cursor);
}

}  // namespace

FileCursor CursorLoadFile(std::u16string_view path) {
    const HCURSOR cursor = LoadCursorFromFileW(std::wstring(path.begin(), path.end()).c_str());
    return cursor ? FileCursor(cursor, DestroyCursor) : nullptr;
}

void CursorShow(WindowHandle window, SystemCursor cursor) {
    ShowHandle(window, LoadCursorW(nullptr, MAKEINTRESOURCEW(static_cast<WORD>(cursor))));
}

void CursorShow(WindowHandle window, const FileCursor& cursor) {
    ShowHandle(window, static_cast<HCURSOR>(cursor.get()));
}

}  // namespace velto

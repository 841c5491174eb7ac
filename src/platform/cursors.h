// The shape of the mouse pointer.
#pragma once

#include <memory>
#include <string_view>

#include "platform/pointer.h"

namespace velto {

// By their resource numbers.
enum class SystemCursor : int32_t {
    Arrow = 32512,
    Cross = 32515,
    SizeFalling = 32642,
    SizeRising = 32643,
    SizeHorizontal = 32644,
    SizeVertical = 32645,
    Forbidden = 32648,
    Hand = 32649,
};

// Owns the cursor.
using FileCursor = std::shared_ptr<void>;

// Null when the file holds no cursor.
FileCursor CursorLoadFile(std::u16string_view path);

// These also set the cursor of the window's class, or the next movement would bring the old one back.
void CursorShow(WindowHandle window, SystemCursor cursor);
void CursorShow(WindowHandle window, const FileCursor& cursor);

}  // namespace velto

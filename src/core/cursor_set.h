// The cursors of an area of either kind, chosen by number.
#pragma once

#include <array>

#include "platform/cursors.h"

namespace velto {

enum class CursorId : int32_t {
    Arrow = 0,
    SizeFalling = 1,
    SizeRising = 2,
    SizeVertical = 3,
    SizeHorizontal = 4,
    Cross = 5,
    Hand = 6,
    Grab = 7,
    Forbidden = 8,
    FirstFile = 9,  // "cursor9.cur" and so on, in the resources folder
    LastFile = 11,
};

struct CursorSet {
    WindowHandle window = nullptr;
    CursorId current = CursorId::Arrow;
    std::array<FileCursor, 3> files{};  // loaded on first use
};

// An id without a cursor leaves the pointer as it is.
void CursorSelect(CursorSet& cursors, CursorId id);

}  // namespace velto

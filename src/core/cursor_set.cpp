// Choosing a cursor by its number.
#include "core/cursor_set.h"

#include "core/numbers.h"
#include "core/plugin_state.h"

namespace velto {
namespace {

// By id.
constexpr std::array kSystemCursors{
    SystemCursor::Arrow,        SystemCursor::SizeFalling,    SystemCursor::SizeRising,
    SystemCursor::SizeVertical, SystemCursor::SizeHorizontal, SystemCursor::Cross,
    SystemCursor::Hand,         SystemCursor::Hand,           SystemCursor::Forbidden,
};

FileCursor CursorLoad(CursorId id) {
    UString path = PluginGetResourcesFolder();
    UStringAppendText(path, u"cursor");
    UStringAppendInt(path, ToNumber(id));
    UStringAppendText(path, u".cur");
    return CursorLoadFile(path);
}

void ShowFileCursor(CursorSet& cursors, CursorId id) {
    // FirstFile is 9, so ids 9 to 11 use slots 0 to 2.
    FileCursor& cursor = cursors.files[ToNumber(id) - ToNumber(CursorId::FirstFile)];
    // A file that failed to load leaves its slot empty, so the next selection tries again.
    if (!cursor) cursor = CursorLoad(id);
    if (cursor) CursorShow(cursors.window, cursor);
}

}  // namespace

void CursorSelect(CursorSet& cursors, CursorId id) {
    // Stored even for an id that shows no cursor.
    cursors.current = id;
    // The table has one entry for each id from 0 to 8, so the id is the index; Grab shows the same
    // cursor as Hand.
    if (InRange(id, CursorId::Arrow, CursorId::Forbidden)) CursorShow(cursors.window, kSystemCursors[ToNumber(id)]);
    if (InRange(id, CursorId::FirstFile, CursorId::LastFile)) ShowFileCursor(cursors, id);
}

}  // namespace velto

// The commands for an area's text styles.
#include "commands/styles.h"

#include "commands/values.h"
#include "model/area.h"

namespace velto {

Unreported CmdAddStyle(CalendarArea& area, int32_t id, const UString& family, int32_t size, int32_t flags) {
    if (StyleFind(area, id)) return {ResultCode::DuplicateStyle};
    if (!FontFits(size, flags)) return {};
    ArrayAppend(area.styles.all, {id, FontFromCommand(family, size, flags)});
    area.marks.redraw = true;  // what still names the id of a removed style takes this one
    return {};
}

ResultCode CmdModifyStyle(CalendarArea& area, int32_t id, const UString& family, int32_t size, int32_t flags) {
    TextStyle* style = ArrayFindById(area.styles.all, id);
    if (!style) return ResultCode::NoSuchStyle;
    if (!FontFits(size, flags)) return ResultCode::Ok;
    style->font = FontFromCommand(family, size, flags);
    area.marks.redraw = true;
    return ResultCode::Ok;
}

Unreported CmdRemoveStyle(CalendarArea& area, int32_t id) {
    if (!ArrayRemoveById(area.styles.all, id)) return {ResultCode::NoSuchStyle};
    area.marks.redraw = true;
    return {};
}

void CmdClearStyles(CalendarArea& area) {
    ArrayFree(area.styles.all);
    area.marks.redraw = true;
}

ResultCode CmdAssignKeyedStyle(CalendarArea& area, int32_t id, TextElement element, int32_t item, int32_t row) {
    if (id != 0 && !StyleFind(area, id)) return ResultCode::NoSuchStyle;
    const ResultCode code = StyleAssign(area, id, element, item, row);
    if (code == ResultCode::Ok) area.marks.redraw = true;
    return code;
}

ResultCode CmdAssignStyle(CalendarArea& area, int32_t id, TextElement element, int32_t item) {
    return CmdAssignKeyedStyle(area, id, element, item, 0);
}

}  // namespace velto

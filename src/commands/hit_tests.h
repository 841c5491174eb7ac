// Commands that tell what lies where in a calendar area, and what was dropped on it.
#pragma once

#include "commands/handler.h"
#include "model/input_state.h"

namespace velto {

// Each: the part; what the id and the row name.
// clang-format off
enum class AreaPart : int32_t {
    Content = 1,            // Where the appointments are; unused
    AllDayBand = 2,         // The all-day band; unused
    Header = 3,             // The headers or the scale; unused
    AllDaySplitter = 4,     // The strip below the all-day band; unused
    Whole = 5,              // The whole area; unused
    WithoutScrollBars = 6,  // The area without its scroll bars; unused
    SideTable = 7,          // The side table; unused
    SideTableSplitter = 8,  // The strip between side table and content; unused
    Appointment = 9,        // An appointment's bar as last drawn in the user rows or the Gantt chart, else zeros; its key
    Column = 10,            // A column of the side table; its id
    Cell = 11,              // A cell of the side table; the column's id, and a task's key or a user's id
};
// clang-format on

ClickKind CmdGetClickKind(CalendarArea& area);
void CmdGetLastClick(CalendarArea& area, int32_t& zone, CalDate& date, int32_t& time, int32_t& user);
void CmdGetInfoAtPoint(CalendarArea& area, int32_t x, int32_t y, CalDate& date, int32_t& time, int32_t& inAllDayBand,
                       int32_t& user, int32_t& key);
UString CmdGetDropInfo(CalendarArea* area, double x, double y);
void CmdGetPartRect(CalendarArea& area, AreaPart part, int32_t id, int32_t row, double& left, double& top,
                    double& right, double& bottom);
void CmdGetDragSource(CalendarArea* area, PointerParam source, int32_t& firstNumber, int32_t& secondNumber);

}  // namespace velto

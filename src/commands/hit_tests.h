// Commands that tell what lies where in a calendar area, and what was dropped on it.
#pragma once

#include "commands/handler.h"
#include "model/input_state.h"

namespace velto {

enum class AreaPart : int32_t {
    Content = 1,
    AllDayBand = 2,
    Header = 3,
    AllDaySplitter = 4,
    Whole = 5,
    WithoutScrollBars = 6,
    SideTable = 7,
    SideTableSplitter = 8,
    Appointment = 9,  // by key
    Column = 10,      // by id
    Cell = 11,        // by column id, and a task's key or a user's id
};

ClickKind CmdGetClickKind(CalendarArea& area);
void CmdGetLastClick(CalendarArea& area, int32_t& zone, CalDate& date, int32_t& time, int32_t& user);
void CmdGetInfoAtPoint(CalendarArea& area, int32_t x, int32_t y, CalDate& date, int32_t& time, int32_t& inAllDayBand,
                       int32_t& user, int32_t& key);
UString CmdGetDropInfo(CalendarArea* area, double x, double y);
void CmdGetPartRect(CalendarArea& area, AreaPart part, int32_t id, int32_t row, double& left, double& top,
                    double& right, double& bottom);
void CmdGetDragSource(CalendarArea* area, PointerParam source, int32_t& firstNumber, int32_t& secondNumber);

}  // namespace velto

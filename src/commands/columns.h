// The commands for the columns of the side table and their cells.
#pragma once

#include "commands/handler.h"
#include "render/text.h"

namespace velto {

// Each: meaning; what it accepts; what a new column has. A flag is on for 1 and off for any other number.
// clang-format off
enum class ColumnProperty : int32_t {
    Width = 1,        // The width in pixels; 5 or more; as added
    Visible = 2,      // The column is shown; flag; 1
    Title = 3,        // The title; text; as added
    SecondTitle = 4,  // A second line of the title in the Gantt and day rows; text; as added
    CellAlign = 5,    // Cells by default (1), left (2), centred (3) or right (4); 1 to 4; as added
    Resizable = 6,    // The user can drag its right edge; flag; 1
    MinimumWidth = 7, // How narrow the user can drag it, in pixels; any number; 10
    TitleAlign = 8,   // Titles by default (1), left (2), centred (3) or right (4); 1 to 4; 1
    WordWrap = 9,     // The texts of its cells wrap; flag; 1
    UseRowText = 10,  // The first column shows each row's title, name or date and keeps no cell texts; flag; 1
};
// clang-format on

ResultCode CmdAddColumn(CalendarArea& area, int32_t id, int32_t width, const UString& title, const UString& secondTitle,
                        HAlign alignment);
ResultCode CmdRemoveColumn(CalendarArea& area, int32_t id);
void CmdGetColumnIds(CalendarArea& area, HostVariable& ids);
ResultCode CmdSetColumnProperty(CalendarArea& area, int32_t id, ColumnProperty property, int32_t number,
                                const UString& text);
ResultCode CmdGetColumnProperty(CalendarArea& area, int32_t id, ColumnProperty property, int32_t& number,
                                UString& text);
ResultCode CmdSetColumnCell(CalendarArea& area, int32_t id, int32_t row, const UString& text);
ResultCode CmdGetColumnCell(CalendarArea& area, int32_t id, int32_t row, UString& text);
ResultCode CmdSetColumnCells(CalendarArea& area, int32_t id, const HostVariable& rows, const HostVariable& texts);
ResultCode CmdGetColumnCells(CalendarArea& area, int32_t id, HostVariable& rows, HostVariable& texts);
ResultCode CmdClearColumnCells(CalendarArea& area, int32_t id);
ResultCode CmdSetColumnCellPicture(CalendarArea& area, int32_t id, int32_t row, int32_t pictureId);

}  // namespace velto

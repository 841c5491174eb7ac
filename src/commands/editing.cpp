// The commands that say how the user may select and drag.
#include "commands/editing.h"

#include "model/area.h"

namespace velto {

void CmdSetTimeStep(CalendarArea& area, int32_t seconds) {
    // A step outside the range is dropped and the old one stays: 900 is stored, 7200 is not, as an
    // hour has 3600 seconds.
    if (InRange(seconds, 0, kSecondsPerHour)) area.input.timeStep = seconds;
}

int32_t CmdGetTimeStep(CalendarArea& area) {
    return area.input.timeStep;
}

void CmdSetSelectionMode(CalendarArea& area, SelectionMode mode) {
    // The mode arrives as whatever number the caller passed, cast to the enum, so it has to be
    // checked before it is kept.
    if (InRange(mode, SelectionMode::None, SelectionMode::Multiple)) AreaChange(area, area.input.selectionMode, mode);
}

SelectionMode CmdGetSelectionMode(CalendarArea& area) {
    return area.input.selectionMode;
}

void CmdSetEditRange(CalendarArea& area, CalDate startDate, int32_t startTime, CalDate endDate, int32_t endTime) {
    area.input.editRange = SpanMake({startDate, startTime}, {endDate, endTime});
}

void CmdSetTipsEnabled(CalendarArea& area, bool on) {
    area.input.tipsEnabled = on;
}

}  // namespace velto

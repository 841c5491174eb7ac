// The order in which the month grid is drawn.
#include "views/month/month_view.h"

#include "render/shapes.h"
#include "views/month/parts.h"
#include "views/shown.h"
#include "views/time_mapping.h"

namespace velto {
namespace {

using AppointmentsByDay = DynArray<DynArray<Appointment*>>;

// MonthViewDrawBar gives each bar the next free lane of its days, so the list order decides which
// bar gets the upper lane.
void DrawBars(CalendarArea& area, DrawContext& context, const MonthWeeks& weeks) {
    for (Appointment* appt : ViewAppointmentsInListOrder(area)) {
        if (appt->allDay && ViewShowsAppointment(area, *appt)) MonthViewDrawBar(area, context, *appt, weeks);
    }
}

// One list for each day cell. A timed appointment shows only on the day on which it starts.
AppointmentsByDay SortIntoDays(const CalendarArea& area, std::span<Appointment* const> appointments) {
    AppointmentsByDay days;
    // Invalid cells get a list too, so that a list and its cell keep the same index.
    ArraySetCount(days, area.layout.dayCells.count);
    for (Appointment* appt : appointments) {
        if (appt->allDay || !DateIsSet(appt->span.startDate) || !ViewShowsAppointment(area, *appt)) continue;
        const int32_t index = DateDaysBetween(area.layout.displayed.startDate, appt->span.startDate);
        // ArrayAt counts from 1 and gives null outside the array. With a grid that starts on 1
        // June, an appointment on 3 June has index 2 and goes to position 3. One that starts
        // before the grid or after it is dropped here.
        if (DynArray<Appointment*>* day = ArrayAt(days, index + 1)) ArrayAppend(*day, appt);
    }
    return days;
}

void DrawTimedAppointments(CalendarArea& area, DrawContext& context) {
    const bool asList = area.options.monthListMode;
    // SortIntoDays appends in the order it is given, so this choice also sets the order within
    // each day.
    const AppointmentsByDay days =
        SortIntoDays(area, asList ? area.layout.drawIndex : ViewAppointmentsInListOrder(area));
    for (int32_t index = 0; index < days.count; ++index) {
        DayCell& cell = area.layout.dayCells[index];
        if (cell.valid) (asList ? MonthViewDrawList : MonthViewDrawTiles)(area, context, days[index], cell);
    }
}

// Runs after the appointments, so that the icon lies over them. Its corner meets the bottom right
// corner of the cell: with a cell that ends at 200, 100, an icon of 16 by 16 starts at 184, 84.
void MonthViewDrawOverflowIcons(CalendarArea& area, DrawContext& context) {
    const ImageRecord& icon = area.look.icons.arrowDown;
    for (DayCell& cell : area.layout.dayCells) {
        if (!cell.overflowIconShown) continue;
        cell.overflowIcon =
            ImageRectAt(icon, {cell.rect.right - ToFloat(icon.width), cell.rect.bottom - ToFloat(icon.height)});
        DrawClipRect(context, cell.rect);
        DrawImage(context, icon, cell.overflowIcon);
    }
}

}  // namespace

// The steps depend on each other: the bars need the weeks that the grid returns, and the timed
// appointments go below the bars of their day.
void MonthViewDraw(CalendarArea& area, DrawContext& context) {
    const MonthWeeks weeks = MonthViewDrawGrid(area, context);
    area.layout.visible = LayoutVisibleRange(area);
    DrawBars(area, context, weeks);
    DrawTimedAppointments(area, context);
    MonthViewDrawOverflowIcons(area, context);
}

}  // namespace velto

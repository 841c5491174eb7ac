// What the day rows and the month rows share: rows of consecutive dates, as tall as their lanes, and their bar.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// How a view divides the displayed days into rows.
struct DateRowUnit {
    // Numbers the days or months, so that neighbours differ by one.
    int32_t (*numberOf)(CalDate date);
    CalDate (*dateAfter)(CalDate first, int64_t rows);
    int32_t (*laneOf)(const Appointment& appt, CalDate rowDate);
    bool keepsFreeSpace;  // under the lanes of a row that is in use, for making appointments by dragging
};

// Makes the rows when they are stale, and places those in sight.
void DateRowsLayout(CalendarArea& area, const DateRowUnit& unit);

// The part of an appointment that lies in one row.
struct DateBar {
    const TaskRow& row;
    int32_t lane;
    bool isFirst;  // of the appointment's parts
    bool isLast;
};

// The parts of an appointment in the rows in sight.
DynArray<DateBar> DateRowsBars(const CalendarArea& area, const DateRowUnit& unit, const Appointment& appt);

// Draws what lies inside `clip` and records it in the appointment's shape for the user. Changes the clip.
void DateRowsDrawBar(CalendarArea& area, DrawContext& context, Appointment& appt, int32_t userId, const DateBar& bar,
                     double startX, double endX, const RectF& clip);

}  // namespace velto

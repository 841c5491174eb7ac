// The appointments of a time grid. These record the shapes that they draw, and change the clip.
#pragma once

#include <span>

#include "model/area.h"
#include "render/draw_context.h"
#include "views/day_runs.h"

namespace velto {

// The days in sight and the appointments that may be drawn in them: everyone's, or one user's.
struct GridDays {
    DayRun cells;
    std::span<Appointment* const> appointments;  // in drawing order
    const AreaUser* user = nullptr;

    int32_t userId() const { return user ? user->id : 0; }
    int32_t zoneOffset() const { return user ? user->zoneOffset : 0; }
};

// A box on each of its days.
void TimeGridDrawAppointment(CalendarArea& area, DrawContext& context, Appointment& appt, const GridDays& days);
// The boxes that it had when the drag began; they record nothing.
void TimeGridDrawGhost(const CalendarArea& area, DrawContext& context, const Appointment& appt, const GridDays& days);

// The bars of all places. Also sets how far the band can be scrolled.
void AllDayDrawBand(CalendarArea& area, DrawContext& context, std::span<const GridDays> places);

// After the boxes: arrows on the days that have appointments wholly above or below the hours in sight.
void TimeGridDrawMoreIndicators(const CalendarArea& area, DrawContext& context, const GridDays& days);

}  // namespace velto

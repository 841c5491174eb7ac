// The box of a timed appointment on one of its days.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

struct DayBox {
    RectF rect;           // its hours of that day, in its lane
    bool starts = false;  // else it comes from the day before
    bool ends = false;    // else it goes on into the next day
    bool ghost = false;
    int32_t startTime = 0;  // seconds of the day, as its title gives them
};

// Background, outline, texts, icons and selection frame. Changes the clip.
void DayBoxDraw(const CalendarArea& area, DrawContext& context, const Appointment& appt, const DayBox& box);

}  // namespace velto

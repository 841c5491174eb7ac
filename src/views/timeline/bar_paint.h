// How a bar of a timeline looks.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

struct TimelineBar {
    const Appointment& appt;
    const SpanColors& colors;
    bool isSecondSpan;
    RectF rect;
    RectF shown;  // the part of it inside rowClip
    RectF rowClip;
    int32_t startX;  // the true ends, where the rectangle's may have been cut off
    int32_t endX;
};

// Changes the clip.
void TimelinePaintBar(const CalendarArea& area, DrawContext& context, const TimelineBar& bar);

}  // namespace velto

// The rows of a timeline's header. Each expects the clip of TimelineScaleClip.
#pragma once

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// Of the labels and ticks that do not follow the heights of the header's rows.
constexpr float kScaleLineHeight = 16;

struct ScaleRow {
    float top = 0;
    float bottom = 0;
};

// The content and the header over it.
inline RectF TimelineScaleClip(const CalendarArea& area) {
    const RectF& content = area.layout.content;
    return {area.layout.inner.top, content.left, content.right, content.bottom};
}

enum class ScaleUnit { Year, QuarterInYear, Quarter, Month, Week };
enum class ScaleLines { InRow, ThroughContent };

void TimelineDrawPeriodRow(const CalendarArea& area, DrawContext& context, ScaleUnit unit, ScaleRow row,
                           ScaleLines lines);

// These need the day cells, and also fill the marked days.
void TimelineDrawDaysRow(const CalendarArea& area, DrawContext& context, ScaleRow row);
void TimelineDrawDayHourScale(const CalendarArea& area, DrawContext& context, ScaleRow dayRow, ScaleRow hourRow);

}  // namespace velto

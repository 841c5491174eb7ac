// The arrows that point to appointments above or below the hours in sight.
#include "render/shapes.h"
#include "views/time_grid/appointments.h"
#include "views/time_mapping.h"

namespace velto {
namespace {

// Marks days with arrows at the top or bottom of the content for timed appointments that lie
// outside the visible hours. It must run after the boxes are drawn, because an appointment with a
// recorded box counts as seen and is skipped. The rectangle stored in the day cell keeps each
// arrow from being drawn twice.
constexpr float kArrowSize = 9;
constexpr int32_t kArrowSlotWidth = 12;  // what is centred in the column

// Only where the day has none yet.
void DrawArrow(DrawContext& context, const ImageRecord& icon, const DayCell& day, float top, RectF& drawn) {
    if (!drawn.empty() || day.rect.empty()) return;
    // A column 100.6 wide counts as 100, so the slot starts (100 - 12) / 2 = 44 from its left
    // edge.
    const float left = day.rect.left + ToFloat((Truncate(day.rect.width()) - kArrowSlotWidth) / 2);
    drawn = {top, left, left + kArrowSize, top + kArrowSize};
    DrawImage(context, icon, drawn);
}

}  // namespace

void TimeGridDrawMoreIndicators(const CalendarArea& area, DrawContext& context, const GridDays& days) {
    const RectF& content = area.layout.content;
    const AreaIcons& icons = area.look.icons;
    const int32_t firstTime = area.scroll.firstVisibleTime;
    // Both limits count as out of sight: with 8:00 to 18:00 showing, an end at 8:00 gives an up
    // arrow and a start at 18:00 a down arrow.
    const int64_t endTime = int64_t{firstTime} + TimeGridSecondsInSight(area);
    DrawClipRect(context, content);
    for (Appointment* appt : days.appointments) {
        if (appt->allDay || !ApptUserShape(*appt, days.userId()).box.empty()) continue;
        const DateTimeSpan span = SpanEndingBeforeMidnight(appt->span);
        if (DayCell* day = DayRunFind(days.cells, span.endDate); day && span.endSeconds <= firstTime) {
            DrawArrow(context, icons.arrowUp, *day, content.top, day->upperIndicator);
        }
        if (DayCell* day = DayRunFind(days.cells, span.startDate); day && span.startSeconds >= endTime) {
            DrawArrow(context, icons.arrowDown, *day, content.bottom - kArrowSize, day->lowerIndicator);
        }
    }
}

}  // namespace velto

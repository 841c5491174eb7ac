// Placing a timed appointment in its days and lanes.
#include <cmath>

#include "views/appointment_box.h"
#include "views/labels.h"
#include "views/lanes.h"
#include "views/shown.h"
#include "views/time_grid/appointments.h"
#include "views/time_grid/day_box.h"
#include "views/time_mapping.h"
#include "views/time_marks.h"

namespace velto {
namespace {

constexpr int32_t kFewestIndentSteps = 10;
// A box is at least as tall as a timeline draws a bar wide, so that an appointment without length, or a short one
// at a coarse scale, can be seen and taken.
constexpr float kLeastHeight = 1;

// Whole pixels, unless there are more lanes than pixels.
float LaneStep(const RectF& column, float steps) {
    const float step = std::trunc(column.width()) / steps;
    return step >= 1 ? std::trunc(step) : column.width() / steps;
}

RectF PlaceInLane(RectF rect, const AppointmentSegment& segment, OverlapMode mode) {
    const float lanes = ToFloat(std::max(segment.laneCount, 1));
    const float before = ToFloat(segment.lane - 1);
    if (mode == OverlapMode::SideBySide) {
        const float step = LaneStep(rect, lanes);
        rect.left += before * step;
        rect.right = rect.left + step;
    } else if (mode == OverlapMode::Cascade && lanes > 1) {
        const float step = LaneStep(rect, lanes + 1);
        rect.left += before * step;
        rect.right = rect.left + 2 * step;
    } else if (mode == OverlapMode::Indent && lanes > 1) {
        rect.left += before * LaneStep(rect, std::max<float>(lanes, kFewestIndentSteps));
    }
    return rect;
}

// An appointment as it is, or as it was when a drag began.
struct Placement {
    DateTimeSpan span;
    const DynArray<AppointmentSegment>& segments;
    bool dailyWindow = false;
    bool ghost = false;
};

// Nothing when its hours of that day are out of sight.
std::optional<DayBox> BoxOnDay(const CalendarArea& area, const Placement& placement, const GridDays& days,
                               const DayCell& day) {
    const DateTimeSpan& span = placement.span;
    DayBox box{.starts = placement.dailyWindow || DateDaysBetween(span.startDate, day.date) == 0,
               .ends = placement.dailyWindow || DateDaysBetween(span.endDate, day.date) == 0,
               .ghost = placement.ghost,
               .startTime = TimeOfDayInZone(span.startSeconds, days.zoneOffset())};
    int32_t from = box.starts ? span.startSeconds : 0;
    int32_t to = box.ends ? span.endSeconds : kLastSecondOfDay;
    if (placement.dailyWindow && to < from) std::swap(from, to);

    const float separator = days.user ? 0 : 1;
    box.rect = {TimeGridYOfTime(area, from), day.rect.left + separator, day.rect.right, TimeGridYOfTime(area, to)};
    // However short, a box shows, and holds a pixel that the pointer can press, wherever it lies in its pixels.
    if (box.starts) box.rect.bottom = std::max(box.rect.bottom, box.rect.top + kLeastHeight);
    const RectF& content = area.layout.content;
    if (to < from || box.rect.width() <= 0 || box.rect.top > content.bottom || box.rect.bottom < content.top) {
        return std::nullopt;
    }
    const AppointmentSegment* segment = SegmentOnDate(placement.segments, day.date);
    box.rect = PlaceInLane(box.rect, segment ? *segment : AppointmentSegment{}, area.options.overlapMode);
    if (box.rect.right <= content.left || box.rect.left >= content.right) return std::nullopt;
    return box;
}

void RecordBox(const CalendarArea& area, AppointmentShape& shape, const DayBox& box, bool firstDay) {
    const RectF& rect = box.rect;
    const RectF inSight = RectIntersect(rect, area.layout.content);
    if (!inSight.empty()) RegionInclude(shape.box, inSight);
    const float strip = ApptResizeStrip(rect.height(), int32_t{firstDay} + int32_t{box.ends});
    if (strip == 0) return;
    if (firstDay) shape.startHandle = {rect.top, rect.left, rect.right, rect.top + strip};
    if (box.ends) shape.endHandle = {rect.bottom - strip, rect.left, rect.right, rect.bottom};
}

}  // namespace

void TimeGridDrawAppointment(CalendarArea& area, DrawContext& context, Appointment& appt, const GridDays& days) {
    const SvgIdScope tag(context, appt.key);
    AppointmentShape& shape = ViewShapeToDraw(area, appt, days.userId());
    const Placement placement{SpanEndingBeforeMidnight(appt.span), appt.segments, appt.dailyWindow};
    for (const DayCell& day : DayRunOfSpan(days.cells, placement.span)) {
        const std::optional<DayBox> box = BoxOnDay(area, placement, days, day);
        if (!box) continue;
        RecordBox(area, shape, *box, DateDaysBetween(appt.span.startDate, day.date) == 0);
        DayBoxDraw(area, context, appt, *box);
    }
    ViewDrawDragTimeLabels(area, context, appt, days.zoneOffset(), days.userId());
}

void TimeGridDrawGhost(const CalendarArea& area, DrawContext& context, const Appointment& appt, const GridDays& days) {
    const SvgIdScope tag(context, appt.key);
    const Placement placement{SpanEndingBeforeMidnight(appt.ghost.span), appt.ghost.segments, appt.dailyWindow, true};
    for (const DayCell& day : DayRunOfSpan(days.cells, placement.span)) {
        if (const std::optional<DayBox> box = BoxOnDay(area, placement, days, day)) {
            DayBoxDraw(area, context, appt, *box);
        }
    }
}

}  // namespace velto

// The times shown at the ends of an appointment while it is moved or resized.
#include "render/shapes.h"
#include "views/appointment_box.h"
#include "views/labels.h"
#include "views/time_marks.h"

namespace velto {
namespace {

// A label beside a bar
constexpr float kLabelGap = 5;
constexpr float kLabelTop = 2;
constexpr float kLabelHeight = 16;
constexpr float kLabelPadding = 3;
constexpr float kLabelDescent = 5;
constexpr float kLabelCorner = 10;

// The time inside a box
constexpr float kInsideMargin = 2;
constexpr float kInsideDescent = 4;

// Text, font and width travel together because the place of a label depends on its width, which
// must be known before anything is drawn.
struct TimeLabel {
    UString text;
    const FontSpec& font;
    float width = 0;
};

TimeLabel MakeLabel(const CalendarArea& area, const Appointment& appt, int32_t seconds, int32_t zoneOffset) {
    // The seconds are moved into the zone first, so the label shows the time as it is there.
    TimeLabel label{ViewFormatTimeOfDay(area, TimeOfDayInZone(seconds, zoneOffset)),
                    StyleResolve(area, TextElement::AppointmentTitle, appt.titleFormat.styleId)};
    label.width = FontMeasureText(label.font, label.text);
    return label;
}

void DrawLabelBox(DrawContext& context, const Appointment& appt, const TimeLabel& label, float left, float barTop) {
    // For a bar at 100 the box runs from 102 to 118, and its text is set at 113.
    const float top = barTop + kLabelTop;
    const RectF box{top, left, left + label.width + 2 * kLabelPadding, top + kLabelHeight};
    DrawRect(context, box, {.fill = appt.colors.span.main, .corner = kLabelCorner});
    DrawText(context, label.text, {left + kLabelPadding, box.bottom - kLabelDescent}, label.font,
             appt.colors.span.title);
}

void DrawBeforeBar(const CalendarArea& area, DrawContext& context, const Appointment& appt, const TimeLabel& label,
                   const RectF& handle, int32_t userId) {
    // With rows for users, a label to the left of its bar is cut to that user's rectangle as well.
    // Without a user the content alone limits it.
    const AreaUser* user = area.view.kind == ViewKind::UserRows ? UserFind(area, userId) : nullptr;
    DrawClipRect(context, user ? RectIntersect(user->rect, area.layout.content) : area.layout.content);
    // Counted back from the handle, so that the gap stays the same for any text: with the handle
    // at 200 and a text 30 wide, the box starts at 200 - 5 - 30 - 6 = 159 and ends at 195.
    DrawLabelBox(context, appt, label, handle.left - kLabelGap - label.width - 2 * kLabelPadding, handle.top);
}

void DrawAfterBar(const CalendarArea& area, DrawContext& context, const Appointment& appt, const TimeLabel& label,
                  const RectF& handle) {
    DrawClipRect(context, area.layout.content);
    DrawLabelBox(context, appt, label, handle.right + kLabelGap, handle.top);
}

void DrawInsideBox(const CalendarArea& area, DrawContext& context, const Appointment& appt, const TimeLabel& label,
                   const RectF& handle) {
    const RectF& content = area.layout.content;
    // Uses the height of a title strip, so the time gets as much room at the bottom of the box as
    // the title has at the top.
    const float height = ApptTitleStripHeight(area, appt);
    // The strip is measured up from the bottom of the handle, but does not start above the
    // content.
    const RectF rect{std::max(handle.bottom - height, content.top), handle.left, handle.right - kInsideMargin,
                     handle.bottom};
    DrawClipRect(context, RectIntersect(rect, content));
    // Set against the right edge by taking off the measured width, and in the title's colour,
    // which follows the fill of a selected frame.
    DrawText(context, label.text, {rect.right - label.width, rect.top + height - kInsideDescent}, label.font,
             ApptTitleColor(area, appt));
}

}  // namespace

void ViewDrawDragTimeLabels(const CalendarArea& area, DrawContext& context, Appointment& appt, int32_t zoneOffset,
                            int32_t userId) {
    const DragLabels shown = area.drag.labels;
    if (!appt.dragging || shown == DragLabels::None || !area.options.dragTimeLabels) return;
    // The handles come from the shape that belongs to this user. An empty handle means that there
    // is no end here to label.
    const AppointmentShape& shape = ApptUserShape(appt, userId);
    // Made ahead of the branch, since both kinds of view can show the end; the start is needed
    // only on a timeline.
    const TimeLabel end = MakeLabel(area, appt, appt.span.endSeconds, zoneOffset);
    // Away from a timeline just the end time is shown, inside the box.
    if (!ViewIsTimeline(area.view.kind)) {
        if (!shape.endHandle.empty()) DrawInsideBox(area, context, appt, end, shape.endHandle);
        return;
    }
    // Each test rules out only the opposite end, so a value that names neither Start nor End
    // labels both.
    if (shown != DragLabels::End && !shape.startHandle.empty()) {
        const TimeLabel start = MakeLabel(area, appt, appt.span.startSeconds, zoneOffset);
        DrawBeforeBar(area, context, appt, start, shape.startHandle, userId);
    }
    if (shown != DragLabels::Start && !shape.endHandle.empty()) DrawAfterBar(area, context, appt, end, shape.endHandle);
}

}  // namespace velto

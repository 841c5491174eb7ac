// Where the bars and diamonds of a timeline lie, and what they leave behind for hit tests.
#include "views/timeline/bars.h"

#include "render/shapes.h"
#include "views/appointment_box.h"
#include "views/lanes.h"
#include "views/rows/bar_geometry.h"
#include "views/rows/row_list.h"
#include "views/shown.h"
#include "views/time_mapping.h"
#include "views/timeline/bar_paint.h"

namespace velto {
namespace {

// A summary task leaves room for the markers under its ends, which belong to its handles.
constexpr float kSummaryThinning = 3;
// Covers the four rows that PaintSummaryMarkers draws under the bar.
constexpr float kSummaryMarkerHeight = 4;

// Measured from the top of its line
constexpr float kMilestoneMiddle = 9;
// The diamond reaches from 3 to 15 below the line's top, so the hit area of 2 to 18 exceeds it by
// 1 above and 3 below.
constexpr float kMilestoneHitTop = 2;
constexpr float kMilestoneHitBottom = 18;

// Where one span of an appointment is to be drawn.
struct SpanPlace {
    // The visible part of the row. It limits both what is painted and what can be hit.
    RectF rowClip;
    float top = 0;
    bool isSecond = false;
    // Selects whose shape records the span. The Gantt functions leave it at 0.
    int32_t userId = 0;
};

const DateTimeSpan& SpanAt(const Appointment& appt, const SpanPlace& place) {
    return place.isSecond ? appt.secondSpan : appt.span;
}

const SpanColors& ColorsAt(const Appointment& appt, const SpanPlace& place) {
    return place.isSecond ? appt.colors.secondSpan : appt.colors.span;
}

// A height of 0 stands for the full line, and a larger one is capped: 30 in a line of 20 gives 20.
// DrawBar does not apply this cap to an appointment's own height.
int32_t DefaultBarHeight(const AreaOptions& options) {
    return options.barHeight != 0 ? std::min(options.barHeight, options.lineHeight) : options.lineHeight;
}

// Returns the part that can be seen, and so be hit.
RectF RecordSpan(CalendarArea& area, Appointment& appt, const SpanPlace& place, const RectF& rect) {
    AppointmentShape& shape = ViewShapeToDraw(area, appt, place.userId);
    const RectF shown = RectIntersect(rect, place.rowClip);
    // The region takes only the visible part, while `bounds` below gets the whole rectangle even
    // when nothing of it shows. Connectors start from `bounds`, so a second span must leave them
    // alone.
    if (!shown.empty()) RegionInclude(place.isSecond ? shape.secondSpan : shape.box, shown);
    if (!place.isSecond) appt.bounds = rect;
    return shown;
}

void RecordHandles(AppointmentShape& shape, const TimelineBar& bar) {
    // The handles reach down over the summary markers, although the recorded box does not.
    RectF grip = bar.rect;
    if (bar.appt.hasChildren) grip.bottom += kSummaryMarkerHeight;
    shape.startHandle = BarStartHandle(grip);
    shape.endHandle = BarEndHandle(grip);
}

void DrawBar(CalendarArea& area, DrawContext& context, Appointment& appt, const SpanPlace& place) {
    const RectF& content = area.layout.content;
    const DateTimeSpan& span = SpanAt(appt, place);
    const int32_t startX = TimelineXOfTime(area, span.start);
    // A bar that lies wholly beside the content leaves here or below, before anything is recorded.
    // Its `bounds` then keep their earlier value.
    if (ToFloat(startX) > content.right) return;
    // One shorter than a pixel still shows, and can be hit, wherever it lies in its pixel.
    const int32_t endX = std::max(TimelineXOfTime(area, span.end), startX + 1);
    if (ToFloat(endX) < content.left) return;

    RectF rect =
        BarRect(startX, endX, place.top, appt.barHeight != 0 ? appt.barHeight : DefaultBarHeight(area.options));
    // Thinned before RecordSpan, so that hit tests and connectors work with the height that is
    // painted.
    if (appt.hasChildren) rect.bottom -= kSummaryThinning;
    const RectF shown = RecordSpan(area, appt, place, rect);
    if (shown.empty()) return;

    const TimelineBar bar{appt, ColorsAt(appt, place), place.isSecond, rect, shown, place.rowClip, startX, endX};
    // Reached only when part of the bar shows; otherwise the handles are not touched.
    if (!place.isSecond) RecordHandles(ApptUserShape(appt, place.userId), bar);
    const SvgIdScope tag(context, appt.key);
    TimelinePaintBar(area, context, bar);
}

// Only the start of the span counts. The hit rectangle, not the diamond, becomes the task's
// `bounds`, so connectors attach 6 to the left or right of the start and 2 below the line's top.
// Anchor uses the same 6 for a milestone that was not drawn.
void DrawMilestone(CalendarArea& area, DrawContext& context, Appointment& task, const SpanPlace& place) {
    const float x = ToFloat(TimelineXOfTime(area, SpanAt(task, place).start));
    const float left = x - kMilestoneRadius;
    const float right = x + kMilestoneRadius;
    const RectF hit{place.top + kMilestoneHitTop, left, right, place.top + kMilestoneHitBottom};
    if (left > area.layout.content.right || right < area.layout.content.left) return;
    if (RecordSpan(area, task, place, hit).empty()) return;

    const float y = place.top + kMilestoneMiddle;
    // Runs from the left point over the top, right and bottom ones and back. For a start at 200
    // the side points lie at 194 and 206.
    const PathData diamond{{SegmentKind::Move, {left, y}},  {SegmentKind::Line, {x, y - kMilestoneRadius}},
                           {SegmentKind::Line, {right, y}}, {SegmentKind::Line, {x, y + kMilestoneRadius}},
                           {SegmentKind::Line, {left, y}},  {SegmentKind::Close}};
    const SpanColors& colors = ColorsAt(task, place);
    const SvgIdScope tag(context, task.key);
    DrawClipRect(context, place.rowClip);
    DrawPath(context, diamond,
             {.fill = colors.body, .stroke = Pen{task.selected ? area.colors.selection : colors.main}});
}

void DrawTaskSpan(CalendarArea& area, DrawContext& context, Appointment& task, const SpanPlace& place) {
    // The same test serves both spans, so one of them may be drawn without the other.
    if (SpanMeets(SpanAt(task, place), area.layout.displayed)) {
        (task.milestone ? DrawMilestone : DrawBar)(area, context, task, place);
    }
}

// One to a line, flush with the start of the bar.
void DrawTaskUsers(const CalendarArea& area, DrawContext& context, const Appointment& task, const RectF& row,
                   int32_t firstLine) {
    const FontSpec& font = StyleResolve(area, TextElement::AppointmentText, task.bodyFormat.styleId);
    const SvgIdScope tag(context, task.key);
    DrawClipRect(context, area.layout.content);
    int32_t line = firstLine;
    for (const AppointmentUserEntry& entry : task.users) {
        // The line is used up before the user is looked up. An entry whose user is not found
        // therefore leaves its line blank, and the later names do not move up.
        const float top = RowLaneTop(area, row, line++);
        const AreaUser* user = UserFind(area, entry.userId);
        if (!user) continue;
        const AreaPicture* picture = PictureFind(area, user->pictureId);
        // A user without a picture that can be found gets the general user icon.
        const ImageRecord& image = picture ? picture->image : area.look.icons.user;
        const RectF imageRect = ImageRectAt(image, {task.bounds.left, top});
        DrawImage(context, image, imageRect);
        DrawText(context, user->name, {imageRect.right, top + FontLineHeight(font)}, font, kBlack);
    }
}

// A start of 0 means that no second span is set. One that ends where it starts is accepted, and
// DrawBar then makes it one pixel wide.
bool ShowsSecondSpan(const Appointment& task) {
    return task.showSecondSpan && task.secondSpan.start != 0 && task.secondSpan.end >= task.secondSpan.start;
}

}  // namespace

void UserRowsDrawBar(CalendarArea& area, DrawContext& context, Appointment& appt, const RectF& row, int32_t userId) {
    // The lane sets the height within the row. Milestones get no diamond here, and second spans
    // are not drawn.
    DrawBar(area, context, appt,
            {RectIntersect(row, area.layout.content), RowLaneTop(area, row, ApptFirstLane(appt)), false, userId});
}

void GanttDrawTask(CalendarArea& area, DrawContext& context, Appointment& task, const RectF& row) {
    const AreaOptions& options = area.options;
    const RectF rowClip = RectIntersect(row, area.layout.content);
    // Must come before the users are drawn, since it sets the `bounds` that they are tested
    // against and aligned with.
    DrawTaskSpan(area, context, task, {rowClip, row.top});

    const bool hasSecondSpan = ShowsSecondSpan(task);
    if (hasSecondSpan) {
        // With a line height of 20 and a bar height of 12, the second span starts 12 below the
        // row's top for a milestone and 20 below it for a bar.
        const int32_t below = task.milestone ? DefaultBarHeight(options) : options.lineHeight;
        DrawTaskSpan(area, context, task, {rowClip, row.top + ToFloat(below), true});
    }
    if (options.usersUnderBars && task.bounds != RectF{})
        DrawTaskUsers(area, context, task, row, hasSecondSpan ? 3 : 2);
}

}  // namespace velto

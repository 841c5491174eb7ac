// The line that marks the current time, with its handle and its label.
#include "render/shapes.h"
#include "render/text.h"
#include "views/time_mapping.h"
#include "views/time_marks.h"

namespace velto {
namespace {

// From the handle's corner to the point that sits on the line.
constexpr float kTimelineHandleTip = 12;
// Measured downwards here, where the handle lies beside the line; on a timeline the distance runs
// to the right.
constexpr float kGridHandleTip = 5;
// A line this far outside a time grid may still show a part of its handle.
constexpr float kGridHandleReach = 10;

constexpr float kLabelPadding = 2.5f;
constexpr float kLabelCorner = 10;

void DrawOnTimeline(CalendarArea& area, DrawContext& context, Timestamp moment) {
    AreaLayout& layout = area.layout;
    const RectF& content = layout.content;
    // Stored before the test for visibility. TimelineDrawCurrentTimeLabel reads this position
    // instead of working it out, so ViewDrawCurrentTime has to run before it.
    const float x = layout.currentTimePosition = ToFloat(TimelineXOfTime(area, moment));
    if (!(content.left < x && x < content.right)) return;

    DrawClipRect(context, content);
    DrawLine(context, {x, content.top}, {x, content.bottom}, {area.colors.currentTime});

    const ImageRecord& icon = area.look.icons.currentTimeVertical;
    // The handle stands on the content's top edge: with the line at 300, the content from 60 and
    // an icon 16 high, its corner is at 288, 44.
    layout.timeMarkerHandle = ImageRectAt(icon, {x - kTimelineHandleTip, content.top - ToFloat(icon.height)});
    // The handle lies above the content, where the first clip would hide it. The new one still
    // starts at the content's left edge, so the handle cannot run out over what lies beside it.
    DrawClipRect(context, {layout.area.top, content.left, layout.area.right, layout.area.bottom});
    DrawImage(context, icon, layout.timeMarkerHandle);
}

void DrawOnTimeGrid(CalendarArea& area, DrawContext& context, Timestamp moment) {
    AreaLayout& layout = area.layout;
    const RectF& content = layout.content;
    // Only the time of day counts on a grid, so the date is dropped: 09:30 becomes 34200 seconds.
    const float y = layout.currentTimePosition = TimeGridYOfTime(area, static_cast<int32_t>(moment % kSecondsPerDay));
    if (!(content.top - kGridHandleReach <= y && y < content.bottom + kGridHandleReach)) return;

    // Reaches further left than the content, to let the handle beside it show.
    DrawClipRect(context, {content.top, layout.inner.left, content.right, content.bottom});
    // Without the ruler the handle stays empty, as ViewDrawCurrentTime left it, and just the line
    // is drawn.
    if (area.options.showRuler) {
        const ImageRecord& icon = area.look.icons.currentTime;
        layout.timeMarkerHandle = ImageRectAt(icon, {content.left - ToFloat(icon.width), y - kGridHandleTip});
        DrawImage(context, icon, layout.timeMarkerHandle);
    }
    DrawLine(context, {content.left, y}, {content.right, y}, {area.colors.currentTime});
}

}  // namespace

// A marker set in the options wins over the clock, and 0 means none. The offset is added in 64
// bits and the sum is limited to the range of a Timestamp, so it cannot wrap around. The result
// goes down to the whole minute: 34215 becomes 34200.
Timestamp CurrentTimeMarked(const AreaOptions& options) {
    const Timestamp moment = options.timeMarker != 0
                                 ? options.timeMarker
                                 : Saturate<Timestamp>(int64_t{DateNowSeconds()} + options.currentTimeOffset);
    return moment - moment % kSecondsPerMinute;
}

void ViewDrawCurrentTime(CalendarArea& area, DrawContext& context) {
    // Cleared before anything can return, so that no handle from an earlier pass remains once the
    // line is switched off or out of sight.
    area.layout.timeMarkerHandle = {};
    area.layout.currentTimePosition = 0;
    if (!area.options.showCurrentTime) return;
    if (ViewIsTimeline(area.view.kind)) {
        DrawOnTimeline(area, context, CurrentTimeMarked(area.options));
    } else {
        DrawOnTimeGrid(area, context, CurrentTimeMarked(area.options));
    }
}

void TimelineDrawCurrentTimeLabel(const CalendarArea& area, DrawContext& context) {
    if (!area.options.showCurrentTime || !ViewIsTimeline(area.view.kind)) return;
    const TextView text = area.texts.currentTimeLabel;
    const FontSpec& font = StyleResolve(area, TextElement::CurrentTimeLabel);
    const TextSize size = TextMeasure(text, font);
    // A label without text has no size and gets no box.
    if (size.width <= 0 || size.height <= 0) return;

    const float top = area.layout.content.top;
    // One pixel to the right, so that the box leaves the line visible.
    const float left = area.layout.currentTimePosition + 1;
    // The padding counts on both sides: a text of 40 by 14 gets a box of 45 by 19.
    const RectF box{top, left, left + size.width + 2 * kLabelPadding, top + size.height + 2 * kLabelPadding};
    const AreaColors& colors = area.colors;
    DrawClipRect(context, area.layout.content);
    DrawRect(
        context, box,
        {.fill = colors.currentTimeLabelFill, .stroke = Pen{colors.currentTimeLabelBorder}, .corner = kLabelCorner});
    // Not wrapped: the box fits exactly, and rounding would push the last word into a line of its own.
    DrawTextBox(context, text, RectInset(box, kLabelPadding), font, colors.currentTimeLabelText,
                {.fullQuality = false});
}

}  // namespace velto

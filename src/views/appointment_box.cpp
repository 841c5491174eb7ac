// The background, selection frame and handles of an appointment's box or bar.
#include "views/appointment_box.h"

namespace velto {
namespace {

// Paints an appointment's background in one of four styles and works out the measures and colours
// that go with it: corners, selection pens, resize strips, title strip and text colours.
// ApptBoxDrawBackground picks the painter by style, and just the frame style can hand back an area
// that the caller still has to fill. Whether a selected frame is filled is decided in
// ApptIsFilledFrame alone; the frame painter and both text colour functions ask it, so that
// background and texts change together.
constexpr float kTranslucentAlpha = 0.5f;
constexpr float kTitleStripPadding = 2;
constexpr int32_t kLowestTitleStrip = 16;
constexpr int32_t kTallestTitleStrip = 100;

// The colour loses half its strength over the first three quarters and another 0.3 in the last
// one, so it thins out fastest near the end.
GradientSpec FadingGradient(Color16 color) {
    return {.mode = GradientMode::Absolute,
            .stops = {
                {0, ColorWithAlpha(color, 1)}, {0.75f, ColorWithAlpha(color, 0.5f)}, {1, ColorWithAlpha(color, 0.2f)}}};
}

void DrawGradientBox(DrawContext& context, const Appointment& appt, const RectF& box, float corner, Color16 color) {
    GradientSpec gradient = appt.useOwnGradient ? appt.gradient : FadingGradient(color);
    // Sets the ends on a copy, both at the box's top, so the colours run from left to right
    // whatever ends the appointment's own gradient held.
    gradient.start = {box.left, box.top};
    gradient.end = {box.right, box.top};
    DrawRect(context, box, {.fill = color, .gradient = &gradient, .corner = corner});
}

void DrawTranslucentBox(DrawContext& context, const Appointment& appt, const RectF& box, float corner, Color16 color) {
    DrawRect(context, box, {.stroke = Pen{color}, .corner = corner});
    // The body has a colour of its own and goes over the border just drawn; `color` serves the
    // border alone.
    DrawRect(context, box, {.fill = ColorWithAlpha(appt.colors.span.body, kTranslucentAlpha), .corner = corner});
}

// The inside stays clear, so that a translucent body shows the grid behind it.
RectF DrawFrameBox(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& box,
                   Color16 color) {
    RectF inside = RectInset(box, area.options.frameWidth);
    // The left side is thicker by the bar: with a frame of 2 and a bar of 4, a box that starts at
    // 10 has its inside at 16.
    inside.left += ToFloat(area.options.frameBarWidth);
    RectF opening = inside;
    // The hole starts a pixel further right than the inside that is returned, so the caller's fill
    // overlaps the frame there and no gap can show between them.
    opening.left += 1;
    if (opening.empty() || ApptIsFilledFrame(area, appt)) {
        DrawRect(context, box, {.fill = color});
        // The empty result tells the caller that nothing is left to fill.
        return {};
    }
    DrawFillRegion(context, {{{box}, {.rect = opening, .exclude = true}}}, color);
    return inside;
}

}  // namespace

float AreaCornerSize(const CalendarArea& area) {
    return area.look.roundedCorners ? ToFloat(area.look.cornerSize) : 0;
}

RectF ApptBoxDrawBackground(const CalendarArea& area, DrawContext& context, const Appointment& appt, BoxStyle style,
                            const RectF& box, Color16 mainColor) {
    // In a Gantt view an appointment with children keeps square corners, even when the look rounds
    // the others.
    const bool summaryTask = area.view.kind == ViewKind::Gantt && appt.hasChildren;
    const float corner = summaryTask ? 0 : AreaCornerSize(area);
    switch (style) {
        case BoxStyle::Filled:
            DrawShadowRect(context, box, corner, mainColor, area.look.shadow);
            break;
        case BoxStyle::Translucent:
            DrawTranslucentBox(context, appt, box, corner, mainColor);
            break;
        case BoxStyle::Gradient:
            DrawGradientBox(context, appt, box, corner, mainColor);
            break;
        case BoxStyle::Frame:
            return DrawFrameBox(area, context, appt, box, mainColor);
    }
    return {};
}

Pen AreaSelectionPen(const CalendarArea& area) {
    return {area.colors.selection, ToFloat(area.options.selectionWidth)};
}

ShapeStyle AllDaySelectionStyle(const CalendarArea& area) {
    return {.stroke = AreaSelectionPen(area), .corner = ToFloat(area.look.cornerSize)};
}

// With two strips, a length of 10 gives (10 - 1) / 3 = 3 for each and leaves a middle of 4. From
// 16 on the strips have their full 5, and below 4 there are none.
float ApptResizeStrip(float length, int32_t strips) {
    // A middle longer than a pixel holds a whole one, wherever the box lies in its pixels.
    const float strip = std::min(kHandleSize, (length - 1) / ToFloat(strips + 1));
    return strip >= 1 ? strip : 0;
}

RectF BarStartHandle(const RectF& bar) {
    const float strip = ApptResizeStrip(bar.width(), 2);
    // RectF takes its sides in the order top, left, right, bottom.
    return strip > 0 ? RectF{bar.top, bar.left, bar.left + strip, bar.bottom} : RectF{};
}

RectF BarEndHandle(const RectF& bar) {
    const float strip = ApptResizeStrip(bar.width(), 2);
    return strip > 0 ? RectF{bar.top, bar.right - strip, bar.right, bar.bottom} : RectF{};
}

float ApptTitleStripHeight(const CalendarArea& area, const Appointment& appt) {
    const TextFormat& format = appt.titleFormat;
    const float line = FontLineHeight(StyleResolve(area, TextElement::AppointmentTitle, format.styleId));
    // Fractions are dropped before the limits apply: a line of 14.6 with insets of 1 and 1 makes
    // 18.6, so 18.
    const int32_t height = Truncate(line + kTitleStripPadding + format.insets.top + format.insets.bottom);
    return ToFloat(std::clamp(height, kLowestTitleStrip, kTallestTitleStrip));
}

bool ApptIsFilledFrame(const CalendarArea& area, const Appointment& appt) {
    // Goes by the style stored in the appointment, not by the one passed to ApptBoxDrawBackground.
    return appt.selected && appt.boxStyle == BoxStyle::Frame && area.options.fillSelectedFrames;
}

Color16 ApptTitleColor(const CalendarArea& area, const Appointment& appt) {
    return ApptIsFilledFrame(area, appt) ? appt.colors.selectedTitle : appt.colors.span.title;
}

Color16 ApptTextColor(const CalendarArea& area, const Appointment& appt) {
    return ApptIsFilledFrame(area, appt) ? appt.colors.selectedText : appt.colors.span.text;
}

}  // namespace velto

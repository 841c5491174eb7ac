// Painting a timeline's bar: body, progress, texts and markers.
#include "views/timeline/bar_paint.h"

#include "render/shapes.h"
#include "views/appointment_box.h"
#include "views/rows/bar_geometry.h"

namespace velto {
namespace {

// A bar of exactly this height still goes without a title band.
constexpr float kTallestBarWithoutBand = 20;
constexpr int32_t kFullProgress = 100;
constexpr float kTextBesideGap = 5;
constexpr float kSummaryMarkerInset = 4;
constexpr int32_t kSummaryMarkerRadius = 3;
// At this width the two dots just meet. The large one at the start covers 3 to 8 and the small one
// 8 to 11, counted from the bar's left. In a narrower bar they would overlap.
constexpr float kNarrowestArmedBar = 15;

// What a bar's box style comes to in this view and at this height.
struct BarLook {
    BoxStyle style = BoxStyle::Filled;
    float corner = 0;
    float band = 0;    // the height of the title band; 0 without one
    // Nonzero only for the Frame style. The body, progress and texts all shift right by it.
    float stripe = 0;  // the width of a frame's left side
};

// Returns 0 where the bar gets no band, and the other functions take that 0 as the sign to lay out
// a single text. With a description there must also be more than a corner's height left under the
// band. A bar 24 high with a band of 18 and a corner of 8 gets none, since 24 is not above 26;
// without a description it gets the 18.
float TitleBandHeight(const CalendarArea& area, const TimelineBar& bar, float corner) {
    const float height = bar.rect.height();
    if (area.view.kind != ViewKind::UserRows || !bar.appt.showHeader || height <= kTallestBarWithoutBand) return 0;
    const float band = ApptTitleStripHeight(area, bar.appt);
    return height > band + (bar.appt.description.text.empty() ? 0 : corner) ? band : 0;
}

BarLook LookOf(const CalendarArea& area, const TimelineBar& bar) {
    const Appointment& appt = bar.appt;
    // In the Gantt view each bar is Filled whatever its own style. Elsewhere selecting a bar turns
    // it to Filled too, except that a Frame stays a Frame and so keeps its stripe.
    const bool keepsStyle = area.view.kind != ViewKind::Gantt && (!appt.selected || appt.boxStyle == BoxStyle::Frame);
    const BoxStyle style = keepsStyle ? appt.boxStyle : BoxStyle::Filled;
    const float corner = appt.hasChildren ? 0 : AreaCornerSize(area);
    return {style, corner, TitleBandHeight(area, bar, corner),
            style == BoxStyle::Frame ? ToFloat(area.options.frameBarWidth) : 0};
}

// Inside the edge, under the title band and beside the stripe.
RectF BodyRect(const RectF& rect, const BarLook& look) {
    // The band is measured from the bar's top and so already contains the edge. That is why the
    // larger of the two counts, not their sum.
    return {rect.top + std::max(look.band, 1.0f), rect.left + 1 + look.stripe, rect.right - 1, rect.bottom - 1};
}

// Fills a rounded rectangle, and squares off the corners that lie in `square`.
void FillPartlyRounded(DrawContext& context, const RectF& rect, float corner, const RectF& square, Color16 color) {
    if (rect.empty()) return;
    DrawRect(context, rect, {.fill = color, .corner = corner});
    // Painting the patch over the rounded shape gives square corners where it covers them. An
    // empty `square` leaves all four round.
    const RectF patch = RectIntersect(rect, square);
    if (corner > 0 && !patch.empty()) DrawFillRect(context, patch, color);
}

void PaintBody(const CalendarArea& area, DrawContext& context, const TimelineBar& bar, const BarLook& look) {
    // PaintProgress follows directly and sets no clip of its own, so it relies on this one.
    DrawClipRect(context, bar.rowClip);
    ApptBoxDrawBackground(area, context, bar.appt, look.style, bar.rect, bar.colors.main);
    RectF body = BodyRect(bar.rect, look);
    if (look.style == BoxStyle::Filled) {
        // The patch squares the two upper corners, which touch the band, and stops half a corner
        // above the bar's bottom so that the lower ones stay round. With a corner of 8 and a
        // bottom at 40 it ends at 36.
        const RectF underBand{body.top, body.left, body.right, bar.rect.bottom - look.corner / 2};
        FillPartlyRounded(context, body, look.corner, look.band > 0 ? underBand : RectF{}, bar.colors.body);
    } else if (look.style == BoxStyle::Frame) {
        body.top = bar.rect.top + 1;
        // The frame is square whatever the corners are, and a rounded body would leave gaps in it.
        if (!body.empty()) DrawRect(context, body, {.fill = bar.colors.body});
    }
    if (bar.appt.outlined) DrawRect(context, bar.rect, {.stroke = Pen{bar.appt.colors.outline}, .corner = look.corner});
}

void PaintProgress(DrawContext& context, const TimelineBar& bar, const BarLook& look) {
    const int32_t progress = bar.appt.progress;
    // A progress of 0 draws nothing, and neither does a value above 100.
    if (progress < 1 || progress > kFullProgress) return;
    const RectF body = BodyRect(bar.rect, look);
    // The share is taken of the true length, because the rectangle may have been cut off. With
    // ends at 100 and 302, no stripe and a progress of 50, the inner ends are 101 and 301 and the
    // edge falls on 201. If that lies left of a cut body, the rectangle is empty and
    // FillPartlyRounded returns.
    const double start = bar.startX + 1.0 + look.stripe;
    const double end = bar.endX - 1.0;
    const float edge = std::min(ToFloat(start + (end - start) * progress / kFullProgress), body.right);

    // It ends square, except among the bar's own corners.
    const float radius = look.corner / 2;
    // `corner` counts as a diameter here. With a corner of 8 the end is squared only when it lies
    // more than 8 right of the bar's left side and more than 4 left of the body's right side.
    // Nearer to either, the round end is kept.
    const bool endsSquare = edge - radius > bar.rect.left + radius && edge < body.right - radius;
    FillPartlyRounded(context, {body.top, body.left, edge, body.bottom}, look.corner,
                      endsSquare ? RectF{body.top, edge - radius, edge, body.bottom} : RectF{}, bar.colors.main);
}

void PaintSelection(const CalendarArea& area, DrawContext& context, const TimelineBar& bar, const BarLook& look) {
    // Clipped to the whole content, not to the row as the body is.
    DrawClipRect(context, area.layout.content);
    DrawRect(context, bar.rect, {.stroke = AreaSelectionPen(area), .corner = look.corner});
}

// Texts and icons stay in sight when the bar starts left of the content.
void WriteInside(const CalendarArea& area, DrawContext& context, const TimelineBar& bar, const BarLook& look) {
    // Only the left side follows the visible part; the right side stays that of the bar's
    // rectangle.
    const RectF box{bar.rect.top, bar.shown.left + look.stripe, bar.rect.right, bar.rect.bottom};
    BoxTexts texts{.secondSpan = bar.isSecondSpan};
    if (look.band > 0) {
        // Both text boxes are cut at the bottom of the row here, so this branch sets no text clip
        // as the other one does.
        const float bandBottom = std::min(box.top + look.band, bar.rowClip.bottom);
        texts.title = RectF{box.top, box.left, box.right, bandBottom};
        texts.body = RectF{bandBottom, box.left, box.right, std::min(box.bottom, bar.rowClip.bottom)};
    } else {
        (area.options.showTitles ? texts.title : texts.body) = box;
        texts.clip = bar.shown;
    }
    if (area.options.barTexts) ApptBoxDrawText(area, context, bar.appt, texts);
    // A bar with a title band gets its icons even when bar texts are turned off.
    if (area.options.barTexts || look.band > 0) {
        ApptBoxDrawIcons(area, context, bar.appt, {box.left + kBarIconInset, box.top + kBarIconInset}, bar.shown);
    }
}

void WriteBeside(const CalendarArea& area, DrawContext& context, const TimelineBar& bar) {
    const RectF& content = area.layout.content;
    const RectF box{bar.rect.top, bar.rect.right + kTextBesideGap, content.right, bar.rect.bottom};
    DrawClipRect(context, content);
    ApptBoxDrawBodyText(area, context, bar.appt, box, bar.appt.colors.span.text);
}

// A small triangle hangs under each end.
void PaintSummaryMarkers(DrawContext& context, const TimelineBar& bar) {
    DynArray<RectF> lines;
    // Each marker is four rows of shrinking reach: 3, 2, 1 and 0 pixels to either side of `x`.
    // They start at the bar's bottom, which DrawBar has raised by 3 for a task with children, so
    // the last row lies on the bottom the bar would otherwise have had.
    for (const float x : {bar.rect.left + kSummaryMarkerInset, bar.rect.right - kSummaryMarkerInset}) {
        for (int32_t line = 0; line <= kSummaryMarkerRadius; ++line) {
            const float y = bar.rect.bottom + ToFloat(line);
            const float reach = ToFloat(kSummaryMarkerRadius - line);
            ArrayAppend(lines, {y, x - reach, x + reach, y});
        }
    }
    DrawClipRect(context, bar.rowClip);
    DrawLines(context, lines, {bar.colors.main});
}

// A dot at each end; the larger one marks where a link would start.
void PaintLinkDots(DrawContext& context, const TimelineBar& bar, bool fromStart) {
    constexpr float kLarge = 5;
    constexpr float kSmall = 3;
    constexpr float kMiddle = 7.5f;
    constexpr float kStartInset = 3;
    constexpr float kEndInset = 4;
    const auto dot = [&](float left, float size) {
        const float top = bar.rect.top + kMiddle - size / 2;
        DrawEllipse(context, {top, left, left + size, top + size}, {.fill = kBlack});
    };
    const float endSize = fromStart ? kSmall : kLarge;
    DrawClipRect(context, bar.rowClip);
    dot(bar.rect.left + kStartInset, fromStart ? kLarge : kSmall);
    // The dot is placed by its left side, so its own size comes off as well to keep the gap on the
    // right at 4.
    dot(bar.rect.right - kEndInset - endSize, endSize);
}

}  // namespace

// The order decides what lies on top: progress covers the body, and texts cover both. Each step
// after the progress that needs another clip sets it itself.
void TimelinePaintBar(const CalendarArea& area, DrawContext& context, const TimelineBar& bar) {
    const Appointment& appt = bar.appt;
    const BarLook look = LookOf(area, bar);
    PaintBody(area, context, bar, look);
    PaintProgress(context, bar, look);
    // The selection outline and the link dots belong to the first span only; a second span shows
    // neither.
    if (appt.selected && !bar.isSecondSpan) PaintSelection(area, context, bar, look);
    WriteInside(area, context, bar, look);
    if (look.band == 0 && area.options.textBesideBars) WriteBeside(area, context, bar);
    if (appt.hasChildren) PaintSummaryMarkers(context, bar);

    const LinkArm& arm = area.drag.linkArm;
    if (arm.armed && arm.task == appt.id && !bar.isSecondSpan && bar.rect.width() >= kNarrowestArmedBar) {
        PaintLinkDots(context, bar, arm.fromStart);
    }
}

}  // namespace velto

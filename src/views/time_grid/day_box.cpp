// Drawing the box of a timed appointment on one day.
#include "views/time_grid/day_box.h"

#include <cmath>

#include "render/shapes.h"
#include "views/appointment_box.h"

namespace velto {
namespace {

// Draws one day's piece of a timed appointment, either as a real box or as the ghost shown during
// a drag. DivideBox first settles the style and the rectangles of the box, its body and its title
// strip; the background, the contents and the selection frame are then drawn from those parts, in
// that order. Where the appointment goes on beyond the day, the outer rectangle is pushed out of
// sight, so that the clip to the content hides the edge that should not show.
constexpr float kIconMargin = 2;

// The parts of a box. A box without a title strip has no `strip`.
struct BoxParts {
    BoxStyle style;
    float corner = 0;
    RectF outer;  // reaches out of sight where the appointment goes on
    RectF body;
    std::optional<RectF> strip;
};

// A ghost is translucent whatever its own style. Selection turns the other styles into Filled, but
// a Frame stays a Frame.
BoxStyle StyleToDraw(const Appointment& appt, const DayBox& box) {
    if (box.ghost) return BoxStyle::Translucent;
    return appt.selected && appt.boxStyle != BoxStyle::Frame ? BoxStyle::Filled : appt.boxStyle;
}

RectF OuterRect(const CalendarArea& area, const DayBox& box) {
    RectF outer = box.rect;
    if (!box.starts) outer.top -= kOverhang;
    // On the first day the bottom is measured from the content, not from the box; on a middle day
    // it is the box's own bottom that moves down.
    if (!box.ends) outer.bottom = (box.starts ? area.layout.content.bottom : outer.bottom) + kOverhang;
    return outer;
}

std::optional<RectF> TitleStrip(const CalendarArea& area, const Appointment& appt, const DayBox& box, float corner) {
    if (!box.starts || !appt.showHeader) return std::nullopt;
    const float height = ApptTitleStripHeight(area, appt);
    // A description needs room below the strip for the rounded corner. With a strip of 16 and a
    // corner of 4, a box 20.7 high counts as 20 and gets no strip, while one of 21 does; without a
    // description 17 is enough.
    const float needed = height + (appt.description.text.empty() ? 0 : corner);
    if (std::trunc(box.rect.height()) <= needed) return std::nullopt;
    return RectF{box.rect.top, box.rect.left, box.rect.right, box.rect.top + height};
}

BoxParts DivideBox(const CalendarArea& area, const Appointment& appt, const DayBox& box) {
    BoxParts parts{StyleToDraw(appt, box)};
    const bool framed = parts.style == BoxStyle::Frame;
    parts.corner = framed ? 0 : AreaCornerSize(area);
    parts.outer = OuterRect(area, box);
    // On the first day the body follows the outer rectangle, even out of sight; on later days it
    // stays within the day's own rectangle.
    parts.body = RectInset(box.starts ? parts.outer : box.rect, 1);
    parts.strip = TitleStrip(area, appt, box, parts.corner);

    const float indent = framed ? ToFloat(area.options.frameBarWidth) : 0;
    // The bar at the left of a frame takes its width from both the body and the strip. The indent
    // is zero for other styles.
    parts.body.left += indent;
    if (parts.strip) {
        parts.strip->left += indent;
        parts.body.top = parts.strip->bottom;
    }
    return parts;
}

void FillBody(DrawContext& context, const Appointment& appt, const RectF& rect, float corner) {
    DrawRect(context, rect, {.fill = appt.colors.span.body, .corner = corner});
}

void DrawBackground(const CalendarArea& area, DrawContext& context, const Appointment& appt, const DayBox& box,
                    const BoxParts& parts) {
    const RectF inside = ApptBoxDrawBackground(area, context, appt, parts.style, parts.outer, appt.colors.span.main);
    FillBody(context, appt, inside, 0);

    // A middle day has neither a first nor a last edge to round, so its corners are square.
    const float corner = box.starts || box.ends ? parts.corner : 0;
    if (parts.style == BoxStyle::Filled) {
        FillBody(context, appt, box.starts ? parts.body : RectInset(parts.outer, 1), corner);
        if (parts.strip && corner > 0) {
            // The body meets the strip with square corners.
            const RectF& body = parts.body;
            // Covers the rounded upper corners left by the fill above, but stops short of the
            // lower ones. A corner of 5 leaves the last 2 units alone.
            FillBody(context, appt, {body.top, body.left, body.right, parts.outer.bottom - std::trunc(corner / 2)}, 0);
        }
    }
    if (appt.outlined && !box.ghost) {
        DrawRect(context, box.starts ? parts.outer : box.rect, {.stroke = Pen{appt.colors.outline}, .corner = corner});
    }
}

void DrawIcons(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& rect) {
    ApptBoxDrawIcons(area, context, appt, {rect.left + kIconMargin, rect.top + kIconMargin},
                     RectIntersect(rect, area.layout.content));
}

void DrawContents(const CalendarArea& area, DrawContext& context, const Appointment& appt, const DayBox& box,
                  const BoxParts& parts) {
    BoxTexts texts{.body = parts.body};
    // Later days show icons and body text, but no title.
    if (!box.starts) {
        DrawIcons(area, context, appt, box.rect);
    } else if (parts.strip) {
        DrawIcons(area, context, appt, *parts.strip);
        texts = {.title = parts.strip, .body = parts.body, .startTime = box.startTime};
    } else if (area.options.showTitles) {
        DrawIcons(area, context, appt, parts.body);
        // Replaces the texts as a whole, so the body is dropped and the title takes its place.
        if (appt.showHeader) texts = {.title = parts.body};
    } else if (appt.showHeader) {
        texts.title = RectF{};  // shows nothing, but keeps the description from making room for icons
    }
    ApptBoxDrawText(area, context, appt, texts);
}

}  // namespace

void DayBoxDraw(const CalendarArea& area, DrawContext& context, const Appointment& appt, const DayBox& box) {
    const BoxParts parts = DivideBox(area, appt, box);
    DrawClipRect(context, area.layout.content);
    DrawBackground(area, context, appt, box, parts);
    DrawContents(area, context, appt, box, parts);
    // Drawn last to lie on top, under a clip set anew because drawing the contents may have
    // changed it.
    if (appt.selected && !box.ghost && !ApptIsFilledFrame(area, appt)) {
        DrawClipRect(context, area.layout.content);
        DrawRect(context, parts.outer, {.stroke = AreaSelectionPen(area), .corner = parts.corner});
    }
}

}  // namespace velto

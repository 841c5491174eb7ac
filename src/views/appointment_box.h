// What every box and bar of an appointment is made of: background, texts and icons.
#pragma once

#include <optional>

#include "model/area.h"
#include "render/draw_context.h"

namespace velto {

// Returns the inside of a frame, which the caller fills; empty for the other styles.
RectF ApptBoxDrawBackground(const CalendarArea& area, DrawContext& context, const Appointment& appt, BoxStyle style,
                            const RectF& box, Color16 mainColor);

// The height of the strip that holds a title: 16 to 100 pixels, by its font and insets.
float ApptTitleStripHeight(const CalendarArea& area, const Appointment& appt);

Color16 ApptTitleColor(const CalendarArea& area, const Appointment& appt);
Color16 ApptTextColor(const CalendarArea& area, const Appointment& appt);

struct BoxTexts {
    std::optional<RectF> title{};
    std::optional<RectF> body{};
    std::optional<RectF> clip{};         // else each rectangle, cut to the content or the all-day band
    std::optional<int32_t> startTime{};  // seconds of the day, to be written before the title
    bool secondSpan = false;             // in the second span's colours
};

// Changes the clip.
void ApptBoxDrawText(const CalendarArea& area, DrawContext& context, const Appointment& appt, const BoxTexts& texts);
void ApptBoxDrawBodyText(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& rect,
                         Color16 color);
void ApptBoxDrawTitleText(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& rect,
                          Color16 color, TextView prefix = {}, bool wrap = false);

// The height of the wrapped text with its insets; 0 for no text or no width.
float ApptBoxMeasureBodyHeight(const CalendarArea& area, const Appointment& appt, float width);
float ApptBoxMeasureTitleHeight(const CalendarArea& area, const Appointment& appt, float width);

// The built-in white icons have black twins, for a light background.
enum class IconSet { Normal, Black };

// From left to right. Changes the clip when it is given one and has something to draw.
void ApptBoxDrawIcons(const CalendarArea& area, DrawContext& context, const Appointment& appt, PointF corner,
                      std::optional<RectF> clip = std::nullopt, IconSet set = IconSet::Normal);

}  // namespace velto

// What every box and bar of an appointment is made of: background, texts and icons.
#pragma once

#include <optional>

#include "model/area.h"
#include "render/shapes.h"

namespace velto {

constexpr float kHandleSize = 5;
// How far a box or bar that goes on is drawn past the edge, to keep its corners out of sight.
constexpr float kOverhang = 100;

// The size of the corners of boxes and bars; 0 while they are square.
float AreaCornerSize(const CalendarArea& area);

// Returns the inside of a frame, which the caller fills; empty for the other styles.
RectF ApptBoxDrawBackground(const CalendarArea& area, DrawContext& context, const Appointment& appt, BoxStyle style,
                            const RectF& box, Color16 mainColor);

// For the frame around a selected box or bar.
Pen AreaSelectionPen(const CalendarArea& area);
// The frame around a selected all-day bar, which stays round while the bars are square.
ShapeStyle AllDaySelectionStyle(const CalendarArea& area);

// The length of each strip by which a box or bar of that length along its time axis is resized, when it has that
// many of them. The strips leave a middle a pixel longer than one of them, which moves it, so that the user can
// always take hold of it: a short box has shorter strips, and one without a whole pixel for each, such as an
// appointment without length, has none.
float ApptResizeStrip(float length, int32_t strips);

// The strips by which a horizontal bar is resized; empty on a bar too narrow for them.
RectF BarStartHandle(const RectF& bar);
RectF BarEndHandle(const RectF& bar);

// The height of the strip that holds a title: 16 to 100 pixels, by its font and insets.
float ApptTitleStripHeight(const CalendarArea& area, const Appointment& appt);

// Shows its selection by being filled with its main colour, so its texts need colours of their own.
bool ApptIsFilledFrame(const CalendarArea& area, const Appointment& appt);
Color16 ApptTitleColor(const CalendarArea& area, const Appointment& appt);
Color16 ApptTextColor(const CalendarArea& area, const Appointment& appt);

inline bool AreaWrapsBarTitles(const CalendarArea& area) {
    return area.options.wrapText && area.options.textLines > 1;
}

struct BoxTexts {
    std::optional<RectF> title{};
    std::optional<RectF> body{};
    std::optional<RectF> clip{};         // else each rectangle, cut to the content or the all-day band
    std::optional<int32_t> startTime{};  // seconds of the day, to be written before the title
    bool secondSpan = false;             // in the second span's colours
};

// Changes the clip where it has something to draw.
void ApptBoxDrawText(const CalendarArea& area, DrawContext& context, const Appointment& appt, const BoxTexts& texts);
void ApptBoxDrawBodyText(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& rect,
                         Color16 color);
void ApptBoxDrawTitleText(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& rect,
                          Color16 color, TextView prefix = {}, bool wrap = false);

// The caption is the text that stands for an appointment where only one fits: by the area's choice its title,
// or its description, which always wraps.
void ApptBoxDrawCaption(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& rect,
                        Color16 color, bool wrap = false);
// Wrapped, with its insets; 0 for no text or no width. A text higher than `enough` may be measured only that far.
float ApptBoxMeasureCaptionHeight(const CalendarArea& area, const Appointment& appt, float width,
                                  float enough = kReach);

// The built-in white icons have black twins, for a light background.
enum class IconSet { Normal, Black };

// From left to right. Changes the clip when it is given one and has something to draw.
void ApptBoxDrawIcons(const CalendarArea& area, DrawContext& context, const Appointment& appt, PointF corner,
                      std::optional<RectF> clip = std::nullopt, IconSet set = IconSet::Normal);

}  // namespace velto

// What the two styles of the date picker differ in: their measures and their paint.
#pragma once

#include "monthcal/picker.h"
#include "render/text.h"

namespace velto {

constexpr Color16 kPickerText = ColorFromRgb(0x424242);
constexpr Color16 kPickerSelectedWeek = ColorFromRgb(0xC1C6CE);

// Of one month, in pixels.
struct MonthMeasures {
    float width;
    bool sideBySide;
    float gapBelow;     // before the next month of a stack
    float firstColumn;  // from the month's left
    float cellWidth;
    float gapAboveGrid;  // below the weekday names
    float rowPitch;
    float cellHeight;  // cells stand on the bottom of their row
    float weekNumberWidth;
    float weekNumberHeight;
};

// What every step of the paint gets.
struct Easel {
    DrawContext& context;
    const MonthCalendarArea& picker;
    MonthMeasures measures;
};

struct DayToPaint {
    RectF cell;
    UString number;
    const FontSpec& font;
    std::optional<Color16> markColor;
    bool selected;
    bool inMonth;  // else it fills up the first or last week
};

struct MonthCalLook {
    FontSpec MonthCalFonts::*dayFont;
    MonthMeasures (*measure)(const MonthCalendarArea&);

    // In the order of painting
    void (*background)(const Easel&);
    void (*header)(const Easel&, const RectF& box, TextView text);
    void (*weekday)(const Easel&, const RectF& box, TextView name);
    void (*week)(const Easel&, const RectF& row, bool selected);
    void (*weekNumber)(const Easel&, const RectF& box, TextView number);
    void (*day)(const Easel&, const DayToPaint&);
    void (*gridLines)(const Easel&, const RectF& grid, int32_t rows);  // null for none
};

extern const MonthCalLook kFlatLook;
extern const MonthCalLook kGradientLook;

// Where a line of text starts that is centred in the box, with its baseline `rise` above the bottom.
inline PointF CenteredBaseline(TextView text, const FontSpec& font, const RectF& box, float rise) {
    return {box.left + (box.width() - FontMeasureText(font, text)) / 2, box.bottom - rise};
}

}  // namespace velto

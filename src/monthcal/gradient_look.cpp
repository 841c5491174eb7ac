// The gradient style of the date picker: embossed texts in a ruled grid, on shaded grey.
#include "monthcal/look.h"
#include "render/shapes.h"

namespace velto {
namespace {

// Measures and paints a month in the gradient style, reached by the walk in drawing.cpp through
// kGradientLook. Most texts are drawn twice, a shadow and then the text one pixel above it, which
// gives the relief. Months are stacked whatever the picker asks for, because Measure reports the
// full width and never side by side. The grid lines come last in each month, once the number of
// week rows is known, and so lie over the fills of the cells.
constexpr Color16 kBackgroundTop = ColorFromRgb(0xECEFF2);
constexpr Color16 kBackgroundBottom = ColorFromRgb(0xC8CDD3);
constexpr Color16 kSelectedDayTop = ColorFromRgb(0x80B9F1);
constexpr Color16 kSelectedDayBottom = ColorFromRgb(0x0072E2);
constexpr Color16 kShadowBlue = ColorFromRgb(0x173E6A);
constexpr Color16 kOtherMonth = ColorFromRgb(0xD4D4D4);
constexpr Color16 kGridLine = ColorFromRgb(0xBCC6D4);

// The pitch of the rows, the height of the cells and the spacing of the grid lines all come from
// this, so the lines meet the edges of the cells.
constexpr float kRowHeight = 24;
constexpr float kWeekNumberWidth = 20;
constexpr float kWeekNumberRise = 8;
constexpr float kDayRise = 7;
constexpr float kRelief = 1;  // how far a text stands above its shadow
constexpr size_t kWeekdayLetters = 2;

MonthMeasures Measure(const MonthCalendarArea& picker) {
    // Without week numbers the column disappears and the days share the full width. With them, a
    // width of 230 leaves (230 - 20) / 7 = 30 for each day.
    const float weekNumberWidth = picker.weekNumbers ? kWeekNumberWidth : 0;
    return {.width = picker.rect.width(),
            .sideBySide = false,
            .gapBelow = 10,
            .firstColumn = weekNumberWidth,
            .cellWidth = (picker.rect.width() - weekNumberWidth) / kDaysPerWeek,
            .gapAboveGrid = 5,
            .rowPitch = kRowHeight,
            .cellHeight = kRowHeight,
            .weekNumberWidth = weekNumberWidth,
            .weekNumberHeight = kRowHeight};
}

void PaintShaded(const Easel& easel, const RectF& rect, Color16 top, Color16 bottom) {
    GradientSpec gradient;
    // The two ends are given in the same coordinates as the rectangle, and their equal x makes the
    // shading run straight down.
    gradient.mode = GradientMode::Absolute;
    gradient.start = {rect.left, rect.top};
    gradient.end = {rect.left, rect.bottom};
    gradient.stops = {{0, top}, {1, bottom}};
    DrawRect(easel.context, rect, {.fill = top, .gradient = &gradient, .edges = Edges::Aliased});
}

void PaintEmbossed(const Easel& easel, TextView text, PointF baseline, const FontSpec& font, Color16 color,
                   Color16 shadow) {
    // The shadow goes first, so that the text covers it where the two overlap.
    DrawText(easel.context, text, {baseline.x, baseline.y + kRelief}, font, shadow);
    DrawText(easel.context, text, baseline, font, color);
}

void PaintBackground(const Easel& easel) {
    PaintShaded(easel, easel.picker.rect, kBackgroundTop, kBackgroundBottom);
}

// A header that is too wide may take a second line.
void PaintHeader(const Easel& easel, const RectF& box, TextView text) {
    // Twice the height of the box: a header from 0 to 16 may use 0 to 32.
    const RectF twoLines{box.top, box.left, box.right, box.bottom + box.height()};
    const TextOptions options{.horizontal = HAlign::Center, .wrap = true, .clipToBox = true};
    const FontSpec& font = easel.picker.fonts.header;
    DrawTextBox(easel.context, text, twoLines, font, kWhite, options);
    // Text in a box has no baseline to shift, so the box itself moves up by the relief and the
    // white copy stays in place as the shadow.
    DrawTextBox(easel.context, text, RectOffset(twoLines, 0, -kRelief), font, kPickerText, options);
}

void PaintWeekday(const Easel& easel, const RectF& box, TextView name) {
    const MonthCalFonts& fonts = easel.picker.fonts;
    // A copy, since the name is only a view and the full stop has to be appended: "Monday" becomes
    // "Mo.".
    UString text = name.substr(0, kWeekdayLetters);
    UStringAppendChar(text, u'.');
    // The baseline hangs from the line height of the header font, not of the weekday font, so a
    // change of the header font moves these names too.
    const RectF line{box.top, box.left, box.right, box.top + FontLineHeight(fonts.header)};
    PaintEmbossed(easel, text, CenteredBaseline(text, fonts.weekday, line, kRelief), fonts.weekday, kPickerText,
                  kWhite);
}

void PaintWeek(const Easel& easel, const RectF& row, bool selected) {
    // The row spans the whole month, so the colour also runs behind the week number. Other weeks
    // leave the shaded background visible.
    if (selected) DrawFillRect(easel.context, row, kPickerSelectedWeek);
}

void PaintWeekNumber(const Easel& easel, const RectF& box, TextView number) {
    const FontSpec& font = easel.picker.fonts.gradientDay;
    DrawText(easel.context, number, CenteredBaseline(number, font, box, kWeekNumberRise), font, kShadowBlue);
}

void PaintDay(const Easel& easel, const DayToPaint& day) {
    // Measured with the day's own font, which a mark's style may have replaced, so the number
    // stays centred.
    const PointF baseline = CenteredBaseline(day.number, day.font, day.cell, kDayRise);
    // Selection is tested first: it hides the colour of a mark, and it shows on days of a
    // neighbouring month as well.
    if (day.selected) {
        PaintShaded(easel, day.cell, kSelectedDayTop, kSelectedDayBottom);
        PaintEmbossed(easel, day.number, baseline, day.font, kWhite, kShadowBlue);
    } else if (day.inMonth) {
        if (day.markColor) DrawFillRect(easel.context, day.cell, *day.markColor);
        PaintEmbossed(easel, day.number, baseline, day.font, kPickerText, kWhite);
    } else {
        // Days that fill up the first or last week get neither a mark's colour nor a relief.
        DrawText(easel.context, day.number, baseline, day.font, kOtherMonth);
    }
}

void PaintGridLines(const Easel& easel, const RectF& grid, int32_t rows) {
    DynArray<RectF> lines;
    // One line more than there are rows, to close the grid at the bottom. Five rows give six lines
    // across, and with the six between the columns twelve in all; the left and right sides stay
    // open.
    for (int32_t row = 0; row <= rows; ++row) {
        const float y = grid.top + ToFloat(row) * kRowHeight;
        ArrayAppend(lines, {y, grid.left, grid.right, y});
    }
    for (int32_t column = 1; column < kDaysPerWeek; ++column) {
        const float x = grid.left + ToFloat(column) * easel.measures.cellWidth;
        ArrayAppend(lines, {grid.top, x, x, grid.bottom});
    }
    DrawLines(easel.context, lines, {kGridLine});
}

}  // namespace

// The extern declaration in look.h gives this constant external linkage; a const without it would
// be visible in this source file alone.
const MonthCalLook kGradientLook{.dayFont = &MonthCalFonts::gradientDay,
                                 .measure = Measure,
                                 .background = PaintBackground,
                                 .header = PaintHeader,
                                 .weekday = PaintWeekday,
                                 .week = PaintWeek,
                                 .weekNumber = PaintWeekNumber,
                                 .day = PaintDay,
                                 .gridLines = PaintGridLines};

}  // namespace velto

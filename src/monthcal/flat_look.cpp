// The flat style of the date picker: a rounded band behind each week, on white.
#include "monthcal/look.h"
#include "render/shapes.h"

namespace velto {
namespace {

// Measures and paints a month in the flat style, as a table of functions that the walk in
// drawing.cpp calls through kFlatLook. Nothing is kept between calls: each function works from the
// easel and the box it is given. Measure runs first, and its widths decide where the walk puts the
// boxes. Within a week the band is painted before the number and the days, which lie on top of it.
constexpr Color16 kBand = ColorFromRgb(0xE6E6E6);
constexpr Color16 kSelectedDay = ColorFromRgb(0x4DA3F1);
constexpr Color16 kFaintText = ColorFromRgb(0x9E9E9E);

constexpr float kMargin = 10;
constexpr float kBandInset = 2;
// Serves the band, the day cells and the corner of the band alike, so the three change together.
constexpr float kBandHeight = 15;
constexpr float kWeekNumberRise = 3;

MonthMeasures Measure(const MonthCalendarArea& picker) {
    // At least 1, since the host may give a month count of 0 or less and the width is divided by
    // this.
    const int32_t abreast = picker.stacked ? 1 : std::max(picker.monthCount, 1);
    // Whole pixels: an area of 500 with three months gives 166 each and leaves 2 unused at the
    // right.
    const float width = ToFloat(Truncate(picker.rect.width()) / abreast);
    // The week numbers take a cell and a margin of their own.
    const float cell =
        picker.weekNumbers ? (width - 3 * kMargin) / (kDaysPerWeek + 1) : (width - 2 * kMargin) / kDaysPerWeek;
    const float weekNumberWidth = picker.weekNumbers ? cell + kMargin : 0;
    // With week numbers, a width of 190 gives cells of (190 - 30) / 8 = 20. The first column then
    // starts at 30 + 10 = 40, and the seventh ends at 180, one margin from the edge.
    return {.width = width,
            .sideBySide = !picker.stacked,
            .gapBelow = 5,
            .firstColumn = weekNumberWidth + kMargin,
            .cellWidth = cell,
            .gapAboveGrid = 0,
            .rowPitch = 20,
            .cellHeight = kBandHeight,
            .weekNumberWidth = weekNumberWidth,
            .weekNumberHeight = 24};
}

void PaintCentered(const Easel& easel, TextView text, const RectF& box, const FontSpec& font, Color16 color) {
    DrawTextBox(easel.context, text, box, font, color,
                {.horizontal = HAlign::Center, .vertical = VAlign::Center, .wrap = true, .clipToBox = true});
}

void PaintBackground(const Easel& easel) {
    DrawFillRect(easel.context, easel.picker.rect, kWhite);
}

void PaintHeader(const Easel& easel, const RectF& box, TextView text) {
    PaintCentered(easel, text, box, easel.picker.fonts.header, kPickerText);
}

void PaintWeekday(const Easel& easel, const RectF& box, TextView name) {
    PaintCentered(easel, name.substr(0, 1), box, easel.picker.fonts.weekday, kPickerText);
}

void PaintWeek(const Easel& easel, const RectF& row, bool selected) {
    // Starts to the right of the week number, which therefore stands on the plain background.
    const RectF band{row.top, row.left + easel.measures.weekNumberWidth + kBandInset, row.right - kBandInset,
                     row.bottom};
    DrawRect(easel.context, band,
             {.fill = selected ? kPickerSelectedWeek : kBand, .corner = kBandHeight, .edges = Edges::Aliased});
}

void PaintWeekNumber(const Easel& easel, const RectF& box, TextView number) {
    const FontSpec& font = easel.picker.fonts.flatDay;
    // The text hangs from the bottom of the box, so the box's height matters only for hits.
    DrawText(easel.context, number, CenteredBaseline(number, font, box, kWeekNumberRise), font, kFaintText);
}

void PaintDay(const Easel& easel, const DayToPaint& day) {
    // The selection is filled after the mark's colour and takes the same cell, so it comes out on
    // top.
    if (day.markColor) DrawFillRect(easel.context, day.cell, *day.markColor);
    if (day.selected) DrawFillRect(easel.context, day.cell, kSelectedDay);
    PaintCentered(easel, day.number, day.cell, day.font, day.inMonth ? kPickerText : kFaintText);
}

}  // namespace

const MonthCalLook kFlatLook{.dayFont = &MonthCalFonts::flatDay,
                             .measure = Measure,
                             .background = PaintBackground,
                             .header = PaintHeader,
                             .weekday = PaintWeekday,
                             .week = PaintWeek,
                             .weekNumber = PaintWeekNumber,
                             .day = PaintDay,
                             .gridLines = nullptr};

}  // namespace velto

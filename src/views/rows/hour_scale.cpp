// The hours over a user's block.
#include "views/rows/hour_scale.h"

#include "render/shapes.h"
#include "views/labels.h"

namespace velto {
namespace {

// Measured from the top of the header
constexpr float kNameBaseline = 13;
constexpr float kHourTickTop = 17;
constexpr float kHourBaseline = 30;
constexpr float kMinuteTickTop = 33;
constexpr float kMinuteBaseline = 45;

// Closer ticks would run together.
constexpr float kLeastTickDistance = 2;

// `cell` starts at the top of the header.
void DrawCentered(const CalendarArea& area, DrawContext& context, TextView text, const RectF& cell, float baseline) {
    const FontSpec& font = StyleResolve(area, TextElement::Labels);
    // A text wider than its cell gets a negative margin and sticks out equally on both sides,
    // where only the clip cuts it.
    const float left = cell.left + (cell.width() - FontMeasureText(font, text)) / 2;
    DrawText(context, text, {left, cell.top + baseline}, font, area.colors.labels);
}

void DrawMinutes(const CalendarArea& area, DrawContext& context, const RectF& hour, DynArray<RectF>& ticks) {
    // At most one part for each minute. Four parts need an hour at least 8 pixels wide; below
    // that, neither ticks nor numbers appear.
    const int32_t parts = std::min(area.options.ticksPerHour, kMinutesPerHour);
    if (parts <= 1 || hour.width() < ToFloat(parts) * kLeastTickDistance) return;
    const float width = hour.width() / ToFloat(parts);
    for (int32_t part = 0; part < parts; ++part) {
        const float left = hour.left + ToFloat(part) * width;
        // Part 0 gets no tick because it lies on the hour's own line, but its number is still
        // written: four parts give 0, 15, 30 and 45. The ticks are only collected here, and
        // DrawHours draws them.
        if (part > 0) ArrayAppend(ticks, {hour.top + kMinuteTickTop, left, left, hour.bottom});
        DrawCentered(area, context, IntToText(part * (kMinutesPerHour / parts)),
                     {hour.top, left, left + width, hour.bottom}, kMinuteBaseline);
    }
}

void DrawHours(const CalendarArea& area, DrawContext& context, const RectF& block) {
    const int64_t firstTime = area.scroll.firstVisibleTime;
    const int64_t endTime = firstTime + DayRowsSecondsInSight(area);
    DynArray<RectF> ticks;
    // Starts at the full hour at or before the first visible time: 8:30 is 30600, and taking off
    // 1800 gives 28800. The part of that hour left of the block is clipped.
    for (int64_t time = firstTime - FloorModulo(firstTime, kSecondsPerHour); time < endTime; time += kSecondsPerHour) {
        const RectF hour{block.top, ToFloat(DayRowsXOfTime(area, block, time)),
                         ToFloat(DayRowsXOfTime(area, block, time + kSecondsPerHour)), block.bottom};
        // Hours are equally wide, so a scale that is too small stops at the first one, before
        // anything is written.
        if (hour.width() < kLeastTickDistance) return;
        // Keeps the labels inside their own hour and the block, and below the line with the user's
        // name.
        DrawClipRect(context, RectIntersect({hour.top + kHourTickTop, hour.left, hour.right, hour.bottom}, block));
        DrawCentered(area, context,
                     ViewFormatDate(area, area.view.baseDate, FormatSlot::ScaleHour, Saturate<int32_t>(time)), hour,
                     kHourBaseline);
        // An hour that starts at or before the block's left edge gets no tick.
        if (time > firstTime) ArrayAppend(ticks, {hour.top + kHourTickTop, hour.left, hour.left, hour.bottom});
        DrawMinutes(area, context, hour, ticks);
    }
    // The loop leaves the clip on a single hour, so it has to be widened again for the ticks of
    // all hours.
    DrawClipRect(context, block);
    DrawLines(context, ticks, {area.colors.majorGrid});
}

}  // namespace

int32_t DayRowsSecondsInSight(const CalendarArea& area) {
    // The division drops a part of an hour: 30000 seconds become 8 hours, or 28800. The minimum of
    // one hour keeps the divisions by this result away from zero.
    return std::max(area.view.visibleSeconds / kSecondsPerHour, 1) * kSecondsPerHour;
}

double DayRowsXOfTime(const CalendarArea& area, const RectF& block, int64_t secondsOfDay) {
    // With 28800 as the first visible time, 28800 seconds in sight and a block 400 wide from 100,
    // the time 36000 lies at 100 + 7200 * 400 / 28800 = 200. Times out of sight give an x outside
    // the block, so callers have to clip.
    return block.left +
           (secondsOfDay - area.scroll.firstVisibleTime) * double{block.width()} / DayRowsSecondsInSight(area);
}

void DayRowsDrawHourScale(const CalendarArea& area, DrawContext& context, const AreaUser& user) {
    const RectF block{area.layout.inner.top, user.rect.left, user.rect.right, user.rect.bottom};
    // A line is centred on its coordinates. For a block that ends at 400 it runs at 399 and covers
    // 398 to 400, the strip that the bars leave free.
    const float edge = block.right - kBlockEdgeWidth / 2;
    DrawClipRect(context, block);
    DrawLine(context, {edge, block.top}, {edge, block.bottom}, {area.colors.userSeparator, kBlockEdgeWidth});
    DrawCentered(area, context, user.name, block, kNameBaseline);
    DrawHours(area, context, block);
}

}  // namespace velto

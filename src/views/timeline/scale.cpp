// Choosing the scale of a timeline and the units that head it.
#include "views/timeline/scale.h"

#include <cmath>

#include "render/shapes.h"
#include "views/time_marks.h"
#include "views/timeline/axis.h"
#include "views/timeline/scale_rows.h"

namespace velto {
namespace {

// Named after the unit of the upper row.
enum class ZoomBand { Years, Quarters, Months, Weeks, Days };

// Excluded periods do not change the band.
ZoomBand ChooseBand(const CalendarArea& area) {
    const AreaOptions& options = area.options;
    // Seconds per pixel: seven days over 800 pixels are 604800 / 800 = 756. It is worked out from
    // the days alone, so ChooseBand does not depend on TimelineComputeScale having run.
    const float scale = ToFloat(TimelineDaysAtOnce(area)) * kSecondsPerDay / area.layout.content.width();
    // A single day keeps the hour scale however narrow the content is.
    if (area.view.dayCount == 1) return ZoomBand::Days;
    // Tested from the coarsest unit down, and the first threshold reached decides.
    if (scale >= ToFloat(options.yearsThreshold)) return ZoomBand::Years;
    if (scale >= ToFloat(options.quartersThreshold)) return ZoomBand::Quarters;
    if (scale >= ToFloat(options.monthsThreshold)) return ZoomBand::Months;
    if (scale >= ToFloat(options.weeksThreshold)) return ZoomBand::Weeks;
    return ZoomBand::Days;
}

struct HeaderRows {
    std::optional<ScaleRow> extra;  // on top, with the next larger unit
    ScaleRow upper;
    ScaleRow lower;
};

HeaderRows DivideHeader(const CalendarArea& area) {
    const AreaOptions& options = area.options;
    const auto rowAt = [](float top, int32_t height) { return ScaleRow{top, top + ToFloat(height)}; };
    const ScaleRow first = rowAt(area.layout.header.top, options.firstHeaderHeight);
    const ScaleRow second = rowAt(first.bottom, options.secondHeaderHeight);
    // The third height counts only with the extra row, which takes the first place and moves the
    // other two down. Heights of 20, 18 and 16 then give 0 to 20 for the extra row, 20 to 38 for
    // the upper and 38 to 54 for the lower.
    if (!options.extraScaleRow) return {std::nullopt, first, second};
    return {first, second, rowAt(second.bottom, options.thirdHeaderHeight)};
}

void DrawBand(const CalendarArea& area, DrawContext& context, ZoomBand band) {
    const RectF& header = area.layout.header;
    const auto [extra, upper, lower] = DivideHeader(area);
    // An extra row that is switched off arrives empty and is skipped, so the bands below need not
    // test for it.
    const auto draw = [&](ScaleUnit unit, std::optional<ScaleRow> row, ScaleLines lines = ScaleLines::InRow) {
        if (row) TimelineDrawPeriodRow(area, context, unit, *row, lines);
    };
    switch (band) {
        case ZoomBand::Years:
            // This band ignores the divided rows: the year takes the whole header, and the
            // quarters label its lowest 16 pixels.
            draw(ScaleUnit::Year, ScaleRow{header.top, header.bottom}, ScaleLines::ThroughContent);
            draw(ScaleUnit::QuarterInYear, ScaleRow{header.bottom - kScaleLineHeight, header.bottom},
                 ScaleLines::ThroughContent);
            break;
        case ZoomBand::Quarters:
            draw(ScaleUnit::Quarter, upper, ScaleLines::ThroughContent);
            draw(ScaleUnit::Month, lower);
            break;
        case ZoomBand::Months:
            draw(ScaleUnit::Quarter, extra);
            draw(ScaleUnit::Month, upper, ScaleLines::ThroughContent);
            draw(ScaleUnit::Week, lower);
            break;
        case ZoomBand::Weeks:
            draw(ScaleUnit::Month, extra);
            draw(ScaleUnit::Week, upper, ScaleLines::ThroughContent);
            TimelineDrawDaysRow(area, context, lower);
            break;
        case ZoomBand::Days:
            draw(ScaleUnit::Week, extra);
            TimelineDrawDayHourScale(area, context, upper, lower);
            break;
    }
}

}  // namespace

void TimelineComputeScale(CalendarArea& area) {
    ExcludedPeriodsBuildMask(area.excluded, LayoutDisplayedRange(area));
    // At least one pixel, as the width is a divisor below.
    const double width = std::max(area.layout.content.width(), 1.0f);
    const double shown = TimelineShownMinutes(area, TimelineDayCount(area));
    // If a week without its weekend is shown, 7200 of the 10080 minutes remain, and over 700
    // pixels each of the five days gets 140 instead of 100. With nothing left to show, the wanted
    // time keeps the division defined.
    const double wanted = int64_t{TimelineDaysAtOnce(area)} * kMinutesPerDay;
    // What the excluded periods leave of a short range is stretched over the width.
    const double minutesAtOnce = shown > 0 ? std::min(shown, wanted) : wanted;
    area.options.secondsPerPixel = ToFloat(minutesAtOnce * kSecondsPerMinute / width);

    ScrollOffset& scroll = area.scroll.timeline;
    // Fourteen days, seven at once, over 700 pixels take 1400 in all, which leaves 700 to scroll.
    scroll.maximum = std::max(Truncate(shown * width / minutesAtOnce - width), 0);
    // The range may have shrunk since the offset was set.
    scroll.value = std::clamp(scroll.value, 0, scroll.maximum);
}

void TimelineScrollMomentTo(CalendarArea& area, Timestamp moment, float x) {
    // Both the seconds per pixel and the scroll limit used below come from this call.
    TimelineComputeScale(area);
    const auto shown =
        static_cast<double>(ExcludedPeriodsCloseUp(area.excluded, moment) - DateToSeconds(area.view.baseDate, 0));
    // At 864 seconds per pixel, a moment two days after the base date lies at 200; to show it 50
    // pixels into the content, the offset must be 150.
    const double offset = shown / area.options.secondsPerPixel - (x - area.layout.content.left);
    ScrollOffset& scroll = area.scroll.timeline;
    scroll.value = std::clamp(Truncate(std::round(offset)), 0, scroll.maximum);
}

void TimelineDrawScale(CalendarArea& area, DrawContext& context) {
    const AreaLayout& layout = area.layout;
    const ZoomBand band = ChooseBand(area);
    TimelineComputeScale(area);
    // It takes the cells to find the moment under a point once the days differ in width.
    if (band >= ZoomBand::Weeks || !area.excluded.periods.empty()) TimelineLayoutDayCells(area);

    // The line under the header runs the full width of the area, so it is drawn before the clip
    // narrows to the scale.
    DrawClipRect(context, layout.area);
    DrawLine(context, {layout.area.left, layout.header.bottom}, {layout.area.right, layout.header.bottom},
             {area.colors.separator});
    DrawClipRect(context, TimelineScaleClip(area));
    DrawBand(area, context, band);
    ViewDrawCurrentTime(area, context);
}

}  // namespace velto

// The commands for highlighted hours.
#include "commands/time_highlights.h"

#include "commands/values.h"
#include "model/items.h"

namespace velto {
namespace {

constexpr int32_t kEveryone = -1;

// Within one day. A start after the end leaves an empty range at the end.
TimeHighlight MakeHighlight(int32_t start, int32_t end, CalDate date = {}, std::optional<Color16> fill = {}) {
    end = std::clamp(end, 0, kLastSecondOfDay);
    return {.start = std::clamp(start, 0, end), .end = end, .date = date, .fill = fill};
}

bool AnyHighlight(const CalendarArea& area) {
    const auto hasSome = [](const AreaUser& user) { return !user.highlights.empty(); };
    return !area.highlights.empty() || std::ranges::any_of(area.users.all, hasSome);
}

void ClearAllHighlights(CalendarArea& area) {
    ArrayFree(area.highlights);
    for (AreaUser& user : area.users.all) ArrayFree(user.highlights);
}

struct HighlightRows {
    DynArray<int32_t> starts;
    DynArray<int32_t> ends;
    DynArray<CalDate> dates;
    DynArray<int32_t> userIds;
    DynArray<int32_t> reds;
    DynArray<int32_t> greens;
    DynArray<int32_t> blues;
    std::optional<DynArray<double>> opacities;  // without them all are opaque; past their end, transparent
};

bool ChannelsFit(const HighlightRows& rows) {
    for (int32_t index = 0; index < rows.starts.count; ++index) {
        if (!ChannelsFitOrNone(rows.reds[index], rows.greens[index], rows.blues[index])) return false;
    }
    return true;
}

bool SizesAgree(const HighlightRows& rows) {
    const auto sizes = {rows.ends.count, rows.dates.count,  rows.userIds.count,
                        rows.reds.count, rows.greens.count, rows.blues.count};
    return std::ranges::all_of(sizes, [&](int32_t size) { return size == rows.starts.count; });
}

TimeHighlight HighlightOfRow(const HighlightRows& rows, int32_t index) {
    const float alpha = AlphaFromPercent(rows.opacities ? ArrayGet(*rows.opacities, index + 1) : kOpaquePercent);
    return MakeHighlight(rows.starts[index], rows.ends[index], rows.dates[index],
                         ColorFromCommand(rows.reds[index], rows.greens[index], rows.blues[index], alpha));
}

// No rows at all leave the users' highlights alone.
ResultCode ReplaceHighlights(CalendarArea& area, const HighlightRows& rows) {
    if (rows.starts.empty()) {
        ArrayFree(area.highlights);
        return ResultCode::Ok;
    }
    if (!SizesAgree(rows)) return ResultCode::ArraySizesDiffer;
    if (!ChannelsFit(rows)) return ResultCode::Ok;
    ClearAllHighlights(area);
    for (int32_t index = 0; index < rows.starts.count; ++index) {
        TimeRangeAdd(area, rows.userIds[index], HighlightOfRow(rows, index));
    }
    return ResultCode::Ok;
}

}  // namespace

int32_t CmdAddTimeHighlight(CalendarArea& area, int32_t start, int32_t end, CalDate date, int32_t userId, int32_t red,
                            int32_t green, int32_t blue, double opacity, const UString& text) {
    if (!ChannelsFitOrNone(red, green, blue)) return 0;
    const std::optional<Color16> fill = ColorFromCommand(red, green, blue, AlphaFromPercent(opacity));
    TimeHighlight* added = TimeRangeAdd(area, userId, MakeHighlight(start, end, date, fill));
    if (!added) return 0;
    added->text = text;
    area.marks.redraw = true;
    return added->id;
}

void CmdSetTimeHighlight(CalendarArea& area, int32_t start, int32_t end) {
    ClearAllHighlights(area);
    TimeRangeAdd(area, 0, MakeHighlight(start, end));
    area.marks.redraw = true;
}

void CmdGetTimeHighlight(CalendarArea& area, int32_t& start, int32_t& end) {
    const TimeHighlight* daily =
        ArrayFindIf(area.highlights, [](const TimeHighlight& highlight) { return !DateIsSet(highlight.date); });
    if (!daily) return;
    start = daily->start;
    end = daily->end;
}

ResultCode CmdSetTimeHighlights(CalendarArea& area, const HostVariable& starts, const HostVariable& ends,
                                const HostVariable& dates, const HostVariable& userIds, const HostVariable& red,
                                const HostVariable& green, const HostVariable& blue, const HostVariable& opacity) {
    HighlightRows rows{HostArrayLongs(starts), HostArrayLongs(ends),  HostArrayDates(dates), HostArrayLongs(userIds),
                       HostArrayLongs(red),    HostArrayLongs(green), HostArrayLongs(blue)};
    if (opacity.kind != HostKind::Undefined) rows.opacities = HostArrayNumbers(opacity);
    area.marks.redraw = true;
    return ReplaceHighlights(area, rows);
}

ResultCode CmdGetTimeHighlightIds(CalendarArea& area, int32_t userId, HostVariable& ids) {
    const DynArray<TimeHighlight>* list = TimeRangeListOf(area, userId);
    if (!list) return ResultCode::NoSuchUser;
    HostArrayStoreNumbers(ids, ArrayListIds(*list));
    return ResultCode::Ok;
}

ResultCode CmdSetTimeHighlightText(CalendarArea& area, int32_t id, HighlightMode mode, CalDate /*unused*/,
                                   double /*unused*/, const UString& text) {
    return ForItem<TimeHighlight>(area, id, [&](TimeHighlight& highlight) {
        if (mode == HighlightMode::Text) AreaChange(area, highlight.text, text);
    });
}

ResultCode CmdGetTimeHighlightText(CalendarArea& area, int32_t id, HighlightMode mode, CalDate& /*unused*/,
                                   double& /*unused*/, UString& text) {
    return ForItem<TimeHighlight>(area, id, [&](const TimeHighlight& highlight) {
        if (mode == HighlightMode::Text) text = highlight.text;
    });
}

void CmdClearTimeHighlights(CalendarArea& area, int32_t userId) {
    if (userId == kEveryone) {
        area.marks.redraw |= AnyHighlight(area);
        return ClearAllHighlights(area);
    }
    if (DynArray<TimeHighlight>* list = TimeRangeListOf(area, userId)) {
        area.marks.redraw |= !list->empty();
        ArrayFree(*list);
    }
}

}  // namespace velto

// The commands for marked days.
#include "commands/marked_days.h"

#include "commands/values.h"
#include "model/area.h"

namespace velto {
namespace {

constexpr Color16 kDefaultFill = ColorFromRgb(0xECF3FA);

// A day that was already marked keeps only its id.
int32_t MarkDay(CalendarArea& area, CalDate date, Color16 fill) {
    MarkedDay* day = MarkedDayFindOrAdd(area, date);
    // Without an entry there is nothing to fill; the answer 0 tells the caller that no day was
    // marked.
    if (!day) return 0;
    *day = {.id = day->id, .date = date, .fill = fill};
    area.marks.redraw = true;
    return day->id;
}

}  // namespace

int32_t CmdAddMarkedDay(CalendarArea& area, CalDate date, int32_t red, int32_t green, int32_t blue) {
    // Unfit channels are refused before the list is touched, so an existing mark keeps its colour
    // and text.
    if (!ChannelsFitOrNone(red, green, blue)) return 0;
    // When the command gives no colour, the conversion yields no value and the default fill is
    // used.
    return MarkDay(area, date, ColorFromCommand(red, green, blue).value_or(kDefaultFill));
}

void CmdSetMarkedDay(CalendarArea& area, CalDate date) {
    // All earlier marks go, so the new day is at position 0, where CmdGetMarkedDay looks.
    ArrayClear(area.markedDays);
    MarkDay(area, date, kDefaultFill);
}

CalDate CmdGetMarkedDay(CalendarArea& area) {
    return area.markedDays.empty() ? CalDate{} : area.markedDays[0].date;
}

ResultCode CmdRemoveMarkedDay(CalendarArea& area, CalDate date) {
    const MarkedDay* day = MarkedDayFind(area, date);
    if (!day) return ResultCode::NoSuchMarkedDay;
    // The position is worked out from the pointer, which must therefore still point into this
    // array.
    ArrayRemoveAt(area.markedDays, ArrayPositionOf(area.markedDays, day));
    area.marks.redraw = true;
    return ResultCode::Ok;
}

void CmdClearMarkedDays(CalendarArea& area) {
    // This must come before the array is freed, or it would always look empty. The |= keeps a
    // redraw that was already asked for.
    area.marks.redraw |= !area.markedDays.empty();
    ArrayFree(area.markedDays);
}

void CmdSetMarkedDayText(CalendarArea& area, CalDate date, const UString& text) {
    // Setting a text also marks a day that was not marked.
    if (MarkedDay* day = MarkedDayFindOrAdd(area, date)) day->text = text;
    area.marks.redraw = true;
}

UString CmdGetMarkedDayText(CalendarArea& area, CalDate date) {
    const MarkedDay* day = MarkedDayFind(area, date);
    return day ? day->text : UString();
}

}  // namespace velto

// The commands for the names, patterns and free texts of an area's labels.
#include "commands/formats.h"

#include "model/area.h"

namespace velto {
namespace {

// Asks for a redraw even when the value is the same as before. Setting and value must have the
// same type, which is why the format numbers are cast before they get here.
template <class T>
void Store(CalendarArea& area, T& setting, T value) {
    setting = std::move(value);
    area.marks.redraw = true;
}

}  // namespace

// Cuts or fills the list at its end: for a week, 5 names gain two empty ones and 9 lose their last
// two. Code that looks up a name by month or weekday can then rely on the entry being there.
UStringList NamesFromParam(const HostVariable& array, int32_t count) {
    UStringList names = UStringListFromArrayVar(array);
    ArraySetCount(names, count);
    return names;
}

// The host takes a 16-bit format number.
void CmdSetHostDateFormat(CalendarArea& area, int32_t format) {
    // Tested before the cast, which would turn 70000 into 4464. A number that does not fit changes
    // nothing.
    if (FitsIn<int16_t>(format)) Store(area, area.texts.hostDateFormat, static_cast<int16_t>(format));
}

void CmdSetHostTimeFormat(CalendarArea& area, int32_t format) {
    if (FitsIn<int16_t>(format)) Store(area, area.texts.hostTimeFormat, static_cast<int16_t>(format));
}

void CmdSetMonthNames(CalendarArea& area, const HostVariable& names) {
    Store(area, area.texts.names.months, NamesFromParam(names, kMonthsPerYear));
}

void CmdSetDayNames(CalendarArea& area, const HostVariable& names) {
    Store(area, area.texts.names.weekdays, NamesFromParam(names, kDaysPerWeek));
}

// Keeps as many patterns as the host's array holds, unlike the name lists, which have a fixed
// length.
void CmdSetDayHeaderFormats(CalendarArea& area, const HostVariable& patterns) {
    Store(area, area.texts.dayHeaderFormats, UStringListFromArrayVar(patterns));
}

void CmdSetFormatText(CalendarArea& area, FormatSlot slot, const UString& pattern) {
    // A slot without an entry stores nothing and asks for no redraw.
    if (UString* format = ArrayAt(area.texts.formats, ToNumber(slot))) Store(area, *format, pattern);
}

UString CmdGetFormatText(CalendarArea& area, FormatSlot slot) {
    return AreaGetFormat(area, slot);
}

void CmdSetTitleText(CalendarArea& area, const UString& text) {
    Store(area, area.texts.monthTitle, text);
}

void CmdSetLabelText(CalendarArea& area, const UString& text) {
    Store(area, area.texts.currentTimeLabel, text);
}

}  // namespace velto

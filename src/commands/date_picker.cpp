// The commands of the date picker.
#include "commands/date_picker.h"

#include "commands/formats.h"
#include "commands/values.h"

namespace velto {
namespace {

// Stores the value either way; std::exchange hands back the old one, so changed is raised only
// when the two differ. Going from 2 to 3 months raises it, 3 to 3 leaves it as it was, and nothing
// here ever lowers it. T is deduced from both the setting and the value, so the two must have
// exactly the same type.
template <class T>
void Change(MonthCalendarArea& picker, T& setting, T value) {
    if (std::exchange(setting, value) != value) picker.changed = true;
}

}  // namespace

// ---- What is shown ----

void CmdMonthCalSetSelectedDate(MonthCalendarArea& picker, CalDate date) {
    Change(picker, picker.selectedDate, date);
}

CalDate CmdMonthCalGetSelectedDate(MonthCalendarArea& picker) {
    return picker.selectedDate;
}

void CmdMonthCalSetShownDate(MonthCalendarArea& picker, CalDate date) {
    Change(picker, picker.shownDate, date);
}

CalDate CmdMonthCalGetShownDate(MonthCalendarArea& picker) {
    return picker.shownDate;
}

void CmdMonthCalSetMonthCount(MonthCalendarArea& picker, int32_t count) {
    Change(picker, picker.monthCount, count);
}

int32_t CmdMonthCalGetMonthCount(MonthCalendarArea& picker) {
    return picker.monthCount;
}

// ---- How it looks ----

void CmdMonthCalSetStyle(MonthCalendarArea& picker, int32_t number) {
    // Checked while still a plain number, before the cast, so a number without a style never
    // reaches the picker. A refused number leaves the style and the changed flag alone, and the
    // caller gets no answer about it.
    if (!InRange<int32_t>(number, ToNumber(MonthCalStyle::Flat), ToNumber(MonthCalStyle::Gradient))) return;
    Change(picker, picker.style, static_cast<MonthCalStyle>(number));
}

void CmdMonthCalSetStacked(MonthCalendarArea& picker, bool stacked) {
    Change(picker, picker.stacked, stacked);
}

void CmdMonthCalSetMondayFirst(MonthCalendarArea& picker, bool monday) {
    Change(picker, picker.mondayFirst, monday);
}

void CmdMonthCalSetWeekNumbers(MonthCalendarArea& picker, bool on) {
    Change(picker, picker.weekNumbers, on);
}

// Replaces the whole list and raises changed without comparing, unlike the setters that go through
// Change.
void CmdMonthCalSetMonthNames(MonthCalendarArea& picker, const HostVariable& names) {
    picker.names.months = NamesFromParam(names, kMonthsPerYear);
    picker.changed = true;
}

void CmdMonthCalSetDayNames(MonthCalendarArea& picker, const HostVariable& names) {
    picker.names.weekdays = NamesFromParam(names, kDaysPerWeek);
    picker.changed = true;
}

// ---- Day marks ----

void CmdMonthCalSetDayColor(MonthCalendarArea& picker, CalDate date, int32_t red, int32_t green, int32_t blue) {
    // Must come before the lookup, which may add a mark: a refused color would otherwise leave a
    // new mark behind for the day.
    if (!ChannelsFitOrNone(red, green, blue)) return;
    if (MarkedDay* mark = MonthCalFindOrAddDayMark(picker, date)) mark->fill = ColorFromCommand(red, green, blue);
    picker.changed = true;
}

void CmdMonthCalSetDayText(MonthCalendarArea& picker, CalDate date, const UString& text) {
    if (MarkedDay* mark = MonthCalFindOrAddDayMark(picker, date)) mark->text = text;
}

void CmdMonthCalClearDayMarks(MonthCalendarArea& picker) {
    // Has to be asked before the list is freed, since afterwards it is empty in either case.
    if (!picker.dayMarks.empty()) picker.changed = true;
    ArrayFree(picker.dayMarks);
}

// ---- Font styles ----

// Days may still name the id, from a style that was removed.
ResultCode CmdMonthCalAddFontStyle(MonthCalendarArea& picker, int32_t id, const UString& family, int32_t size,
                                   int32_t flags) {
    // The id is looked at before the font, so an id in use is answered with DuplicateStyle even
    // when the font would not fit either.
    if (ArrayFindById(picker.fontStyles, id)) return ResultCode::DuplicateStyle;
    // Ok does not promise a new style: with a size or flags that do not fit, the list stays as it
    // was.
    if (!FontFits(size, flags)) return ResultCode::Ok;
    ArrayAppend(picker.fontStyles, {id, FontFromCommand(family, size, flags)});
    picker.changed = true;
    return ResultCode::Ok;
}

ResultCode CmdMonthCalChangeFontStyle(MonthCalendarArea& picker, int32_t id, const UString& family, int32_t size,
                                      int32_t flags) {
    TextStyle* style = ArrayFindById(picker.fontStyles, id);
    if (!style) return ResultCode::NoSuchStyle;
    if (!FontFits(size, flags)) return ResultCode::Ok;
    // The font is replaced in place, so the id stays and days that name it take on the new font
    // without being touched.
    style->font = FontFromCommand(family, size, flags);
    picker.changed = true;
    return ResultCode::Ok;
}

// Neither defaultStyleId nor the styleId of a marked day is reset here, so both may outlive the
// style.
ResultCode CmdMonthCalRemoveFontStyle(MonthCalendarArea& picker, int32_t id) {
    if (!ArrayRemoveById(picker.fontStyles, id)) return ResultCode::NoSuchStyle;
    picker.changed = true;
    return ResultCode::Ok;
}

void CmdMonthCalClearFontStyles(MonthCalendarArea& picker) {
    ArrayFree(picker.fontStyles);
    picker.changed = true;
}

ResultCode CmdMonthCalSetDayFontStyle(MonthCalendarArea& picker, int32_t id, DayStyleMode mode, CalDate date) {
    // 0 needs no style behind it, so it can be stored to take a style away again.
    if (id != 0 && !ArrayFindById(picker.fontStyles, id)) return ResultCode::NoSuchStyle;
    picker.changed = true;
    if (mode != DayStyleMode::Assign) return ResultCode::Ok;
    // An unset date addresses the default instead of a day. With id 5 and no date, defaultStyleId
    // becomes 5; with a date, only that day's mark gets 5 and the default stays.
    if (!DateIsSet(date)) {
        picker.defaultStyleId = id;
    } else if (MarkedDay* mark = MonthCalFindOrAddDayMark(picker, date)) {
        mark->styleId = id;
    }
    return ResultCode::Ok;
}

// ---- The pointer ----

void CmdMonthCalGetHover(MonthCalendarArea& picker, HoverKind& kind, CalDate& date, int32_t& number, int32_t& year) {
    // Only copies what the picker last noted about the pointer; the frame carries the four values
    // back to the host once the handler returns.
    kind = picker.hover.kind;
    date = picker.hover.date;
    number = picker.hover.number;
    year = picker.hover.year;
}

}  // namespace velto

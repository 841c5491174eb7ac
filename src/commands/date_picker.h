// The commands of the date picker. It has no callback method, so a failure is only answered.
#pragma once

#include "commands/handler.h"
#include "monthcal/picker.h"

namespace velto {

// The underlying type is fixed at 32 bits because the frame passes only enums of that size as a
// Long. The caller's number is not checked on the way in, so a handler can meet values that have
// no name here.
enum class DayStyleMode : int32_t { Assign = 1 };

void CmdMonthCalSetSelectedDate(MonthCalendarArea& picker, CalDate date);
// The getters take the picker by plain reference too: the frame looks up an area only for a
// non-const one, and would treat a const reference as an ordinary value.
CalDate CmdMonthCalGetSelectedDate(MonthCalendarArea& picker);
void CmdMonthCalSetShownDate(MonthCalendarArea& picker, CalDate date);
CalDate CmdMonthCalGetShownDate(MonthCalendarArea& picker);
void CmdMonthCalSetMonthCount(MonthCalendarArea& picker, int32_t count);
int32_t CmdMonthCalGetMonthCount(MonthCalendarArea& picker);

// Takes the raw number instead of the enum, so that the handler can check its range before it
// casts.
void CmdMonthCalSetStyle(MonthCalendarArea& picker, int32_t number);
void CmdMonthCalSetStacked(MonthCalendarArea& picker, bool stacked);
void CmdMonthCalSetMondayFirst(MonthCalendarArea& picker, bool monday);
void CmdMonthCalSetWeekNumbers(MonthCalendarArea& picker, bool on);
void CmdMonthCalSetMonthNames(MonthCalendarArea& picker, const HostVariable& names);
void CmdMonthCalSetDayNames(MonthCalendarArea& picker, const HostVariable& names);

void CmdMonthCalSetDayColor(MonthCalendarArea& picker, CalDate date, int32_t red, int32_t green, int32_t blue);
void CmdMonthCalSetDayText(MonthCalendarArea& picker, CalDate date, const UString& text);
void CmdMonthCalClearDayMarks(MonthCalendarArea& picker);

ResultCode CmdMonthCalAddFontStyle(MonthCalendarArea& picker, int32_t id, const UString& family, int32_t size,
                                   int32_t flags);
ResultCode CmdMonthCalChangeFontStyle(MonthCalendarArea& picker, int32_t id, const UString& family, int32_t size,
                                      int32_t flags);
ResultCode CmdMonthCalRemoveFontStyle(MonthCalendarArea& picker, int32_t id);
void CmdMonthCalClearFontStyles(MonthCalendarArea& picker);
ResultCode CmdMonthCalSetDayFontStyle(MonthCalendarArea& picker, int32_t id, DayStyleMode mode, CalDate date);

// The four references are results: they start out as zero values, and the host's own contents are
// not read.
void CmdMonthCalGetHover(MonthCalendarArea& picker, HoverKind& kind, CalDate& date, int32_t& number, int32_t& year);

}  // namespace velto

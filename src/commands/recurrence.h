// The commands about an appointment's recurrence rule. For an unknown key, setters do nothing and getters
// answer the empty value, both in silence.
#pragma once

#include "commands/handler.h"
#include "model/recurrence_rule.h"

namespace velto {

void CmdSetRecurrenceFrequency(CalendarArea& area, int32_t key, Frequency frequency);
Frequency CmdGetRecurrenceFrequency(CalendarArea& area, int32_t key);
void CmdSetRecurrenceInterval(CalendarArea& area, int32_t key, int32_t interval);
int32_t CmdGetRecurrenceInterval(CalendarArea& area, int32_t key);
void CmdSetRecurrenceCount(CalendarArea& area, int32_t key, int32_t count);
int32_t CmdGetRecurrenceCount(CalendarArea& area, int32_t key);
void CmdSetRecurrenceEnd(CalendarArea& area, int32_t key, CalDate date);
CalDate CmdGetRecurrenceEnd(CalendarArea& area, int32_t key);
void CmdSetRecurrenceDays(CalendarArea& area, int32_t key, const HostVariable& days);
void CmdGetRecurrenceDays(CalendarArea* area, int32_t key, HostVariable& days);
void CmdSetRecurrenceExceptions(CalendarArea& area, int32_t key, const HostVariable& starts);
void CmdGetRecurrenceExceptions(CalendarArea* area, int32_t key, HostVariable& starts);

ResultCode CmdGetOccurrenceDates(CalendarArea& area, int32_t key, int32_t occurrence, CalDate& startDate,
                                 int32_t& startTime, CalDate& endDate, int32_t& endTime, int32_t& leftOut);

}  // namespace velto

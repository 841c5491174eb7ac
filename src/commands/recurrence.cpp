// The commands about an appointment's recurrence rule.
#include "commands/recurrence.h"

#include "model/area.h"
#include "model/series.h"

namespace velto {
namespace {

// Has the series generated again. Null for an unknown key.
RecurrenceRule* RuleToChange(CalendarArea& area, int32_t key) {
    Appointment* master = ApptFindByKey(area, key);
    if (!master) return nullptr;
    ApptMarkForExpansion(area, *master);
    AreaRequestRelayout(area);
    area.marks.redraw = true;
    return &master->rule;
}

template <class Field>
Field ReadRule(const CalendarArea* area, int32_t key, Field RecurrenceRule::*field) {
    const Appointment* master = area ? ApptFindByKey(*area, key) : nullptr;
    return master ? master->rule.*field : Field{};
}

template <class To, class From>
DynArray<To> Converted(const DynArray<From>& values) {
    DynArray<To> converted;
    for (const From value : values) ArrayAppend(converted, static_cast<To>(value));
    return converted;
}

// Empties any other kind of array than one of longints.
void StoreList(HostVariable& array, const DynArray<int32_t>& values) {
    HostArrayStoreLongs(array, array.kind == HostKind::LongintArray ? values : DynArray<int32_t>());
}

}  // namespace

void CmdSetRecurrenceFrequency(CalendarArea& area, int32_t key, Frequency frequency) {
    if (!InRange(frequency, Frequency::None, Frequency::Yearly)) return;
    if (RecurrenceRule* rule = RuleToChange(area, key)) *rule = {frequency};
}

Frequency CmdGetRecurrenceFrequency(CalendarArea& area, int32_t key) {
    return ReadRule(&area, key, &RecurrenceRule::frequency);
}

void CmdSetRecurrenceInterval(CalendarArea& area, int32_t key, int32_t interval) {
    if (interval < 1) return;
    if (RecurrenceRule* rule = RuleToChange(area, key)) rule->interval = interval;
}

int32_t CmdGetRecurrenceInterval(CalendarArea& area, int32_t key) {
    return ReadRule(&area, key, &RecurrenceRule::interval);
}

void CmdSetRecurrenceCount(CalendarArea& area, int32_t key, int32_t count) {
    if (count < 0) return;
    RecurrenceRule* rule = RuleToChange(area, key);
    if (!rule || count == 0) return;
    rule->count = count;
    rule->until = {};
}

int32_t CmdGetRecurrenceCount(CalendarArea& area, int32_t key) {
    return ReadRule(&area, key, &RecurrenceRule::count);
}

void CmdSetRecurrenceEnd(CalendarArea& area, int32_t key, CalDate date) {
    RecurrenceRule* rule = RuleToChange(area, key);
    if (!rule) return;
    rule->until = date;
    rule->count = 0;
}

CalDate CmdGetRecurrenceEnd(CalendarArea& area, int32_t key) {
    return ReadRule(&area, key, &RecurrenceRule::until);
}

void CmdSetRecurrenceDays(CalendarArea& area, int32_t key, const HostVariable& days) {
    RecurrenceRule* rule = RuleToChange(area, key);
    if (!rule) return;
    const bool wholeNumbers = days.kind == HostKind::IntegerArray || days.kind == HostKind::LongintArray;
    rule->entries = wholeNumbers ? Converted<int32_t>(HostArrayNumbers(days)) : DynArray<int32_t>();
}

void CmdGetRecurrenceDays(CalendarArea* area, int32_t key, HostVariable& days) {
    StoreList(days, ReadRule(area, key, &RecurrenceRule::entries));
}

void CmdSetRecurrenceExceptions(CalendarArea& area, int32_t key, const HostVariable& starts) {
    RecurrenceRule* rule = RuleToChange(area, key);
    if (!rule) return;
    const bool longints = starts.kind == HostKind::LongintArray;
    rule->exceptions = longints ? Converted<Timestamp>(HostArrayLongs(starts)) : DynArray<Timestamp>();
}

void CmdGetRecurrenceExceptions(CalendarArea* area, int32_t key, HostVariable& starts) {
    StoreList(starts, Converted<int32_t>(ReadRule(area, key, &RecurrenceRule::exceptions)));
}

ResultCode CmdGetOccurrenceDates(CalendarArea& area, int32_t key, int32_t occurrence, CalDate& startDate,
                                 int32_t& startTime, CalDate& endDate, int32_t& endTime, int32_t& leftOut) {
    const Appointment* master = ApptFindByKey(area, key);
    if (!master) return ResultCode::NoSuchAppointment;
    const std::optional<DateTimeSpan> span = SeriesFindRepetition(master->rule, master->span, occurrence);
    leftOut = span && ArrayContains(master->rule.exceptions, span->start);
    if (span && !leftOut) SpanToParams(*span, startDate, startTime, endDate, endTime);
    return ResultCode::Ok;
}

}  // namespace velto

// The instances that a series leaves out, as its first instance moves.
#pragma once

#include "model/recurrence_rule.h"

namespace velto {

// Each of the starts that names an instance of the series whose first instance was `from` names the instance of the
// same number once the first instance is `to`, however the rule's days fall from there; the numbers go on past the
// series' count and end date. A start that named no instance stays as it is. The rule's own exceptions are not read.
DynArray<Timestamp> SeriesExceptionsMoved(const RecurrenceRule& rule, DynArray<Timestamp> exceptions,
                                          const DateTimeSpan& from, const DateTimeSpan& to);

}  // namespace velto

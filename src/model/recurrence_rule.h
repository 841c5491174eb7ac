// The rule of a recurring series.
#pragma once

#include "core/array.h"
#include "core/date.h"

namespace velto {

enum class Frequency : int32_t {
    None = 0,
    Secondly = 1,
    Minutely = 2,
    Hourly = 3,
    Daily = 4,
    Weekly = 5,
    Monthly = 6,
    Yearly = 7,
};

struct RecurrenceRule {
    Frequency frequency = Frequency::None;
    int32_t interval = 1;              // below 1 counts as 1
    CalDate until{};                   // the last day, when set
    int32_t count = 0;                 // instances, the master included; below 1 for no limit
    DynArray<int32_t> entries{};       // weekly: weekdays, 1 Monday to 7 Sunday; else packed as below
    DynArray<Timestamp> exceptions{};  // the starts of the instances left out
};

// One way for a day to match a monthly rule. A field of 0 is unused.
struct MonthlyEntry {
    bool fromEnd = false;
    int32_t day = 0;      // 1 to 31
    int32_t weekday = 0;  // 1 Monday to 7 Sunday
    int32_t ordinal = 0;  // which such weekday of the month, up to 15; 0 for each
};

// One way for a day to match a yearly rule. A field of 0 is unused.
struct YearlyEntry {
    bool fromEnd = false;
    int32_t dayOfYear = 0;
    int32_t weekday = 0;
    int32_t ordinal = 0;
    int32_t month = 0;
    int32_t week = 0;  // ISO
};

// Hosts see an entry as one number, whose sign says "from the end" and whose magnitude holds the fields.
constexpr uint32_t EntryMagnitude(int32_t packed) {
    return packed < 0 ? 0u - static_cast<uint32_t>(packed) : static_cast<uint32_t>(packed);
}

constexpr int32_t EntryField(int32_t packed, int firstBit, int bits) {
    return static_cast<int32_t>(EntryMagnitude(packed) >> firstBit & ((1u << bits) - 1));
}

constexpr MonthlyEntry MonthlyEntryUnpack(int32_t packed) {
    return {packed < 0, EntryField(packed, 0, 8), EntryField(packed, 8, 4), EntryField(packed, 12, 4)};
}

constexpr int32_t MonthlyEntryPack(const MonthlyEntry& entry) {
    return (entry.day | entry.weekday << 8 | entry.ordinal << 12) * (entry.fromEnd ? -1 : 1);
}

constexpr YearlyEntry YearlyEntryUnpack(int32_t packed) {
    return {packed < 0,
            EntryField(packed, 0, 12),
            EntryField(packed, 12, 4),
            EntryField(packed, 16, 4),
            EntryField(packed, 20, 4),
            EntryField(packed, 24, 8)};
}

constexpr int32_t YearlyEntryPack(const YearlyEntry& entry) {
    return (entry.dayOfYear | entry.weekday << 12 | entry.ordinal << 16 | entry.month << 20 | entry.week << 24) *
           (entry.fromEnd ? -1 : 1);
}

// A day of the year alone, counted from its start or its end, without weekday, month or week.
constexpr bool YearlyEntryIsDayOfYear(const YearlyEntry& entry) {
    return entry.dayOfYear != 0 && entry.weekday == 0 && entry.ordinal == 0 && entry.month == 0 && entry.week == 0;
}

}  // namespace velto

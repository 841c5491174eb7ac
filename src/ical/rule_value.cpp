// Reading and writing RRULE values.
#include "ical/rule_value.h"

#include "ical/content_line.h"
#include "ical/text_value.h"
#include "ical/time_value.h"

namespace velto {
namespace {

// Both are numbered from 1.
constexpr std::string_view kFrequencyNames[] = {"SECONDLY", "MINUTELY", "HOURLY", "DAILY",
                                                "WEEKLY",   "MONTHLY",  "YEARLY"};
constexpr std::string_view kWeekdayCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// A year of 366 days is 52 weeks and 2 days, so a weekday falls in it at most 53 times.
constexpr int32_t kMostWeekdaysPerYear = 53;
constexpr int32_t kMostDaysPerYear = 366;

struct NumberList {
    std::string_view name;
    // A pointer to the member, so that ParseNumberList and WriteNumberList each serve all of these
    // lists.
    DynArray<int32_t> RuleParts::*items;
    int32_t largest;
};

// Reading and writing both go through this table, so a list added here is handled in both
// directions, and written in this order. Weekdays stay out of it because their items carry a code
// beside the number.
constexpr NumberList kNumberLists[] = {
    {"BYMONTHDAY", &RuleParts::monthDays, 31},
    {"BYYEARDAY", &RuleParts::yearDays, kMostDaysPerYear},
    {"BYMONTH", &RuleParts::months, kMonthsPerYear},
    {"BYWEEKNO", &RuleParts::weeks, 53},
    {"BYSETPOS", &RuleParts::setPositions, kMostDaysPerYear},
};

// Ordinal 0 passes, as it stands for each such weekday. Weekday 0, which ParseWord gives for an
// unknown code, does not.
bool IsValid(RuleWeekday day) {
    return day.weekday >= 1 && day.weekday <= kDaysPerWeek && std::abs(day.ordinal) <= kMostWeekdaysPerYear;
}

// Both signs share one limit: for BYMONTHDAY, -31 to 31 without 0.
bool IsValid(int32_t number, const NumberList& list) {
    return number != 0 && std::abs(number) <= list.largest;
}

// ---- Reading ----

// The number of the word that starts the text; 0 for none.
int32_t ParseWord(std::string_view text, std::span<const std::string_view> words) {
    // Only the start has to match, so text after the word is ignored. No word in either table
    // begins another, so their order does not affect the match.
    const auto found = std::ranges::find_if(words, [text](std::string_view word) { return text.starts_with(word); });
    return found == words.end() ? 0 : static_cast<int32_t>(found - words.begin()) + 1;
}

int32_t TakeSignedNumber(std::string_view& text) {
    // For text of nothing but spaces the search gives npos, which has to be cut to the size before
    // that many characters are removed.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const auto magnitude = Saturate<int32_t>(ICalTakeNumber(text));
    return negative ? -magnitude : magnitude;
}

void RRuleParseWeekdayList(std::string_view text, RuleParts& parts) {
    while (!text.empty()) {
        std::string_view item = ICalTakeItem(text, ',');
        // The number has to be taken first, as that leaves the code at the front: "-1FR" gives
        // ordinal -1, then "FR" gives weekday 5.
        const int32_t ordinal = TakeSignedNumber(item);
        const RuleWeekday day{ParseWord(item, kWeekdayCodes), ordinal};
        if (IsValid(day)) ArrayAppend(parts.weekdays, day);
    }
}

void ParseNumberList(std::string_view text, const NumberList& list, RuleParts& parts) {
    while (!text.empty()) {
        std::string_view item = ICalTakeItem(text, ',');
        const int32_t number = TakeSignedNumber(item);
        if (IsValid(number, list)) ArrayAppend(parts.*list.items, number);
    }
}

// A series has a count or an end, whichever is given last.
void ParseCount(std::string_view text, RuleParts& parts) {
    const int32_t count = TakeSignedNumber(text);
    // A count below 1 changes nothing, so an end read earlier stays.
    if (count < 1) return;
    parts.count = count;
    parts.untilText.clear();
}

// Which day it ends depends on the start, which may come later in the event.
ResultCode ParseUntil(std::string_view text, const TimeZone& areaZone, RuleParts& parts) {
    ZonedTime until;
    // The parsed time only proves that the text is readable; what is kept is the text itself.
    const ResultCode code = ICalParseDateTime(text, areaZone, areaZone, until);
    if (code != ResultCode::Ok) return code;
    parts.untilText = text;
    parts.count = 0;
    return ResultCode::Ok;
}

// Of a repeated single value the last one stands, while repeated lists add up. A name that matches
// nothing still returns Ok, and only an unreadable UNTIL stops the reading.
ResultCode ParsePart(std::string_view text, const TimeZone& areaZone, RuleParts& parts) {
    const std::string_view name = ICalTakeItem(text, '=');
    if (name == "UNTIL") return ParseUntil(text, areaZone, parts);
    if (name == "FREQ") parts.frequency = Frequency{ParseWord(text, kFrequencyNames)};
    // Zero and negative intervals become 1.
    if (name == "INTERVAL") parts.interval = std::max(TakeSignedNumber(text), 1);
    if (name == "COUNT") ParseCount(text, parts);
    if (name == "BYDAY") RRuleParseWeekdayList(text, parts);
    for (const NumberList& list : kNumberLists) {
        if (name == list.name) ParseNumberList(text, list, parts);
    }
    return ResultCode::Ok;
}

// ---- Writing ----

void StartPart(ByteArray& out, std::string_view name) {
    ArrayAppend(out, ';');
    BytesAppendChars(out, name);
    ArrayAppend(out, '=');
}

void StartItem(ByteArray& out, std::string_view listName, bool& isFirst) {
    // The name is written with the first valid item, so a list without one leaves no empty part
    // behind.
    if (std::exchange(isFirst, false)) {
        StartPart(out, listName);
    } else {
        ArrayAppend(out, ',');
    }
}

// Readers compare it with the start of each occurrence, so it is the last second of the last day.
void WriteUntil(ByteArray& out, CalDate until, const TimeZone& areaZone, bool allDay) {
    StartPart(out, "UNTIL");
    if (allDay) return ICalFormatDate(out, WideTimeOf(until));
    // In a zone two hours ahead of UTC, an end on 10 May is written as 21:59:59 UTC that day.
    ICalFormatUtc(out, TzLocalToUtc(areaZone, WideTimeOf(until, kLastSecondOfDay)));
}

void WriteWeekdayList(ByteArray& out, const RuleParts& parts) {
    bool isFirst = true;
    for (const RuleWeekday day : parts.weekdays) {
        if (!IsValid(day)) continue;
        StartItem(out, "BYDAY", isFirst);
        if (day.ordinal > 0) ArrayAppend(out, '+');
        if (day.ordinal != 0) ICalWriteNumber(out, day.ordinal);
        // IsValid has kept the weekday within 1 to 7, so the index stays inside the table.
        BytesAppendChars(out, kWeekdayCodes[day.weekday - 1]);
    }
}

void WriteNumberList(ByteArray& out, const NumberList& list, const RuleParts& parts) {
    bool isFirst = true;
    for (const int32_t number : parts.*list.items) {
        if (!IsValid(number, list)) continue;
        StartItem(out, list.name, isFirst);
        ICalWriteNumber(out, number);
    }
}

}  // namespace

ResultCode RRuleParse(std::string_view value, const TimeZone& areaZone, RuleParts& parts) {
    // Lists are appended to, so items from an earlier value would otherwise remain. After a
    // failure, the parts read before it are still set.
    parts = {};
    ResultCode code = ResultCode::Ok;
    while (!value.empty() && code == ResultCode::Ok) code = ParsePart(ICalTakeItem(value, ';'), areaZone, parts);
    return code;
}

void RRuleWrite(ByteArray& out, const RuleParts& parts, const TimeZone& areaZone, bool allDay) {
    BytesAppendChars(out, "FREQ=");
    // The frequency's number must be 1 to 7 here, since one less is the index.
    BytesAppendChars(out, kFrequencyNames[ToNumber(parts.frequency) - 1]);
    StartPart(out, "INTERVAL");
    ICalWriteNumber(out, parts.interval);
    if (parts.count > 0) {
        StartPart(out, "COUNT");
        ICalWriteNumber(out, parts.count);
    }
    // The end comes from `until` alone. RRuleParse fills only `untilText`, so `until` has to be
    // set before parts that were read are written with their end.
    if (DateIsSet(parts.until)) WriteUntil(out, parts.until, areaZone, allDay);
    WriteWeekdayList(out, parts);
    for (const NumberList& list : kNumberLists) WriteNumberList(out, list, parts);
}

}  // namespace velto

// Reading and writing dates, times and durations.
#include "ical/time_value.h"

#include <string>

#include "ical/text_value.h"
#include "ical/zones/zone_names.h"

namespace velto {
namespace {

// Reads dates, times, offsets and durations by taking pieces off the front of a view, and writes
// them back as digits of fixed width. Each Take function shortens the caller's view, so the order
// of the calls is the order of the format, and a parser checks at the end what is left over.
// Writing first clamps the time to the years 0 to 9999, on which the digit writer relies.
constexpr size_t kYearDigits = 4;
constexpr size_t kFieldDigits = 2;
constexpr CalDate kFirstDate{1, 1, 0};
constexpr int32_t kMinutesPerHour = 60;

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// A number of exactly so many digits.
std::optional<int32_t> TakeField(std::string_view& text, size_t digits = kFieldDigits) {
    if (text.size() < digits) return std::nullopt;
    std::string_view field = text.substr(0, digits);
    text.remove_prefix(digits);
    const auto number = static_cast<int32_t>(ICalTakeNumber(field));
    // Anything left in `field` was no digit: `1a` leaves `a` and gives nothing.
    return field.empty() ? std::optional(number) : std::nullopt;
}

std::optional<CalDate> TakeDate(std::string_view& text) {
    const auto year = TakeField(text, kYearDigits);
    const auto month = TakeField(text);
    const auto day = TakeField(text);
    if (!year || !month || !day) return std::nullopt;
    const CalDate date = DateMake(*day, *month, *year);
    return DateExists(date) ? std::optional(date) : std::nullopt;
}

std::optional<int32_t> TakeHoursAndMinutes(std::string_view& text) {
    const auto hours = TakeField(text);
    const auto minutes = TakeField(text);
    // Hours have no limit here; for a time of day the caller's check of the sum sets one.
    if (!hours || !minutes || *minutes >= kMinutesPerHour) return std::nullopt;
    return *hours * kSecondsPerHour + *minutes * kSecondsPerMinute;
}

// A leap second and 24:00:00 are times too.
std::optional<int32_t> TakeTimeOfDay(std::string_view& text) {
    const auto minute = TakeHoursAndMinutes(text);
    const auto second = TakeField(text);
    // 23:59:60 and 24:00:00 both come to 86400 and pass, 24:00:01 does not. As seconds are added
    // to the day, 86400 is midnight of the next one.
    if (!minute || !second || *second > kSecondsPerMinute || *minute + *second > kSecondsPerDay) return std::nullopt;
    return *minute + *second;
}

std::optional<TimeZone> ParseOffsetZone(std::string_view id) {
    const bool west = TakePrefix(id, "GMT-");
    if (!west && !TakePrefix(id, "GMT+")) return std::nullopt;
    const auto offset = TakeHoursAndMinutes(id);
    if (!offset || !id.empty()) return std::nullopt;
    // GMT-0530 gives -19800 seconds. The zone has neither a name nor rules, so it has no daylight
    // saving.
    return TimeZone{.standardOffset = west ? -*offset : *offset};
}

int64_t SecondsOfUnit(char letter) {
    // clang-format off
    switch (letter) {
        case 'W': return kDaysPerWeek * kSecondsPerDay;
        case 'D': return kSecondsPerDay;
        case 'H': return kSecondsPerHour;
        case 'M': return kSecondsPerMinute;
        case 'S': return 1;
        // The P, the T and unknown letters count for nothing, along with a number before them.
        default:  return 0;
    }
    // clang-format on
}

DateTime SplitWritable(WideTime time) {
    static const WideTime first = WideTimeOf(kFirstDate);
    static const WideTime last = WideTimeOf(kICalLastDate, kLastSecondOfDay);
    // Keeps the year within four digits and not negative, as WriteField needs.
    return WideTimeSplit(std::clamp(time, first, last));
}

void WriteField(ByteArray& out, int32_t number, size_t digits = kFieldDigits) {
    char field[kYearDigits];
    // Fills from the last place backwards, which gives the leading zeros: 7 becomes 07. `digits`
    // may be at most kYearDigits, the size of the buffer.
    for (size_t place = digits; place-- > 0; number /= 10) field[place] = static_cast<char>('0' + number % 10);
    BytesAppendChars(out, {field, digits});
}

void WriteDate(ByteArray& out, CalDate date) {
    WriteField(out, date.year, kYearDigits);
    WriteField(out, date.month);
    WriteField(out, date.day);
}

}  // namespace

// Some programs put their own prefix before an IANA name, such as /mozilla.org/20070129_1/ or posix/, so a name that
// is not known as a whole is looked for in what follows each of its slashes. Only the last few can leave a name short
// enough to be known, which keeps a long run of slashes quick.
std::optional<TimeZone> ICalParseZone(std::string_view id) {
    std::string unquoted(id);
    std::erase(unquoted, '"');
    // Comes before the names, as an offset is worked out from its digits and not looked up.
    if (const auto offsetZone = ParseOffsetZone(unquoted)) return offsetZone;
    UString name;
    UStringAppendUtf8(name, unquoted);
    if (const auto zone = TzValidateZoneName(name)) return zone;
    const TextView whole = name.view();
    // The longest remainder is tried first: /mozilla.org/20070129_1/Europe/Paris is cut down slash
    // by slash until Europe/Paris is known.
    for (size_t slash = whole.find(u'/'); slash != TextView::npos; slash = whole.find(u'/', slash + 1)) {
        const TextView rest = whole.substr(slash + 1);
        if (rest.size() > kTzLongestName) continue;
        if (const auto zone = TzValidateZoneName(rest)) return zone;
    }
    return std::nullopt;
}

ResultCode ICalParseDateTime(std::string_view text, const TimeZone& areaZone, const std::optional<TimeZone>& lineZone,
                             ZonedTime& parsed) {
    const auto date = TakeDate(text);
    const bool hasTime = TakePrefix(text, "T");
    const auto seconds = hasTime ? TakeTimeOfDay(text) : 0;
    const bool isUtc = TakePrefix(text, "Z");
    // A missing time counts as 0 seconds, whereas an unreadable one is nothing and fails here.
    // Blanks and a CR may follow the value.
    if (!date || !seconds || text.find_first_not_of(" \t\r") != text.npos) return ResultCode::ICalBadDate;
    // Only a time without Z needs the line's zone, so a date or a UTC time is read even when that
    // zone is unknown. The dereference below relies on this check.
    if (hasTime && !isUtc && !lineZone) return ResultCode::ICalUnknownZone;
    // Reached only on success, so a failure leaves `parsed` untouched. `kind` goes back to Zoned,
    // whatever it was before.
    parsed = {WideTimeOf(*date, *seconds), !hasTime ? areaZone : isUtc ? kUtcZone : *lineZone};
    return ResultCode::Ok;
}

bool ICalIsDate(std::string_view text) {
    // A text without a readable date counts as a date too; what follows the T is not looked at.
    return !TakeDate(text) || !text.starts_with('T');
}

int64_t ICalParseDuration(std::string_view text) {
    constexpr int64_t kLongerThanAnyCalendar = INT64_MAX / 2;
    // Skips a sign or anything else before the P; without a P nothing remains and the result is 0.
    text.remove_prefix(std::min(text.find('P'), text.size()));
    int64_t total = 0;
    while (true) {
        const int64_t number = ICalTakeNumber(text);
        if (text.empty()) return total;
        // P1DT2H adds 86400 and 7200 to 93600. Capping the total at each step leaves room for the
        // next product, so the sum cannot overflow.
        total = std::min(total + number * SecondsOfUnit(text.front()), kLongerThanAnyCalendar);
        text.remove_prefix(1);
    }
}

void ICalFormatDate(ByteArray& out, WideTime time) {
    WriteDate(out, SplitWritable(time).date);
}

void ICalFormatDateTime(ByteArray& out, WideTime time) {
    // The seconds lie between 0 and 86399, so 24:00:00 is written as 000000 of the next day.
    const auto [date, seconds] = SplitWritable(time);
    WriteDate(out, date);
    ArrayAppend(out, 'T');
    WriteField(out, seconds / kSecondsPerHour);
    WriteField(out, seconds % kSecondsPerHour / kSecondsPerMinute);
    WriteField(out, seconds % kSecondsPerMinute);
}

void ICalFormatUtc(ByteArray& out, WideTime utc) {
    // Only adds the mark: the time must already be in UTC.
    ICalFormatDateTime(out, utc);
    ArrayAppend(out, 'Z');
}

}  // namespace velto

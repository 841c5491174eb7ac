// Numbers, dates and arrays.
#include "fuzz/commands/values.h"

#include <cmath>

#include "core/date.h"
#include "fuzz/commands/texts.h"
#include "model/appointment_properties.h"
#include "model/recurrence_rule.h"

namespace velto::fuzz {
namespace {

// A byte below these is a plausible value, and one from them on an extreme one, or says that raw bytes follow.
constexpr uint8_t kFirstExtreme = 0xD0;
// Leaves 40 byte values for the extremes, 0xD0 to 0xF7, and 8 for raw bytes. A list of extremes
// longer than 40 would have entries that no byte reaches.
constexpr uint8_t kFirstRaw = 0xF8;

constexpr int32_t kQuarterHour = 15 * kSecondsPerMinute;
// A fixed day, so that an input gives the same dates whenever it is run. In seconds it is
// 1741737600, which leaves room in 32 bits for the offsets that the pools add.
constexpr int32_t kSampleDay = 20159 * kSecondsPerDay;  // the timestamp of the headless clock's day

// clang-format off
constexpr int32_t kExtremeLongs[] = {
    -1, INT32_MAX, INT32_MIN, INT32_MAX - 1, INT32_MIN + 1, -2, -100, -100000, INT16_MAX, INT16_MIN, UINT16_MAX,
    UINT16_MAX + 1, 1 << 24, 1 << 30, -(1 << 30), 10000, 1000000, kLastSecondOfDay, kSecondsPerDay, kSampleDay,
    kSampleDay + kSecondsPerDay / 2, 366, 100, ToNumber(ApptProperty::BarHeight)};

// Values that are not finite, some that a float cannot hold, some close to zero, and 2 to the
// power of 32, the first whole number past 32 unsigned bits.
constexpr double kExtremeReals[] = {
    NAN, INFINITY, -INFINITY, 1e300, -1e300, 3e38, -3e38, 1e-300, 1e-30, 0.001, 0.5, -0.5, 4294967296.0, 1e15};

constexpr host::Date kExtremeDates[] = {
    {0, 0, 0}, {1, 13, 2025}, {31, 2, 2025}, {29, 2, 2024}, {0, 3, 2025}, {12, 0, 2025}, {12, 3, 0}, {-1, -1, -1},
    {1, 1, 1}, {31, 12, 1969}, {1, 1, 1970}, {19, 1, 2038}, {6, 2, 2106}, {8, 2, 2106}, {31, 12, 9999},
    {31, 12, INT16_MAX}, {1, 1, INT16_MIN}, {INT16_MAX, INT16_MAX, INT16_MAX}, {INT16_MIN, INT16_MIN, INT16_MIN},
    {INT16_MAX, 3, 2025}, {-5, 3, 2025}, {30, 3, 2025}, {31, 12, 2025}, {1, 1, 2000}};

// `count` values, `step` apart.
struct Pool {
    // Has to match the name of the command's parameter exactly; any other name falls back to
    // PlausibleNumber.
    std::string_view parameterName;
    // Must be above 0, as the byte is taken modulo it. More than 208 would be of no use, because
    // larger bytes choose extremes.
    int32_t count;
    int32_t first = 0;
    int32_t step = 1;
};

// Ids come from small pools, so that commands meet each other's items.
constexpr Pool kPools[] = {
    {"key", 16}, {"keys", 16}, {"fromKey", 16}, {"toKey", 16}, {"item", 16}, {"row", 16}, {"rows", 16},
    {"user", 8}, {"users", 8}, {"calendar", 4, -1}, {"column", 5, -1}, {"link", 8}, {"group", 4}, {"style", 4},
    {"id", 8}, {"picture", 12, -7}, {"on", 2}, {"allDay", 2}, {"which", 4}, {"mode", 4}, {"type", 6},
    {"frequency", 9}, {"view", 11}, {"format", 17}, {"element", 16}, {"part", 13}, {"event", 38}, {"line", 32},
    {"option", 100}, {"property", 56}, {"slot", 52},
    {"red", 200, 0, 330}, {"green", 200, 0, 330}, {"blue", 200, 0, 330},
    {"width", 200, 0, 5}, {"height", 200, 0, 5}, {"x", 200, 0, 5}, {"y", 200, 0, 5},
    {"starts", 200, kSampleDay, kSecondsPerHour}, {"timestamp", 200, kSampleDay, kSecondsPerHour},
    {"ends", 100, 0, kQuarterHour}};
// clang-format on

template <class T, size_t N>
T ExtremeOrRaw(Choices& choices, uint8_t byte, const T (&extremes)[N]) {
    // The byte must be at least kFirstExtreme, or the index is wrong. 0xD1 gives the second
    // extreme, and past the end of the list it starts over: with 24 entries, 0xE8 gives the first
    // again.
    return byte >= kFirstRaw ? choices.Raw<T>() : extremes[(byte - kFirstExtreme) % N];
}

// Half are small enough to be a flag, an id or a kind; the others reach to several thousands.
int32_t PlausibleNumber(uint8_t byte) {
    constexpr int32_t kFirstLarge = kFirstExtreme / 2, kSmallCount = 8;
    // Byte 103 gives 103 % 8 = 7. From 104 on the distance is squared: 110 gives 36, and 207 gives
    // 10609.
    return byte < kFirstLarge ? byte % kSmallCount : (byte - kFirstLarge) * (byte - kFirstLarge);
}

// Packs one entry of a recurrence rule from its parts. The limits reach past what a calendar has,
// such as day 0 or 32, so that entries out of range occur too.
int32_t ChooseRuleEntry(Choices& choices) {
    const bool fromEnd = choices.Flag();
    const int32_t day = choices.Below(33), weekday = choices.Below(9), ordinal = choices.Below(7);
    // The form is chosen without regard to the frequency of the rule it goes to, so a monthly rule
    // can be handed a yearly entry.
    if (!choices.Flag()) return MonthlyEntryPack({fromEnd, day, weekday, ordinal});
    return YearlyEntryPack({fromEnd, day, weekday, ordinal, choices.Below(14), choices.Below(55)});
}

// Draws a length from 0 to 13 and then the elements in order. The element type is whatever the
// given function returns, so the same code makes arrays of numbers, dates and texts.
template <class Choose>
auto ChooseArray(Choices& choices, Choose chooseElement) {
    constexpr int32_t kMostElements = 14;
    std::vector<decltype(chooseElement())> elements(choices.Below(kMostElements));
    std::ranges::generate(elements, chooseElement);
    return elements;
}

host::Value ChooseArrayOfKind(Choices& choices, ParamKind kind, std::string_view name) {
    switch (kind) {
        case ParamKind::Real:
            return ChooseArray(choices, [&] { return ChooseReal(choices, name); });
        case ParamKind::Date:
            return ChooseArray(choices, [&] { return ChooseDate(choices); });
        case ParamKind::Time:
            return ChooseArray(choices, [&] { return ChooseTime(choices); });
        case ParamKind::Text:
            return ChooseArray(choices, [&] { return ChooseText(choices, name); });
        default:
            // Plain numbers would seldom form a meaningful entry, so these are put together from
            // parts.
            if (name == "days") return ChooseArray(choices, [&] { return ChooseRuleEntry(choices); });
            return ChooseArray(choices, [&] { return ChooseLong(choices, name); });
    }
}

// What a method can pass where an array or a BLOB belongs.
host::Value ChooseAnyVariable(Choices& choices, std::string_view name) {
    constexpr ParamKind kKinds[] = {ParamKind::Long, ParamKind::Real, ParamKind::Date, ParamKind::Time,
                                    ParamKind::Text};
    // The kind is drawn at random, so an array of texts can arrive where one of numbers is
    // declared.
    if (choices.Flag()) return ChooseArrayOfKind(choices, choices.OneOf(kKinds), name);
    // Single values, which are no arrays at all, and arrays of element types that
    // ChooseArrayOfKind does not make.
    const host::Value others[] = {host::Undefined{},
                                  1,
                                  1.0,
                                  DateNearToday(0),
                                  u"text",
                                  host::Blob{"bytes"},
                                  host::Integers{1, 2, -3},
                                  host::Booleans{true, false, true}};
    return choices.OneOf(others);
}

}  // namespace

host::Date DateNearToday(int32_t days) {
    // Moves the day by calendar arithmetic, so that an offset past the end of a month still gives
    // a real date.
    const CalDate date = DateAddDays(DateFromSeconds(kSampleDay).date, days);
    return {date.day, date.month, date.year};
}

int32_t ChooseLong(Choices& choices, std::string_view parameterName) {
    const uint8_t byte = choices.Byte();
    if (byte >= kFirstExtreme) return ExtremeOrRaw(choices, byte, kExtremeLongs);
    const Pool* pool = std::ranges::find(kPools, parameterName, &Pool::parameterName);
    // For "column", which has five values from -1, byte 7 gives -1 + 7 % 5 = 1. For "starts", byte
    // 10 gives ten hours into the sample day.
    return pool == std::end(kPools) ? PlausibleNumber(byte) : pool->first + byte % pool->count * pool->step;
}

int32_t ChooseTime(Choices& choices) {
    const uint8_t byte = choices.Byte();
    if (byte >= kFirstExtreme) return ExtremeOrRaw(choices, byte, kExtremeLongs);
    // The modulus is 97 quarter hours, one more than a day has, so that the end of the day can be
    // chosen as well: byte 96 gives exactly 24 hours, and 97 starts again at 0.
    return byte * kQuarterHour % (kSecondsPerDay + kQuarterHour);
}

double ChooseReal(Choices& choices, std::string_view parameterName) {
    const uint8_t byte = choices.Byte();
    // A byte below the extremes is used up just for this decision. ChooseLong then reads one of
    // its own, so the result is a whole number, which may still be an extreme one.
    return byte >= kFirstExtreme ? ExtremeOrRaw(choices, byte, kExtremeReals) : ChooseLong(choices, parameterName);
}

// Most lie within a few days, the others within two years.
host::Date ChooseDate(Choices& choices) {
    constexpr int32_t kFirstFar = 0x90, kFarStep = 11, kNearDays = 9;
    const uint8_t byte = choices.Byte();
    if (byte >= kFirstExtreme) return ExtremeOrRaw(choices, byte, kExtremeDates);
    // The lowest bit is kept for the sign. Byte 4 gives 2 days ahead and 5 gives 2 days back; from
    // 0x90 on the steps are 11 days, up to 693 for byte 207.
    const int32_t days = byte < kFirstFar ? byte / 2 % kNearDays : (byte - kFirstFar) * kFarStep;
    return DateNearToday(byte % 2 == 0 ? days : -days);
}

host::Rect ChooseRect(Choices& choices) {
    // clang-format off
    constexpr host::Rect kRects[] = {
        {0, 0, 600, 800}, {40, 30, 340, 430}, {-50, -70, 200, 300}, {0, 0, 2000, 3000}, {0, 0, 60, 140}, {0, 0, 1, 1},
        {0, 0, 0, 0}, {0, 0, 20, 900}, {0, 0, 900, 20}, {500, 500, 0, 0}, {INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX},
        {32000, 32000, INT16_MAX, INT16_MAX}};
    // clang-format on
    const uint8_t byte = choices.Byte();
    // The extreme rectangles, such as empty and inverted ones, stand in the list itself, so all
    // high bytes are left for raw coordinates.
    return byte >= kFirstExtreme ? choices.Raw<host::Rect>() : kRects[byte % std::size(kRects)];
}

host::Value ChooseValue(Choices& choices, const CommandParam& param) {
    // A BLOB that the command writes is left out, as its content does not come from the caller's
    // choice of variable.
    const bool isVariable = param.isArray || (param.kind == ParamKind::Blob && !param.isWritten);
    // The extra byte is drawn just for these parameters, because the first test fails for the
    // others. 48 of its 256 values put something of another type in the place.
    if (isVariable && choices.Byte() >= kFirstExtreme) return ChooseAnyVariable(choices, param.name);
    if (param.isArray) return ChooseArrayOfKind(choices, param.kind, param.name);
    switch (param.kind) {
        case ParamKind::Real:
            return ChooseReal(choices, param.name);
        case ParamKind::Date:
            return ChooseDate(choices);
        case ParamKind::Time:
            return ChooseTime(choices);
        case ParamKind::Text:
            return ChooseText(choices, param.name);
        case ParamKind::Blob:
            return ChooseICalendar(choices);
        case ParamKind::Picture:
            return ChoosePicture(choices);
        case ParamKind::Pointer:
            return host::Undefined{};
        // Covers whole numbers and any kind without a case above, with the parameter's name still
        // steering the choice.
        default:
            return ChooseLong(choices, param.name);
    }
}

}  // namespace velto::fuzz

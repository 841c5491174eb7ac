// Character sets and formats.
#include "host/formats.h"

#include <bit>
#include <chrono>
#include <cstdio>

namespace host {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// High surrogates run from 0xD800 to 0xDBFF and low ones to 0xDFFF; the end is one past the last.
constexpr char32_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kSurrogateEnd = 0xE000;
constexpr char32_t kFirstPair = 0x10000, kLastCode = 0x10FFFF;
constexpr int64_t kShortFormat = 2;

template <class... Values>
Text Print(const char* format, Values... values) {
    // Longer results are cut to 63 characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return ToUtf16(buffer);
}

bool IsSurrogate(char32_t code) {
    return code >= kHighSurrogate && code < kSurrogateEnd;
}

// Moves the position past what it read, which must not start at the end. A lone surrogate uses up
// one unit, so the unit after it is decoded afresh.
char32_t NextCode(std::u16string_view text, size_t& at) {
    const char32_t first = text[at++];
    if (!IsSurrogate(first)) return first;
    if (first >= kLowSurrogate || at == text.size() || text[at] < kLowSurrogate || text[at] >= kSurrogateEnd) {
        return kReplacement;
    }
    // 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return kFirstPair + ((first - kHighSurrogate) << 10) + (text[at++] - kLowSurrogate);
}

char32_t NextCode(std::string_view utf8, size_t& at) {
    const auto first = static_cast<uint8_t>(utf8[at++]);
    // The leading one bits give the sequence's length: none for ASCII, one for a continuation
    // byte, which cannot come first.
    const int length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4) return kReplacement;
    char32_t code = first & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is not consumed, so it can begin the next code.
        if (at == utf8.size() || (utf8[at] & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (utf8[at++] & 0x3F);
    }
    return code > kLastCode || IsSurrogate(code) ? kReplacement : code;
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const char32_t code = NextCode(text, at);
        // The number of continuation bytes: 0x20AC passes two of the three limits, so it takes
        // three bytes in all.
        const int more = (code >= 0x80) + (code >= 0x800) + (code >= kFirstPair);
        // With two more bytes, 0xFF80 >> 2 ends in 0xE0, and 0x20AC >> 12 adds 2, which makes
        // 0xE2.
        utf8 += static_cast<char>(more == 0 ? code : 0xFF80 >> more | code >> (6 * more));
        for (int i = more - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return utf8;
}

Text ToUtf16(std::string_view utf8) {
    Text text;
    text.reserve(utf8.size());
    for (size_t at = 0; at < utf8.size();) {
        const char32_t code = NextCode(utf8, at);
        if (code >= kFirstPair) text += static_cast<char16_t>(kHighSurrogate + ((code - kFirstPair) >> 10));
        text += static_cast<char16_t>(code >= kFirstPair ? kLowSurrogate + (code & 0x3FF) : code);
    }
    return text;
}

Text FormatDate(Date date, int64_t format) {
    namespace chrono = std::chrono;
    // Checked on the plain numbers, since chrono's month and day need not keep a value above 255.
    // The ok test below then rejects days such as February 30.
    const bool inRange = date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
    const chrono::year_month_day day{chrono::year(date.year), chrono::month(date.month), chrono::day(date.day)};
    if (format != kShortFormat || !inRange || !day.ok())
        return Print("%02d/%02d/%04d", date.month, date.day, date.year);
    const unsigned weekday = chrono::weekday(chrono::sys_days(day)).c_encoding();
    // Sunday is weekday 0. Wednesday is 3, so its three letters start at 9.
    return Print("%.3s, %.3s %d, %d", &"SunMonTueWedThuFriSat"[3 * weekday],
                 &"JanFebMarAprMayJunJulAugSepOctNovDec"[3 * (date.month - 1)], date.day, date.year);
}

Text FormatTime(int32_t seconds, int64_t format) {
    return Print(format == kShortFormat ? "%02d:%02d" : "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                 seconds % 60);
}

Text FormatNumber(int32_t number, std::u16string_view pattern) {
    // The pattern's length is the least width: 42 with four zeros gives 0042, and a longer number
    // is not shortened.
    return Print("%0*d", static_cast<int>(pattern.size()), number);
}

}  // namespace host

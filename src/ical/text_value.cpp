// Escaping texts, and reading and writing numbers.
#include "ical/text_value.h"

#include <charconv>

namespace velto {
namespace {

// Puts a backslash before the characters that would break up a value, takes such backslashes away
// again, and turns digits into numbers and back. Both writers share one loop and differ only in
// the predicate they give it.
constexpr bool BreaksUri(char16_t unit) {
    return unit == u'\\' || unit == u'\r' || unit == u'\n';
}

constexpr bool BreaksText(char16_t unit) {
    return BreaksUri(unit) || unit == u',' || unit == u';';
}

template <bool (*needsEscape)(char16_t)>
void WriteEscaped(ByteArray& out, TextView text) {
    while (true) {
        const TextView plain(text.begin(), std::ranges::find_if(text, [](char16_t unit) { return needsEscape(unit); }));
        BytesAppendText(out, plain);
        text.remove_prefix(plain.size());
        if (text.empty()) return;

        // As text, `a,b` CR LF `c` becomes `a\,b\nc`; the pair is removed together below, or it
        // would read back as two breaks.
        const bool isBreak = text.front() == u'\r' || text.front() == u'\n';
        ArrayAppend(out, '\\');
        ArrayAppend(out, isBreak ? 'n' : static_cast<uint8_t>(text.front()));
        text.remove_prefix(text.starts_with(u"\r\n") ? 2 : 1);
    }
}

}  // namespace

UString ICalUnescapeText(std::string_view value) {
    UString text;
    UStringAppendUtf8(text, value);

    // Works in place: an escape shrinks two units to one, so `out` never passes `in`.
    char16_t* out = std::ranges::find(text.units, u'\\');
    for (const char16_t* in = out, *end = text.units.end(); in != end; ++in) {
        // A lone backslash at the very end stays as it is.
        const bool escaped = *in == u'\\' && in + 1 != end;
        if (escaped) ++in;
        *out++ = escaped && (*in == u'n' || *in == u'N') ? u'\r' : *in;
    }
    ArraySetCount(text.units, out - text.units.begin());
    return text;
}

void ICalWriteText(ByteArray& out, TextView text) {
    WriteEscaped<BreaksText>(out, text);
}

void ICalWriteUri(ByteArray& out, TextView uri) {
    WriteEscaped<BreaksUri>(out, uri);
}

int64_t ICalTakeNumber(std::string_view& text) {
    constexpr int64_t kTooLarge = int64_t{INT32_MAX} + 1;
    int64_t number = 0;
    for (; !text.empty() && text.front() >= '0' && text.front() <= '9'; text.remove_prefix(1)) {
        // The cap keeps the product far inside 64 bits, while the digits after it are still
        // removed.
        number = std::min(number * 10 + (text.front() - '0'), kTooLarge);
    }
    return number;
}

void ICalWriteNumber(ByteArray& out, int64_t number) {
    // Sized for the longest number, so to_chars cannot run out of room.
    char digits[sizeof "-9223372036854775808"];
    BytesAppendChars(out, {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr});
}

}  // namespace velto

// Building and taking apart texts.
#include "core/ustring.h"

#include <charconv>
#include <cmath>

#include "core/numbers.h"
#include "platform/guid.h"

namespace velto {
namespace {

// Builds texts by appending units to a UString's array, and takes texts apart through views that
// own nothing. Reals are written by two calls of the integer writer, and GUIDs byte by byte
// through the hexadecimal one. The parsers work on a view of their own, so the caller's text stays
// as it was.
constexpr bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

}  // namespace

// The view points into the list's item, so it must not outlive the item or a change to it.
TextView UStringListGet(const UStringList& list, int32_t position) {
    const UString* item = ArrayAt(list, position);
    return item ? item->view() : TextView();
}

void UStringAppendChar(UString& text, char16_t unit) {
    ArrayAppend(text.units, unit);
}

void UStringAppendText(UString& text, TextView more) {
    ArrayAppendItems(text.units, more);
}

void UStringAppendCStr(UString& text, std::string_view more) {
    if (!ArrayReserve(text.units, text.length() + std::ssize(more))) return;
    // The cast keeps bytes from 0x80 up positive. Where char is signed, 0xE9 would otherwise
    // become the unit 0xFFE9.
    for (const char byte : more) UStringAppendChar(text, static_cast<unsigned char>(byte));
}

void UStringAppendInt(UString& text, int64_t value, int32_t digits) {
    char buffer[std::numeric_limits<uint64_t>::digits10 + 1];
    // Negates in unsigned arithmetic, since the lowest int64_t has no positive counterpart.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* end = std::to_chars(std::begin(buffer), std::end(buffer), magnitude).ptr;
    if (value < 0) UStringAppendChar(text, u'-');
    // The sign does not count as a digit: -5 with two digits gives -05.
    for (auto length = end - buffer; length < digits; ++length) UStringAppendChar(text, u'0');
    UStringAppendCStr(text, {buffer, end});
}

// Digits above the requested length are dropped. More than eight digits would shift by the full
// width of the value, which is undefined.
void UStringAppendHex(UString& text, uint32_t value, int32_t digits) {
    for (int32_t digit = digits - 1; digit >= 0; --digit) {
        UStringAppendChar(text, u"0123456789ABCDEF"[(value >> (4 * digit)) & 0xF]);
    }
}

void UStringAppendReal(UString& text, double value, int32_t decimals) {
    double whole = 0;
    const double fraction = std::modf(std::abs(value), &whole);
    if (value < 0) UStringAppendChar(text, u'-');
    UStringAppendInt(text, Truncate<int64_t>(whole));

    // With nine decimals this stays below 1,000,000,000, which an int32_t holds. For 3.0625 and
    // three decimals it is 62, and the padding below restores the lost zero: 3.062.
    int32_t kept = Truncate(fraction * std::pow(10.0, decimals));
    // Must come before the loop, which would never end on 0.
    if (kept == 0) return;
    for (; kept % 10 == 0; kept /= 10) --decimals;
    UStringAppendChar(text, u'.');
    UStringAppendInt(text, kept, decimals);
}

void UStringAppendBase64(UString& text, std::span<const uint8_t> bytes) {
    constexpr TextView kAlphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (!ArrayReserve(text.units, text.length() + CeilDivide(std::ssize(bytes), 3) * 4)) return;
    for (size_t first = 0; first < bytes.size(); first += 3) {
        const size_t present = std::min<size_t>(3, bytes.size() - first);
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < present ? bytes[first + i] : 0);
        for (size_t i = 0; i < 4; ++i) {
            // A group of n bytes gives n + 1 letters, and = fills the rest. The single byte 0x4D
            // makes the group 0x4D0000 and so TQ==.
            UStringAppendChar(text, i <= present ? kAlphabet[(group >> (18 - 6 * i)) & 0x3F] : u'=');
        }
    }
}

UString IntToText(int64_t value) {
    UString text;
    UStringAppendInt(text, value);
    return text;
}

void UStringSetNewGuid(UString& text) {
    constexpr TextView kShape = u"####-##-##-##-######";  // one # a byte
    constexpr int32_t kLength = 36;
    const GuidBytes guid = GuidCreate();
    auto byte = guid.begin();
    ArrayClear(text.units);
    ArrayReserve(text.units, kLength);
    // The shape takes sixteen bytes from the GUID; their 32 digits and the four hyphens make up
    // kLength.
    for (const char16_t unit : kShape) {
        if (unit == u'#') {
            UStringAppendHex(text, *byte++, 2);
        } else {
            UStringAppendChar(text, unit);
        }
    }
}

void UStringReplaceAll(UString& text, TextView pattern, TextView replacement) {
    // An empty pattern is found at once and removes nothing, so the loop would never end.
    if (pattern.empty()) return;
    UString result;
    TextView rest = text;
    for (size_t found; (found = rest.find(pattern)) != TextView::npos; rest.remove_prefix(found + pattern.size())) {
        UStringAppendText(result, rest.substr(0, found));
        UStringAppendText(result, replacement);
    }
    UStringAppendText(result, rest);
    // Assigned last, because the views read until here may point into the old text.
    text = std::move(result);
}

bool UStringEqualsIgnoringCase(TextView text, TextView other) {
    return std::ranges::equal(text, other, {}, AsciiUpper, AsciiUpper);
}

TextView UStringLeadingDigits(TextView text) {
    return {text.begin(), std::ranges::find_if_not(text, IsDigit)};
}

double UStringParseDecimal(TextView text) {
    constexpr size_t kFractionDigits = 4;
    const TextView whole = UStringLeadingDigits(text);
    double value = 0;
    for (const char16_t digit : whole) value = value * 10 + (digit - u'0');
    text.remove_prefix(whole.size());
    if (!text.starts_with(u'.')) return value;

    double divisor = 1;
    // The cut comes before the digits are read, so 12.34567 gives 12.3456. A point without digits
    // after it adds nothing.
    for (const char16_t digit : UStringLeadingDigits(text.substr(1, kFractionDigits))) {
        divisor *= 10;
        value += (digit - u'0') / divisor;
    }
    return value;
}

std::optional<uint32_t> HexToInt(TextView digits) {
    constexpr TextView kDigits = u"0123456789ABCDEF";
    // Eight digits fill the 32 bits exactly, so the shifts below lose nothing.
    if (digits.empty() || digits.size() > 2 * sizeof(uint32_t)) return std::nullopt;
    uint32_t value = 0;
    for (const char16_t unit : digits) {
        const size_t digit = kDigits.find(AsciiUpper(unit));
        if (digit == TextView::npos) return std::nullopt;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value;
}

DynArray<char16_t> UStringZeroTerminated(TextView text) {
    DynArray<char16_t> units;
    if (!ArraySetCount(units, std::ssize(text) + 1)) return {u'\0'};
    // Leaves the last unit as ArraySetCount made it; the terminator relies on new elements being
    // zero.
    std::ranges::copy(text, units.begin());
    return units;
}

}  // namespace velto

// UString, the plug-in's UTF-16 text, and the helpers that build and take apart texts.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/array.h"

namespace velto {

// A text that is only read. Search, compare and cut with the members of string_view.
using TextView = std::u16string_view;

// Owns its units, which are not zero-terminated.
struct UString {
    DynArray<char16_t> units;

    UString() = default;
    UString(TextView text) { ArrayAppendItems(units, text); }
    UString(const char16_t* text) : UString(TextView(text)) {}

    TextView view() const { return {units.items, static_cast<size_t>(units.count)}; }
    operator TextView() const { return view(); }
    bool empty() const { return units.empty(); }
    int32_t length() const { return units.count; }

    template <class Text>
    bool operator==(const Text& other) const {
        return view() == TextView(other);
    }
    bool operator==(const UString& other) const { return view() == other.view(); }
};

using UStringList = DynArray<UString>;

// The item at a position from 1; empty when the list has none there.
TextView UStringListGet(const UStringList& list, int32_t position);

void UStringAppendChar(UString& text, char16_t unit);
// `more` must not lie in `text` itself.
void UStringAppendText(UString& text, TextView more);
// Each byte becomes the unit of the same value.
void UStringAppendCStr(UString& text, std::string_view more);

// Decimal, filled up with leading zeros to `digits`.
void UStringAppendInt(UString& text, int64_t value, int32_t digits = 1);
// Uppercase hexadecimal, exactly `digits` long.
void UStringAppendHex(UString& text, uint32_t value, int32_t digits);
// At most `decimals` (0 to 9) fraction digits, truncated, without trailing zeros.
void UStringAppendReal(UString& text, double value, int32_t decimals);
void UStringAppendBase64(UString& text, std::span<const uint8_t> bytes);

UString IntToText(int64_t value);

// 36 uppercase characters with hyphens.
void UStringSetNewGuid(UString& text);

// Scans from the left and never searches what it has inserted.
void UStringReplaceAll(UString& text, TextView pattern, TextView replacement);

constexpr char16_t AsciiUpper(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

// Letters A to Z match in either case.
bool UStringEqualsIgnoringCase(TextView text, TextView other);

TextView UStringLeadingDigits(TextView text);

// Reads digits with at most one point from the start of the text; four fraction digits count.
double UStringParseDecimal(TextView text);

// Nothing unless the text is one to eight hexadecimal digits.
std::optional<uint32_t> HexToInt(TextView digits);

// A copy for interfaces that want a terminator; the terminator is counted.
DynArray<char16_t> UStringZeroTerminated(TextView text);

}  // namespace velto

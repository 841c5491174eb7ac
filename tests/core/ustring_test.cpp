// Building and taking apart texts.
#include "core/ustring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/formats.h"

namespace velto {
namespace {

using host::ToUtf8;

TEST(UString, WritesRealsTruncatedAndWithoutTrailingZeros) {
    // Digits beyond the limit are cut off, not rounded: 0.5 without decimals is 0. NAN is written
    // as 0, and a value too large for 64 bits stops at INT64_MAX.
    const std::tuple<double, int, const char*> kCases[] = {
        {2.5, 2, "2.5"}, {1.05, 2, "1.05"},   {7, 3, "7"},   {-0.25, 1, "-0.2"},
        {0.5, 0, "0"},   {30.25, 8, "30.25"}, {NAN, 3, "0"}, {1e300, 3, "9223372036854775807"}};
    for (const auto& [value, decimals, expected] : kCases) {
        UString text;
        UStringAppendReal(text, value, decimals);
        EXPECT_EQ(ToUtf8(text), expected);
    }
    // INT64_MIN has no positive counterpart, so its digits can't be had by simply negating it.
    EXPECT_EQ(ToUtf8(IntToText(INT64_MIN)), "-9223372036854775808");
}

TEST(UString, WritesBase64WithPadding) {
    // Lengths 0 to 4 cover both amounts of padding, and 0xFF brings in the slash of the alphabet.
    const uint8_t bytes[] = {'f', 'o', 'o', 0xFF};
    const char* const kExpected[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9v/w=="};
    for (size_t length = 0; length <= sizeof bytes; ++length) {
        UString text;
        UStringAppendBase64(text, {bytes, length});
        EXPECT_EQ(ToUtf8(text), kExpected[length]);
    }
}

TEST(UString, NeverSearchesAReplacementAgain) {
    UString text = u"a&amp;amp;b";
    UStringReplaceAll(text, u"&amp;", u"&");
    // Searching the result again would shorten it further, to a&b.
    EXPECT_EQ(ToUtf8(text), "a&amp;b");
    // The replacement contains the pattern, so searching it again would never end.
    UStringReplaceAll(text, u"a", u"aa");
    EXPECT_EQ(ToUtf8(text), "aa&aamp;b");
}

TEST(UString, ReadsNumbers) {
    // Reading stops after four decimals; rounding would give 12.5068.
    EXPECT_DOUBLE_EQ(UStringParseDecimal(u"12.506789pt"), 12.5067);
    EXPECT_DOUBLE_EQ(UStringParseDecimal(u"1.5.5"), 1.5);
    EXPECT_DOUBLE_EQ(UStringParseDecimal(u"pt"), 0);
    EXPECT_EQ(HexToInt(u"fFfFfF0a"), 0xFFFFFF0Au);
    // Nine digits are refused, as eight already fill 32 bits.
    for (const TextView bad : {u"", u"12 4", u"12g4", u"123456789"}) EXPECT_FALSE(HexToInt(bad));
}

}  // namespace
}  // namespace velto

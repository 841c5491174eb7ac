// UTF-8 in both directions.
#include "core/utf8.h"

#include <gtest/gtest.h>

namespace velto {
namespace {

std::string Encode(TextView text) {
    ByteArray bytes;
    BytesAppendText(bytes, text);
    return std::string(BytesAsChars(bytes));
}

std::u16string Decode(std::string_view utf8) {
    UString text;
    UStringAppendUtf8(text, utf8);
    return std::u16string(text.view());
}

TEST(Utf8, KeepsTheCodesAtEachBoundary) {
    // The last and first codes of each encoded length, and the neighbours of the surrogate range
    // on both sides.
    constexpr TextView kText = u"\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF";
    // The compiler encodes this literal, so the expected bytes don't depend on the code under
    // test.
    constexpr std::string_view kBytes = "\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF";
    EXPECT_EQ(Encode(kText), kBytes);
    EXPECT_EQ(Decode(kBytes), kText);
}

TEST(Utf8, ReplacesWhatIsNotWellFormed) {
    // A lone low half, a high half before another character, and one at the end.
    EXPECT_EQ(Encode(u"\xDC00-\xD800-\xD800"), "\uFFFD-\uFFFD-\uFFFD");
    // Each sequence gives a single replacement, however many bytes it has, both before other text
    // and at the end.
    for (const std::string bad : {"\x80", "\xFF", "\xE2\x82", "\xC0\x8A", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(Decode(bad + "-" + bad), u"\uFFFD-\uFFFD");
    }
}

}  // namespace
}  // namespace velto

// A long text laid out in pieces breaks into the lines of one layout of all of it, which the headless text engine
// can still make.
#include "render/text_pieces.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/headless/machine.h"

namespace velto {
namespace {

// Lays out random long texts twice, once whole by the text engine and once in pieces, and expects
// the same lines. A case holds what both layouts share: the text, the spans that give parts of it
// their own size, the width and whether lines wrap. The request built from it is used for both, so
// the case must outlive them. A second test takes one huge line that does not wrap and checks that
// little of it is laid out.
struct Case {
    std::u16string text;
    DynArray<TextSpan> spans;
    float width = 0;
    bool wrap = true;
};

// Words of one to forty letters, some of them pairs of surrogates, between blanks and line breaks; and, for some,
// spans of a few sizes each.
Case RandomCase(std::mt19937& random) {
    // The single blank is listed three times so that it is drawn more often than each of the
    // others.
    constexpr std::u16string_view kBetween[] = {u" ", u" ", u" ", u"  ", u"\r\n", u"\n", u" \n"};
    Case made;
    const auto length = static_cast<size_t>(random() % 40'000);
    // Only whole words and their separators are added, so the text may end a little beyond the
    // length. A length of zero leaves it empty, which is a case worth having.
    while (made.text.size() < length) {
        for (uint32_t letter = 0, letters = 1 + random() % 40; letter < letters; ++letter) {
            made.text +=
                random() % 50 == 0 ? u"\U0001F600" : std::u16string(1, static_cast<char16_t>(u'a' + letter % 26));
        }
        made.text += kBetween[random() % std::size(kBetween)];
    }
    if (random() % 2) {
        for (int32_t start = 0, end; start < std::ssize(made.text); start = end) {
            // A span has 1 to 80 units, so the loop always moves on. The spans cover the text
            // without gaps, and one may end between the two halves of a surrogate pair.
            end = std::min<int32_t>(start + 1 + static_cast<int32_t>(random() % 80), std::ssize(made.text));
            ArrayAppend(made.spans, {start, end - start, u"Arial", static_cast<float>(8 + random() % 10)});
        }
    }
    // A width of 1 is less than a letter needs.
    const float widths[] = {1, 40, 300, 5000, kReach};
    made.width = widths[random() % std::size(widths)];
    made.wrap = random() % 4 != 0;
    return made;
}

TEST(TextPieces, BreakIntoTheLinesOfOneLayout) {
    std::mt19937 random(7);
    const FontSpec font = FontInitArial(12);
    for (int32_t round = 0; round < 40; ++round) {
        const Case made = RandomCase(random);
        const TextRequest request{made.text, font, made.width, made.wrap, HAlign::Left, 0, made.spans};
        SCOPED_TRACE(testing::Message() << "round " << round << ", " << made.text.size() << " units at " << made.width
                                        << (made.wrap ? ", wrapped" : ""));
        const TextLayout whole = TextEngineLayOut(request);

        // Reset only after the whole layout above, which may be longer than the limit checked
        // below.
        headless::machine.longestLayout = 0;
        DynArray<PieceLine> lines;
        // The size of the first piece is random, because the lines must not depend on where the
        // pieces end.
        TextWalkLines(request, {.firstPiece = static_cast<int32_t>(random() % 3000), .widths = true},
                      [&](const PieceLine& line) {
                          ArrayAppend(lines, line);
                          return true;
                      });
        EXPECT_LE(headless::machine.longestLayout, kMostUnitsPerLayout);
        ASSERT_EQ(lines.count, whole.lines.count);
        float widest = 0;
        for (int32_t index = 0; index < lines.count; ++index) {
            const TextLine& expected = whole.lines[index];
            const TextLine& line = lines[index].line;
            ASSERT_EQ(line.start, expected.start) << "line " << index;
            ASSERT_EQ(line.length, expected.length) << "line " << index;
            // Tops add up over many lines, so the allowed difference grows with them: at 10000 it
            // is 0.01 + 0.1.
            ASSERT_NEAR(line.top, expected.top, 0.01f + expected.top * 1e-5f) << "line " << index;
            // Measured from the line's own top, so the rounding gathered further up does not
            // count.
            ASSERT_NEAR(line.baseline - line.top, expected.baseline - expected.top, 0.01f) << "line " << index;
            widest = std::max(widest, lines[index].width);
        }
        if (made.wrap) EXPECT_NEAR(widest, whole.size.width, 0.01f + whole.size.width * 1e-5f);
        // The widest line is measured without wrapping, so it is compared with a layout that does
        // not wrap, whatever the case says.
        EXPECT_NEAR(TextWidestLine(request),
                    TextEngineLayOut({made.text, font, kReach, false, HAlign::Left, 0, made.spans}).size.width,
                    0.01f + whole.size.width * 1e-5f);
    }
}

// What shows of a line that does not wrap is laid out, and no more; the line still ends at its line break.
TEST(TextPieces, ALineThatDoesNotWrapIsLaidOutAsFarAsItCanShow) {
    const std::u16string text = std::u16string(100'000, u'a') + u"\r\nsecond";
    const FontSpec font = FontInitArial(10);
    DynArray<PieceLine> lines;
    TextWalkLines({text, font, 200, false}, {.firstPiece = 100, .enoughWidth = 200, .widths = true},
                  [&](const PieceLine& line) {
                      ArrayAppend(lines, line);
                      return true;
                  });
    ASSERT_EQ(lines.count, 2);
    // The 100000 letters and the two units of the line break, though only a few letters were
    // measured.
    EXPECT_EQ(lines[0].line.length, 100'002);
    EXPECT_GE(lines[0].width, 200);
    // 200 / 5 = 40 units fill the width, which leaves a little room for extra ones.
    EXPECT_LT(lines[0].laidOut, 50) << "200 pixels of units 5 pixels wide";
    EXPECT_EQ(lines[1].line.start, 100'002);
    EXPECT_EQ(lines[1].line.top, lines[0].line.bottom);
}

}  // namespace
}  // namespace velto

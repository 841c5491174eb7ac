// Markup, overlapping runs and RTF.
#include "render/styled_text.h"

#include <gtest/gtest.h>

#include <random>

#include "host/formats.h"

namespace velto {
namespace {

StyledText Parse(TextView markup, bool expectedResult = true) {
    StyledText styled{u"old", {{}}};
    EXPECT_EQ(StyledTextParse(styled, markup, FontInitArial(10), kBlack), expectedResult);
    return styled;
}

// Each run as [text family size flags colour].
std::string Describe(const StyledText& styled) {
    std::ostringstream out;
    for (const StyleRun& run : styled.runs) {
        out << '[' << host::ToUtf8(styled.text.view().substr(run.start - 1, run.end - run.start + 1)) << ' '
            << host::ToUtf8(run.font.family) << ' ' << run.font.size << ' ' << run.font.flags << ' ' << std::hex
            << ColorToRgb(run.color) << std::dec << ']';
    }
    return out.str();
}

TEST(Markup, BecomesTextAndRuns) {
    const struct {
        TextView markup;
        const char* runs;
        bool wellFormed = true;
    } cases[] = {
        {u"", ""},
        {u"a<BR/>b<br />c", "[a\rb\rc Arial 10 0 0]"},
        {u"&amp;lt; &lt;&gt; &x", "[&lt; <> &x Arial 10 0 0]"},
        {u"a<b</SPAN>c", "[a Arial 10 0 0][b Arial 10 0 0][c Arial 10 0 0]"},
        {u"<span style=\"color:#FF0000;font-size:12pt;text-align:left;font-family:'Big Top'\">a<SPAN "
         u"STYLE=\"font-weight:bold\">b</SPAN><SPAN>c</SPAN></SPAN>d",
         "[a Big Top 16 0 ff0000][b Big Top 16 1 ff0000][c Big Top 16 0 ff0000][d Arial 10 0 0]"},
        {u"<SPAN STYLE=\"color:#00FF00; font-weight:bold;\">a", "[a Arial 10 0 ff00]"},
        {u"<SPAN STYLE=\"font-style:italic;font-weight:normal\">a", "[a Arial 10 0 0]"},
        {u"<SPAN STYLE=\"font-style:italic;text-decoration:underline line-through\">a", "[a Arial 10 14 0]"},
        {u"<SPAN STYLE=\"font-family:Big;font-size:9;color:#12\">a", "[a Arial 10 0 0]"},
        {u"a<SPAN CLASS=\"x\">b", "[a Arial 10 0 0]", false},
        {u"a<SPAN STYLE=\"color:#FF0000", "[a Arial 10 0 0]", false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Describe(Parse(test.markup, test.wellFormed)), test.runs) << host::ToUtf8(test.markup);
    }
    EXPECT_EQ(Parse(u"<SPAN STYLE=\"background-color:#000080\">a").runs[0].background, (Color16{0, 0, 0x8000}));
}

TEST(Markup, NestsDeeperThanAnyStack) {
    std::u16string markup;
    for (int depth = 0; depth < 200000; ++depth) markup += u"<SPAN>";
    EXPECT_EQ(Describe(Parse(markup + u"deep")), "[deep Arial 10 0 0]");
}

TEST(StyleRuns, SplitAgreesWithASearchForEachCharacter) {
    constexpr int32_t kLength = 20, kShift = 2;
    std::mt19937 random(1);
    const auto below = [&](int32_t limit) { return static_cast<int32_t>(random() % limit); };
    for (int round = 0; round < 100; ++round) {
        DynArray<StyleRun> runs;
        while (runs.count < round % 10) {
            ArrayAppend(runs, {FontInitArial(9, static_cast<int16_t>(below(16))), {}, {}, below(25), below(25)});
        }
        int32_t index = 0;
        for (const RunStretch& stretch : StyleRunsSplit(runs, kShift, kLength)) {
            ASSERT_EQ(stretch.start, index);
            for (; index < stretch.start + stretch.length; ++index) {
                RunStretch plain;
                for (const StyleRun& run : runs) {
                    if (index + 1 < run.start + kShift || index + 1 > run.end + kShift) continue;
                    plain = {0, 0, plain.first ? plain.first : &run, &run,
                             static_cast<int16_t>(plain.flags | run.font.flags)};
                }
                ASSERT_EQ(std::tie(stretch.first, stretch.last, stretch.flags),
                          std::tie(plain.first, plain.last, plain.flags));
            }
        }
        ASSERT_EQ(index, kLength);
    }
}

TEST(Rtf, SharesFontsAndColoursAndGroupsBoldRuns) {
    const StyledText styled{u"ab\r\ncde",
                            {{FontInitArial(16, kFontBold), kBlack, {}, 1, 3},
                             {FontInit(8, kFontPlain, u"ARIAL"), kBlack, {}, 2, 5},
                             {FontInit(9, kFontBold, u"Symbol"), ColorFromRgb(0x102030), {}, 7, 99}}};
    EXPECT_EQ(host::ToUtf8(StyledTextToRtf(styled)),
              "{\\rtf1\\ansi{\\fonttbl{\\f0Arial;}{\\f1Symbol;}}\n"
              "{\\colortbl;\\red255\\green255\\blue255;\\red0\\green0\\blue0;\\red16\\green32\\blue48;}\n"
              "\\f0\\fs32\\cf2\n{\\b ab\\\n}\\f0\\fs16\\cf2\nc\\pard\\plain\nd\\f1\\fs18\\cf3\n{\\b e}}");
}

TEST(Rtf, EscapesWhatAReaderWouldMistake) {
    EXPECT_EQ(host::ToUtf8(StyledTextToRtf({u"a\\{}\u00E9\uFB01"})), R"({\rtf1\ansi a\\\{\}\u233?\u-1279?})");
    const UString rtf = StyledTextToRtf({u"", {{FontInit(9, kFontPlain, u"3;}\u00E9")}}});
    EXPECT_NE(host::ToUtf8(rtf).find(R"({\f0 3\'3b\}\u233?;})"), std::string::npos);
}

}  // namespace
}  // namespace velto

// Markup, overlapping runs and RTF.
#include "render/styled_text.h"

#include <gtest/gtest.h>

#include <random>

#include "host/formats.h"

namespace velto {
namespace {

using namespace std::literals;

// These tests turn markup into styled text and compare the resulting runs as strings, check how
// overlapping runs are split, and check the RTF written from runs. The markup tests parse with
// Arial 10 in black as the base format, so a plain run reads "Arial 10 0 0". The parser is handed
// old text and an old run, which must not show in the result, and its return value is checked
// along with the runs. Overlaps are checked against a slow search for each character, and RTF
// against the literal output.
StyledText Parse(TextView markup, bool expectedResult = true) {
    StyledText styled{u"old", {{}}};
    EXPECT_EQ(StyledTextParse(styled, markup, FontInitArial(10), kBlack), expectedResult);
    return styled;
}

// Each run as [text family size flags colour].
std::string Describe(const StyledText& styled) {
    // Run positions count from one and include the end, so a run from 2 to 4 is the three units
    // from index 1. The colour is written in hexadecimal, and the stream goes back to decimal
    // because the next run's size and flags use it too.
    std::ostringstream out;
    for (const StyleRun& run : styled.runs) {
        out << '[' << host::ToUtf8(styled.text.view().substr(run.start - 1, run.end - run.start + 1)) << ' '
            << host::ToUtf8(run.font.family) << ' ' << run.font.size << ' ' << run.font.flags << ' ' << std::hex
            << ColorToRgb(run.color) << std::dec << ']';
    }
    return out.str();
}

TEST(Markup, BecomesTextAndRuns) {
    // Tags split the text into runs even where the format stays the same, and those runs are not
    // merged. 12pt gives size 16, while a size without a unit, an unquoted family and a short
    // colour change nothing. Flags are bits: bold is 1, and italic, underline and line-through
    // together give 14. In these rows a normal weight also clears the italic before it, and a
    // declaration that follows a blank has no effect.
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
        {u"a<br>b<Br/>c<bR class=\"x\" / >d", "[a\rb\rc\rd Arial 10 0 0]"},
        {u"a<SPAN CLASS=\"x\">b</SPAN>c", "[a Arial 10 0 0][b Arial 10 0 0][c Arial 10 0 0]", false},
        {u"a<Span Class='x' sTyle = \"color:#FF0000;\">b</sPAN >c",
         "[a Arial 10 0 0][b Arial 10 0 ff0000][c Arial 10 0 0]"},
        {u"a<SPAN STYLE=\"color:#FF0000", "[a Arial 10 0 0][SPAN STYLE=\"color:#FF0000 Arial 10 0 0]", false},
        {u"a<b>b</b><font color=\"red\">c<p/>d<SPANS>e",
         "[a Arial 10 0 0][b Arial 10 0 0][c Arial 10 0 0][d Arial 10 0 0][e Arial 10 0 0]"},
        {u"1 < 2 > 0<>", "[1  Arial 10 0 0][ 2 > 0 Arial 10 0 0][> Arial 10 0 0]"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(Describe(Parse(test.markup, test.wellFormed)), test.runs) << host::ToUtf8(test.markup);
    }
    // Each channel of eight bits moves to the upper byte of sixteen, so 0x80 becomes 0x8000 and
    // not 0x8080.
    EXPECT_EQ(Parse(u"<SPAN STYLE=\"background-color:#000080\">a").runs[0].background, (Color16{0, 0, 0x8000}));
}

// Every way of writing a name's letters in upper and lower case.
std::vector<std::u16string> Cases(std::u16string_view name) {
    std::vector<std::u16string> cases;
    // Each bit of the mask stands for one letter, and a set bit makes that letter upper case. "br"
    // gives 4 spellings, "span" 16 and "style" 32. The name must come in lower case, as clear bits
    // leave their letters as they are.
    for (uint32_t mask = 0; mask < 1u << name.size(); ++mask) {
        std::u16string written(name);
        for (size_t at = 0; at < name.size(); ++at) {
            if (mask >> at & 1) written[at] = AsciiUpper(written[at]);
        }
        cases.push_back(written);
    }
    return cases;
}

// The tags are tried in every spelling, and the span and style names in all 16 times 32 pairs, so
// that no spelling depends on another.
TEST(Markup, ReadsEveryWayOfWritingItsTags) {
    constexpr const char* kRed = "[a Arial 10 0 0][b Arial 10 0 ff0000][c Arial 10 0 0]";
    constexpr const char* kPlain = "[a Arial 10 0 0][b Arial 10 0 0][c Arial 10 0 0]";
    for (const std::u16string& br : Cases(u"br")) {
        for (const std::u16string& form : {u"<" + br + u">", u"<" + br + u"/>", u"<" + br + u" />",
                                           u"<" + br + u"\tclear=all / >", u"<" + br + u" class=\"x\">"}) {
            // A line break adds one carriage return to the text but starts no run, whatever
            // attributes the tag has.
            EXPECT_EQ(Describe(Parse(u"a" + form + u"b")), "[a\rb Arial 10 0 0]") << host::ToUtf8(form);
        }
    }
    for (const std::u16string& span : Cases(u"span")) {
        for (const std::u16string& style : Cases(u"style")) {
            for (const std::u16string& open : {u"<" + span + u" " + style + u"=\"color:#FF0000;\">",
                                               u"<" + span + u"  " + style + u"='color:#FF0000'>",
                                               u"<" + span + u" id=x " + style + u"=\"color:#FF0000;\" lang=\"en\">"}) {
                EXPECT_EQ(Describe(Parse(u"a" + open + u"b</" + span + u">c")), kRed) << host::ToUtf8(open);
            }
        }
        for (const std::u16string& open : {u"<" + span + u">", u"<" + span + u"/>", u"<" + span + u" />"}) {
            EXPECT_EQ(Describe(Parse(u"a" + open + u"b</" + span + u">c")), kPlain) << host::ToUtf8(open);
        }
        // Attributes without a style make the parser return false, though the runs are the same as
        // for a bare span. With a style beside them, as in the third form above, it returns true.
        EXPECT_EQ(Describe(Parse(u"a<" + span + u" lang=\"en\">b</" + span + u">c", false)), kPlain);
    }
    // Unknown tags vanish and their attributes have no effect, but they still end the run before
    // them, and the result stays true.
    for (const TextView unknown :
         {u"<b>", u"</i>", u"<font color=\"#FF0000\">", u"<p/>", u"<spanx style=\"color:#FF0000;\">", u"<brx>",
          u"</br>", u"<b style=\"color:#FF0000;\">"}) {
        EXPECT_EQ(Describe(Parse(u"a" + std::u16string(unknown) + u"b")), "[a Arial 10 0 0][b Arial 10 0 0]")
            << host::ToUtf8(unknown);
    }
}

// A stray "<" or ">" put anywhere in markup keeps every word. In the text, a "<" is dropped and a ">" kept; in a tag,
// the tag may be lost, but what follows it is read.
TEST(Markup, KeepsItsTextAroundStrayBrackets) {
    const std::u16string markup = u"a<span style=\"color:#FF0000;\">b<br/>c</span>d";
    const std::u16string text = u"ab\rcd";
    // For each place in the markup, whether it lies in a tag, and how much of the text comes before it.
    std::vector<std::pair<bool, size_t>> places;
    for (size_t at = 0, tagStart = 0, shown = 0; at <= markup.size(); ++at) {
        // A place lies in a tag when the next "<" from tagStart is before it and the ">" that
        // closes that tag is at it or after it. The place just before a "<" therefore counts as
        // text, and so does the one just after a ">".
        const bool inTag = markup.find(u'<', tagStart) < at && markup.find(u'>', markup.find(u'<', tagStart)) >= at;
        places.emplace_back(inTag, shown);
        // There is one more place than there are characters, because a bracket can also go at the
        // very end, where there is nothing left to read.
        if (at == markup.size()) break;
        if (markup[at] == u'>') {
            // Only the break tag adds to the text, by its carriage return. After "a", "b" and
            // "<br/>", shown is 3, the length of "ab\r".
            shown += markup.substr(tagStart, at + 1 - tagStart) == u"<br/>";
            tagStart = at + 1;
        } else if (!inTag && markup[at] != u'<') {
            ++shown;
            tagStart = at + 1;
        }
    }
    for (const char16_t stray : {u'<', u'>'}) {
        for (size_t at = 0; at <= markup.size(); ++at) {
            std::u16string changed = markup;
            changed.insert(at, 1, stray);
            SCOPED_TRACE(host::ToUtf8(changed));
            StyledText styled;
            // The return value is not checked, since a bracket inside a tag may leave the markup
            // malformed.
            StyledTextParse(styled, changed, FontInitArial(10), kBlack);
            const std::u16string plain(styled.text.view());
            int32_t covered = 0;
            // The runs must cover the text without gap or overlap: the first starts at 1, each
            // later one right after the end of the last, and the final one ends at the text's
            // length.
            for (const StyleRun& run : styled.runs) {
                EXPECT_EQ(run.start, covered + 1);
                covered = run.end;
            }
            EXPECT_EQ(covered, styled.text.length());
            size_t found = 0;
            // A letter that is not found gives npos, which is cut down to the text's size. Later
            // searches then start at the end and fail too, so one check after the loop covers all
            // four letters and their order.
            for (const char16_t word : u"abcd"sv) found = std::min(plain.find(word, found), plain.size());
            EXPECT_LT(found, plain.size()) << "every word, in order";
            const auto [inTag, shown] = places[at];
            if (inTag) continue;
            std::u16string expected = text;
            // A ">" put between "a" and the span has one character before it, so "a>b\rcd" is
            // expected. A "<" leaves the text unchanged.
            if (stray == u'>') expected.insert(shown, 1, u'>');
            EXPECT_EQ(plain, expected);
        }
    }
}

// The spans are never closed, so all 200000 levels are open at once when the text comes. A parser
// that called itself for each level would run out of stack. The empty spans must leave no runs
// behind.
TEST(Markup, NestsDeeperThanAnyStack) {
    std::u16string markup;
    for (int depth = 0; depth < 200000; ++depth) markup += u"<SPAN>";
    EXPECT_EQ(Describe(Parse(markup + u"deep")), "[deep Arial 10 0 0]");
}

TEST(StyleRuns, SplitAgreesWithASearchForEachCharacter) {
    constexpr int32_t kLength = 20, kShift = 2;
    std::mt19937 random(1);
    const auto below = [&](int32_t limit) { return static_cast<int32_t>(random() % limit); };
    // The fixed seed makes a failure repeat. Rounds use 0 to 9 runs, so a text without runs is
    // covered too.
    for (int round = 0; round < 100; ++round) {
        DynArray<StyleRun> runs;
        while (runs.count < round % 10) {
            // Start and end are drawn independently from 0 to 24, so runs may overlap, end before
            // they start, or reach past the 20 characters.
            ArrayAppend(runs, {FontInitArial(9, static_cast<int16_t>(below(16))), {}, {}, below(25), below(25)});
        }
        int32_t index = 0;
        for (const RunStretch& stretch : StyleRunsSplit(runs, kShift, kLength)) {
            // Stretches must follow each other without a gap, and the check after the loop makes
            // sure that they reach the end.
            ASSERT_EQ(stretch.start, index);
            for (; index < stretch.start + stretch.length; ++index) {
                RunStretch plain;
                for (const StyleRun& run : runs) {
                    // The index counts from zero but runs count from one. With a shift of 2, a run
                    // from 3 to 5 covers indexes 4 to 6.
                    if (index + 1 < run.start + kShift || index + 1 > run.end + kShift) continue;
                    // The first and last covering runs are kept by address, and the flags of all
                    // covering runs are joined.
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
    // The first two runs overlap on "b" and the carriage return, "ARIAL" differs from "Arial" only
    // in case, "d" has no run, and the last run reaches far past the seven units.
    const StyledText styled{u"ab\r\ncde",
                            {{FontInitArial(16, kFontBold), kBlack, {}, 1, 3},
                             {FontInit(8, kFontPlain, u"ARIAL"), kBlack, {}, 2, 5},
                             {FontInit(9, kFontBold, u"Symbol"), ColorFromRgb(0x102030), {}, 7, 99}}};
    // Where runs overlap, the first one gives the font and size. Sizes are written doubled, as RTF
    // counts in half units: 16 becomes fs32. The "\r\n" lies across two runs but gives a single
    // line break, and "d" goes back to the defaults. Both Arial runs share f0 and cf2.
    EXPECT_EQ(host::ToUtf8(StyledTextToRtf(styled)),
              "{\\rtf1\\ansi{\\fonttbl{\\f0Arial;}{\\f1Symbol;}}\n"
              "{\\colortbl;\\red255\\green255\\blue255;\\red0\\green0\\blue0;\\red16\\green32\\blue48;}\n"
              "\\f0\\fs32\\cf2\n{\\b ab\\\n}\\f0\\fs16\\cf2\nc\\pard\\plain\nd\\f1\\fs18\\cf3\n{\\b e}}");
}

TEST(Rtf, EscapesWhatAReaderWouldMistake) {
    // RTF writes a character as a signed number of 16 bits, so U+FB01, which is 64257, becomes
    // 64257 - 65536 = -1279. The "?" is what a reader without Unicode shows.
    EXPECT_EQ(host::ToUtf8(StyledTextToRtf({u"a\\{}\u00E9\uFB01"})), R"({\rtf1\ansi a\\\{\}\u233?\u-1279?})");
    // The name begins with a digit, so a blank must part it from the control word, or "\\f0" would
    // be read as font 3. Its semicolon would end the table entry early and is written as a
    // hexadecimal escape.
    const UString rtf = StyledTextToRtf({u"", {{FontInit(9, kFontPlain, u"3;}\u00E9")}}});
    EXPECT_NE(host::ToUtf8(rtf).find(R"({\f0 3\'3b\}\u233?;})"), std::string::npos);
}

}  // namespace
}  // namespace velto

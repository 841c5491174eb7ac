// A text far longer than its box costs what the box shows of it, and shows what a short text shows.
#include <cmath>

#include "commands/styled_text.h"
#include "model/styles.h"
#include "render/text_kept_lines.h"
#include "render/text_pieces.h"
#include "tests/headless/machine.h"
#include "tests/views/grid_test.h"

namespace velto::test {
namespace {
// Words, as pasted notes and invitations are written.
Text Notes(size_t length) {
    Text notes;
    for (int32_t word = 0; notes.size() < length; ++word) notes += u"note" + Text(1, u'a' + word % 26) + u" ";
    notes.resize(length);
    return notes;
}

// A run of one colour over each pair of letters.
Text Markup(int32_t runs) {
    Text markup;
    for (int32_t run = 0; run < runs; ++run) markup += run % 2 ? u"<SPAN STYLE=\"color:#FF0000;\">ab</SPAN>" : u"cd ";
    return markup;
}

class LongText : public GridTest {
protected:
    LongText() {
        Show(ViewKind::Days);
        for (int32_t key = 1; key <= 5; ++key) {
            Add(key, {March(static_cast<int16_t>(9 + key)), Time(9)}, {March(static_cast<int16_t>(9 + key)), Time(11)});
        }
    }

    void Describe(const Text& description) {
        for (int32_t key = 1; key <= 5; ++key) Set(key, ApptProperty::Description, description);
    }

    // The texts that an export writes, with where they stand, and the units that it lays out.
    std::pair<Strings, int64_t> Export() {
        headless::machine.unitsLaidOut = 0;
        headless::machine.longestLayout = 0;
        shownUnits = 0;
        longestShown = 0;
        Elements texts = Drawn("text");
        EXPECT_LE(headless::machine.longestLayout, kMostUnitsPerLayout);
        Strings described;
        for (const host::XmlElement& text : texts) {
            std::string line = text.text;
            for (const host::XmlElement& span : text.children) line += span.text;
            const auto units = std::ssize(host::ToUtf16(line));
            shownUnits += units;
            longestShown = std::max(longestShown, units);
            described.push_back(text["x"] + " " + text["y"] + " " + line);
        }
        return {described, headless::machine.unitsLaidOut};
    }

    // The numbered lines of a description of `count` lines that show, around line `shown`.
    void ExpectShownAround(VAlign align, int32_t shown, int32_t count);

    int64_t shownUnits = 0;    // of the texts of the last export
    int64_t longestShown = 0;  // the units of its longest text
};

// On both sides of each bound of the code, from a length that overfills the box on.
TEST_F(LongText, ADescriptionOfAnyLengthCostsWhatItsBoxShows) {
    Describe(Notes(900));
    const auto [shown, cost] = Export();
    for (const size_t length : {1023, 1024, 1025, 8191, 8192, 8193, 20'000, 200'000}) {
        SCOPED_TRACE(length);
        Describe(Notes(length));
        const auto [longShown, longCost] = Export();
        EXPECT_EQ(longShown, shown);
        EXPECT_EQ(longCost, cost);
    }
    EXPECT_LT(cost, 5 * shownUnits) << "a few times what shows";

    // Whether the box is guessed to show all of it or not, a text that overfills it shows the same.
    for (size_t length = 300; length < 900; length += 20) {
        SCOPED_TRACE(length);
        Describe(Notes(length));
        EXPECT_EQ(Export().first, shown);
    }
}

// However long its line, a title that does not wrap is laid out only a little further than its box shows it.
TEST_F(LongText, AOneLineTitleOfAnyLengthCostsWhatItsBoxShows) {
    const auto titled = [&](size_t length) {
        for (int32_t key = 1; key <= 5; ++key) Set(key, ApptProperty::Title, Text(length, u'W'));
        return Export();
    };
    const auto [shown, cost] = titled(1000);
    for (const size_t length : {1023, 1024, 1025, 2000, 8192, 8193, 20'000}) {
        SCOPED_TRACE(length);
        const auto [longShown, longCost] = titled(length);
        EXPECT_EQ(longShown, shown);
        EXPECT_EQ(longCost, cost);
    }
    EXPECT_LT(shownUnits, 5 * 100) << "five lines of boxes 100 pixels wide, from titles of 1,000 units";
}

// In every alignment a title that does not wrap lays out what its box shows of it, however long. Where it stands
// depends on its width when it is centred or right-aligned: it is measured, once, but only what shows is drawn.
TEST_F(LongText, ATitleInAnyAlignmentLaysOutWhatItsBoxShows) {
    const auto titled = [&](HAlign horizontal, VAlign vertical, size_t length) {
        for (int32_t key = 1; key <= 5; ++key) {
            Set(key, ApptProperty::HorizontalAlign, horizontal);
            Set(key, ApptProperty::VerticalAlign, vertical);
            Set(key, ApptProperty::Title, Text(length, u'W'));
        }
        headless::machine.unitsMeasured = 0;
        const auto [shown, cost] = Export();
        return std::tuple{shown, cost, headless::machine.unitsMeasured};
    };
    for (const HAlign horizontal : {HAlign::Left, HAlign::Center, HAlign::Right, HAlign::Justified}) {
        for (const VAlign vertical : {VAlign::Top, VAlign::Center, VAlign::Bottom}) {
            SCOPED_TRACE(testing::Message() << "aligned " << ToNumber(horizontal) << " and " << ToNumber(vertical));
            const bool placedByWidth = horizontal == HAlign::Center || horizontal == HAlign::Right;
            // Titles of even lengths, so that a centred one stands alike on the units.
            const auto [shown, cost, measured] = titled(horizontal, vertical, 1000);
            EXPECT_LT(shownUnits, 5 * 100) << "five lines of boxes 100 pixels wide";
            for (const size_t length : {1022, 1024, 1026, 2000, 8190, 8192, 8194, 20'000}) {
                SCOPED_TRACE(length);
                const auto [longShown, longCost, longMeasured] = titled(horizontal, vertical, length);
                EXPECT_EQ(longShown, shown);
                EXPECT_EQ(longCost, cost);
                if (placedByWidth) {
                    const auto longer = static_cast<int64_t>(length - 1000), pieces = longer / kMostUnitsPerLayout + 1;
                    EXPECT_NEAR(longMeasured - measured, 5 * longer, 5 * pieces) << "each title once, in pieces";
                } else {
                    EXPECT_EQ(longMeasured, measured);
                }
            }
            EXPECT_LT(cost, 10 * shownUnits);
        }
    }
}

// A description at the middle or the bottom of its box is placed by the height of all its lines: its first draw finds
// them all, in one walk, and each draw after it lays out only the lines that show and as much besides as for a short
// one, but for the lines of the group that holds the first line that shows, above it. Each box has a text of its own,
// since boxes of one text and width share their lines.
TEST_F(LongText, ADescriptionInAnyAlignmentCostsWhatItsBoxShowsOnRedraw) {
    const auto describeEach = [&](size_t length) {
        for (int32_t key = 1; key <= 5; ++key) Set(key, ApptProperty::Description, Text(1, u'0' + key) + Notes(length));
        TextKeptLinesFree();
    };
    // What a first draw shows and the units it lays out, and what a redraw shows and lays out beyond that.
    struct Draws {
        Strings shown;
        int64_t first = 0;
        Strings redrawn;
        int64_t beyond = 0;
    };
    const auto drawTwice = [&]() {
        Draws draws;
        std::tie(draws.shown, draws.first) = Export();
        int64_t cost = 0;
        std::tie(draws.redrawn, cost) = Export();
        draws.beyond = cost - shownUnits;
        return draws;
    };
    for (const HAlign horizontal : {HAlign::Left, HAlign::Center, HAlign::Right, HAlign::Justified}) {
        for (const VAlign vertical : {VAlign::Top, VAlign::Center, VAlign::Bottom}) {
            SCOPED_TRACE(testing::Message() << "aligned " << ToNumber(horizontal) << " and " << ToNumber(vertical));
            for (int32_t key = 1; key <= 5; ++key) {
                Set(key, ApptProperty::HorizontalAlign, horizontal);
                Set(key, ApptProperty::VerticalAlign, vertical);
            }
            describeEach(1000);
            const Draws shortDraws = drawTwice();
            for (const size_t length : {8191, 8192, 8193, 200'000}) {
                SCOPED_TRACE(length);
                describeEach(length);
                const Draws draws = drawTwice();
                EXPECT_EQ(draws.redrawn, draws.shown) << "as drawn when its lines were found";
                const auto groupAbove = static_cast<int64_t>(5 * (kLinesPerGroup - 1)) * longestShown;
                EXPECT_NEAR(draws.beyond, shortDraws.beyond, groupAbove);
                if (vertical == VAlign::Top) {
                    EXPECT_EQ(draws.first, shortDraws.first) << "only what shows, on any draw";
                } else {
                    const auto everyUnit = static_cast<int64_t>(5 * (length + 1));
                    EXPECT_GE(draws.first, everyUnit) << "every line found";
                    EXPECT_LE(draws.first, everyUnit * 11 / 10 + shortDraws.first) << "in one walk";
                }
                EXPECT_LT(shownUnits, 5 * 400);
            }
        }
    }
}

// The lines kept of a text serve its draws only while its text, font, width and line spacing stay: a draw after a
// change finds them anew, and shows what it would show with none kept.
TEST_F(LongText, AKeptDescriptionIsFoundAnewWhenItsLinesCouldChange) {
    constexpr size_t kLength = 20'000;
    const auto setEach = [&](ApptProperty property, auto value) {
        for (int32_t key = 1; key <= 5; ++key) Set(key, property, value);
    };
    setEach(ApptProperty::VerticalAlign, VAlign::Center);
    Describe(Notes(kLength));
    Export();
    Text joined = Notes(kLength);
    joined[5] = u'x';  // the first two words become one, so that the lines after them break elsewhere
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a text of the same length", [&] { Describe(joined); }},
        {"a narrower box", [&] { setEach(ApptProperty::BodyLeftInset, 7); }},
        {"line spacing", [&] { setEach(ApptProperty::BodyLineSpacing, 3); }},
        {"a larger font",
         [&] {
             Call(Cmd::AddStyle, 1, u"Arial", 15);
             for (int32_t key = 1; key <= 5; ++key) Call(Cmd::AssignStyle, 1, TextElement::AppointmentText, key);
         }},
    };
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        const auto [shown, cost] = Export();
        EXPECT_GE(cost, static_cast<int64_t>(kLength)) << "every line found again";
        TextKeptLinesFree();
        EXPECT_EQ(Export().first, shown);
    }
}

// Such a text is measured whole, and drawn only where it shows, whether it fits one layout or not.
TEST_F(LongText, ALongTextInTheMiddleOrAtTheBottomShowsThatPartOfIt) {
    for (const int32_t count : {300, 3000}) {
        Text numbered;
        for (int32_t line = 1; line <= count; ++line)
            numbered += u"Line " + host::ToUtf16(std::to_string(line)) + u"\r";
        Set(1, ApptProperty::Description, numbered);
        for (const auto& [align, shown] : {std::pair{VAlign::Center, count / 2}, std::pair{VAlign::Bottom, count}}) {
            SCOPED_TRACE(count);
            ExpectShownAround(align, shown, count);
        }
    }
}

void LongText::ExpectShownAround(VAlign align, int32_t shown, int32_t count) {
    {
        Set(1, ApptProperty::VerticalAlign, align);
        std::vector<int32_t> numbers;
        for (const std::string& text : TextsOf(DrawnFor(1, "text"))) {
            if (text.starts_with("Line ")) numbers.push_back(std::stoi(text.substr(5)));
        }
        ASSERT_GE(numbers.size(), 5u);
        EXPECT_LT(numbers.size(), 20u);
        for (size_t index = 1; index < numbers.size(); ++index) EXPECT_EQ(numbers[index], numbers[index - 1] + 1);
        EXPECT_LE(numbers.front(), shown);
        EXPECT_GE(numbers.back(), shown);
        if (align == VAlign::Center) EXPECT_NEAR(numbers.front() + numbers.back(), count, 2);
    }
}

TEST_F(LongText, ATitleOfManyRunsCostsWhatItsBoxShows) {
    Call(Cmd::SetStyledText, ApptText::Title, 1, Markup(10'000));
    const auto [shown, cost] = Export();
    Call(Cmd::SetStyledText, ApptText::Title, 1, Markup(100'000));
    const auto [manyShown, manyCost] = Export();
    EXPECT_EQ(manyShown, shown);
    EXPECT_EQ(manyCost, cost);
    EXPECT_EQ(Appt(1).title.runs.count, 100'000);
}

// A month's list measures a long text only as far down as the list could be scrolled to show it.
TEST_F(LongText, AMonthListMeasuresALongTextAsFarAsItCanShow) {
    Show(ViewKind::Month);
    Call(Cmd::SetAppointmentProperty, 1, ApptProperty::Title, 0.0, Notes(20'000));
    const auto [shown, cost] = Export();
    Call(Cmd::SetAppointmentProperty, 1, ApptProperty::Title, 0.0, Notes(200'000));
    const auto [longShown, longCost] = Export();
    EXPECT_EQ(longShown, shown);
    EXPECT_EQ(longCost, cost);
    EXPECT_LT(cost, 20'000);
}

using ShortBoxes = GridTest;

// A box too low for the baseline of its text's first line shows only the tops of glyphs, which no one can read: it
// lays none of its texts out. A pixel higher, its title shows.
TEST_F(ShortBoxes, ABoxInWhichNoLineFitsLaysOutNoText) {
    Show(ViewKind::Days);
    const float ascent = FontComputeMetrics(StyleResolve(Record(), TextElement::AppointmentTitle)).ascent;
    ASSERT_GT(ascent, 4);
    // A pixel a minute, and the text a pixel inside the box.
    const auto highest = static_cast<int32_t>(std::ceil(ascent)) + 2;
    const std::vector<int32_t> minutes{4, 5, highest - 1, highest, highest + 1, 30};
    for (size_t index = 0; index < minutes.size(); ++index) {
        const auto key = static_cast<int32_t>(index + 1);
        const int32_t start = Time(8) + key * 3600;
        Add(key, {March(10), start}, {March(10), start + minutes[index] * 60}, 0, u"Booked");
        Set(key, ApptProperty::Description, Notes(40));
    }
    Draw();
    for (size_t index = 0; index < minutes.size(); ++index) {
        SCOPED_TRACE(minutes[index]);
        const Strings texts = TextsOf(DrawnFor(static_cast<int32_t>(index + 1), "text"));
        const bool fits = minutes[index] - 2 >= ascent;
        EXPECT_EQ(std::ranges::count(texts, "Booked"), fits ? 1 : 0);
        if (!fits) EXPECT_TRUE(texts.empty());
    }

    // A box every five minutes costs what it costs without texts.
    const auto cost = [&](const Text& title) {
        for (int32_t key = 1; key <= 100; ++key) {
            Call(Cmd::SetAppointmentProperty, key + 100, ApptProperty::Title, 0.0, title);
        }
        headless::machine.unitsLaidOut = 0;
        Svg();
        return headless::machine.unitsLaidOut;
    };
    for (int32_t key = 1; key <= 100; ++key) {
        Add(key + 100, {March(11), Time(8) + key * 300}, {March(11), Time(8) + key * 300 + 300}, 0, u"Check");
    }
    EXPECT_EQ(cost(u"Check"), cost(u""));
}

}  // namespace
}  // namespace velto::test

// A text far longer than its box costs what the box shows of it, and shows what a short text shows.
#include "commands/styled_text.h"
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
        Elements texts = Drawn("text");
        EXPECT_LE(headless::machine.longestLayout, kMostUnitsPerLayout);
        Strings described;
        for (const host::XmlElement& text : texts) {
            std::string line = text.text;
            for (const host::XmlElement& span : text.children) line += span.text;
            described.push_back(text["x"] + " " + text["y"] + " " + line);
        }
        return {described, headless::machine.unitsLaidOut};
    }
};

TEST_F(LongText, ADescriptionCostsWhatItsBoxShows) {
    Describe(Notes(900));  // short enough to be laid out whole, and still too long for its box
    const auto [shown, shortCost] = Export();
    Describe(Notes(20'000));
    const auto [longShown, longCost] = Export();
    Describe(Notes(200'000));
    const auto [longestShown, longestCost] = Export();

    EXPECT_EQ(longShown, shown);
    EXPECT_EQ(longestShown, shown);
    EXPECT_EQ(longestCost, longCost);
    EXPECT_LT(longCost, 2 * shortCost) << "a short text is laid out whole";
}

// Such a text is measured whole, and drawn only where it shows.
TEST_F(LongText, ALongTextInTheMiddleOrAtTheBottomShowsThatPartOfIt) {
    Text numbered;
    for (int32_t line = 1; line <= 3000; ++line) numbered += u"Line " + host::ToUtf16(std::to_string(line)) + u"\r";
    Set(1, ApptProperty::Description, numbered);
    for (const auto& [align, shown] : {std::pair{VAlign::Center, 1500}, std::pair{VAlign::Bottom, 3000}}) {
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
        if (align == VAlign::Center) EXPECT_NEAR(numbers.front() + numbers.back(), 3000, 2);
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

}  // namespace
}  // namespace velto::test

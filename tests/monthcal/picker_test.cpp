// The date picker: its events, where it puts things, and its commands.
#include "commands/date_picker.h"

#include "monthcal/drawing.h"
#include "render/text_pieces.h"
#include "tests/headless/machine.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

struct Hover {
    HoverKind kind;
    Date date;
    int32_t number = 0;
    int32_t year = 0;

    bool operator==(const Hover&) const = default;
};

// A picker of 600 by 500 pixels on page 2, right of the calendar area. Today is 12 March 2025.
struct Picker : CalendarTest {
    static constexpr int32_t kLeft = 800;
    const int32_t id = host.CreateArea({.kind = Cmd::DatePicker, .rect = {0, kLeft, 500, kLeft + 600}, .page = 2});

    template <class... Arguments>
    host::Result Ask(Cmd command, const Arguments&... arguments) {
        return host.Call(command, id, arguments...);
    }

    MonthCalendarArea& State() { return *AreaFindById<MonthCalendarArea>(id); }

    const MonthCalHits& Drawn() {
        host.Send(id, EventCode::Draw);
        return State().hits;
    }

    host::EventReply SendAt(EventCode code, PointF point) {
        headless::machine.pointer = {Truncate(point.x), Truncate(point.y)};
        return host.Send(id, code);
    }

    Hover HoverAt(PointF point) {
        SendAt(EventCode::Drop, point);
        int32_t kind = 0;
        Hover hover;
        Ask(Cmd::MonthCalGetHover, &kind, &hover.date, &hover.number, &hover.year);
        hover.kind = HoverKind{kind};
        return hover;
    }

    // What a draw paints, as SVG elements of one name.
    std::vector<host::XmlElement> Painted(std::string_view name) {
        DrawContext context;
        DrawContextBindSvg(context, kLeft + 600, 500);
        MonthCalDraw(State(), context);
        DrawContextExportSvg(context);
        std::vector<host::XmlElement> elements = host.xml.lastExported.children;
        std::erase_if(elements, [name](const host::XmlElement& element) { return element.name != name; });
        return elements;
    }

    int64_t CountPainted(std::string_view name, std::string_view attribute, std::string_view value) {
        return std::ranges::count_if(Painted(name), [&](const auto& element) { return element[attribute] == value; });
    }
};

TEST_F(Picker, SharesIdsWithCalendarAreasButNeitherTakesTheOthers) {
    EXPECT_EQ(id, area + 1);
    EXPECT_EQ(Call(Cmd::MonthCalRemoveFontStyle, 1), ResultCode::NoSuchArea);
    EXPECT_EQ(Ask(Cmd::RemoveAppointment, 1), ResultCode::NoSuchArea);
    Ask(Cmd::FreeArea);
    EXPECT_EQ(Ask(Cmd::MonthCalGetSelectedDate).date(), March(12));

    Draw();
    SendAt(EventCode::MouseDown, RectCenter(Drawn().days[0].rect));
    EXPECT_FALSE(host.WantsRedraw(area));
    EXPECT_TRUE(heard.empty());

    EXPECT_EQ(host.Send(id, EventCode::MouseUp).answer, 112);
    EXPECT_NE(host.Send(id, EventCode::Key).answer, 112);
    host.Send(id, EventCode::Destroy);
    EXPECT_EQ(Ask(Cmd::MonthCalGetMonthCount), 0);
    EXPECT_EQ(host.Call(Cmd::AreaExists, area), 1);
}

TEST_F(Picker, AsksForARedrawOnlyAfterAChange) {
    const auto changes = [&](auto action) {
        Drawn();
        action();
        return host.WantsRedraw(id);
    };
    EXPECT_TRUE(host.WantsRedraw(id));
    EXPECT_FALSE(changes([&] { Ask(Cmd::MonthCalSetSelectedDate, March(12)); }));
    EXPECT_FALSE(changes([&] { Ask(Cmd::MonthCalSetStyle, 3); }));
    EXPECT_FALSE(changes([&] { Ask(Cmd::MonthCalClearDayMarks); }));
    EXPECT_FALSE(changes([&] { host.Send(id, {.code = EventCode::PageChange, .page = 1}); }));
    EXPECT_TRUE(changes([&] { host.Send(id, {.code = EventCode::PageChange, .page = 2}); }));
    EXPECT_TRUE(changes([&] { host.Resize(id, {0, 0, 100, 100}); }));
    EXPECT_FALSE(changes([&] { Ask(Cmd::MonthCalSetStyle, 0x10001); }));
    EXPECT_TRUE(changes([&] { Ask(Cmd::MonthCalSetStyle, MonthCalStyle::Flat); }));
    EXPECT_TRUE(changes([&] { Ask(Cmd::MonthCalAddFontStyle, 1, u"Arial", 9, 0); }));
}

TEST_F(Picker, AMonthTakesFourToSixWeeksWhichKnowTheirYear) {
    const struct {
        Date shown;
        bool mondayFirst;
        int32_t rows;
        Date firstDay;
        Hover firstWeek;
    } cases[] = {
        {{9, 2, 2021}, true, 4, {1, 2, 2021}, {HoverKind::WeekNumber, {1, 2, 2021}, 5, 2021}},
        {{1, 3, 2025}, true, 6, {24, 2, 2025}, {HoverKind::WeekNumber, {24, 2, 2025}, 9, 2025}},
        {{1, 1, 2021}, false, 6, {27, 12, 2020}, {HoverKind::WeekNumber, {28, 12, 2020}, 53, 2020}},
        {{1, 1, 2025}, true, 5, {30, 12, 2024}, {HoverKind::WeekNumber, {30, 12, 2024}, 1, 2025}},
    };
    Ask(Cmd::MonthCalSetMonthCount, 1);
    for (const auto& [shown, mondayFirst, rows, firstDay, firstWeek] : cases) {
        Ask(Cmd::MonthCalSetShownDate, shown);
        Ask(Cmd::MonthCalSetMondayFirst, mondayFirst);
        const MonthCalHits& hits = Drawn();
        EXPECT_EQ(hits.days.count, rows * 7) << shown;
        EXPECT_EQ(HoverAt(RectCenter(hits.days[0].rect)).date, firstDay);
        EXPECT_EQ(HoverAt(RectCenter(hits.weeks[0].rect)), firstWeek) << shown;
    }
}

TEST_F(Picker, OnlyTheFlatStylePutsMonthsSideBySide) {
    Ask(Cmd::MonthCalSetStacked, false);
    const MonthCalHits& hits = Drawn();
    EXPECT_EQ(hits.headers[1].rect.width(), 600);
    EXPECT_EQ(hits.headers[1].rect.top, hits.days[41].rect.bottom + 10);

    Ask(Cmd::MonthCalSetStyle, MonthCalStyle::Flat);
    Drawn();
    const RectF firstOfApril = hits.days[42].rect;
    EXPECT_EQ(firstOfApril.left, kLeft + 200 + 20 + 21.25);
    EXPECT_EQ(firstOfApril.width(), 21.25);
    EXPECT_EQ(HoverAt({kLeft + 500, 5}), (Hover{HoverKind::Header, {}, 5, 2025}));
}

TEST_F(Picker, AClickSelectsADayOfAnyMonthAndNothingBetweenTheRows) {
    Ask(Cmd::MonthCalSetStyle, MonthCalStyle::Flat);
    const RectF cell = Drawn().days[0].rect;
    EXPECT_EQ(SendAt(EventCode::MouseDown, RectCenter(cell)).answer, 301);
    EXPECT_TRUE(host.WantsRedraw(id));
    const PointF gap{RectCenter(cell).x, cell.bottom + 3};
    SendAt(EventCode::MouseDown, gap);
    EXPECT_EQ(Ask(Cmd::MonthCalGetSelectedDate).date(), (Date{24, 2, 2025}));
    EXPECT_EQ(Ask(Cmd::MonthCalGetShownDate).date(), March(12));
    EXPECT_EQ(HoverAt(gap), (Hover{HoverKind::None, {24, 2, 2025}}));
}

TEST_F(Picker, ThePointerIsAnArrowAndOnlyADayWithATextHasATip) {
    headless::machine.cursor = SystemCursor::Hand;
    Ask(Cmd::MonthCalSetDayText, March(2), u"Market");
    Ask(Cmd::MonthCalSetDayColor, March(1), 0, 0, 0);
    const MonthCalHits& hits = Drawn();
    for (const int32_t cell : {4, 5, 6}) SendAt(EventCode::Cursor, RectCenter(hits.days[cell].rect));
    ASSERT_EQ(host.tips.size(), 1u);
    EXPECT_EQ(host.tips[0].text, u"Market");
    EXPECT_EQ(host.tips[0].rect.right, Truncate(hits.days[6].rect.right));
    EXPECT_FALSE(host.tipsEnabled);
    EXPECT_EQ(headless::machine.cursor, SystemCursor::Arrow);
}

TEST_F(Picker, ADayInTwoGridsIsSelectedInBothButMarkedInBothOnlyWhenFlat) {
    Ask(Cmd::MonthCalSetSelectedDate, Date{2, 4, 2025});
    for (const int16_t day : {31, 5}) Ask(Cmd::MonthCalSetDayColor, March(day), 0xFFFF, 0, 0);
    Ask(Cmd::MonthCalSetDayColor, March(5), -1, 0, 0);
    EXPECT_EQ(CountPainted("rect", "fill", "#C1C6CE"), 2);
    EXPECT_EQ(CountPainted("rect", "fill", "#FF0000"), 1);
    Ask(Cmd::MonthCalSetStyle, MonthCalStyle::Flat);
    EXPECT_EQ(CountPainted("rect", "fill", "#4DA3F1"), 2);
    EXPECT_EQ(CountPainted("rect", "fill", "#FF0000"), 2);
}

TEST_F(Picker, ADayTakesItsOwnFontStyleThenTheDefault) {
    Ask(Cmd::MonthCalSetStyle, MonthCalStyle::Flat);
    Ask(Cmd::MonthCalSetMonthCount, 1);
    EXPECT_EQ(Ask(Cmd::MonthCalSetDayFontStyle, 1, DayStyleMode::Assign, March(3)), ResultCode::NoSuchStyle);
    EXPECT_EQ(Ask(Cmd::MonthCalChangeFontStyle, 1, u"Arial", 8, 0), ResultCode::NoSuchStyle);
    for (const int32_t style : {1, 2}) Ask(Cmd::MonthCalAddFontStyle, style, u"Arial", 9, 0);
    EXPECT_EQ(Ask(Cmd::MonthCalAddFontStyle, 2, u"Arial", 7, 0), ResultCode::DuplicateStyle);
    Ask(Cmd::MonthCalChangeFontStyle, 1, u"Arial", 8, 0);
    Ask(Cmd::MonthCalSetDayFontStyle, 1, DayStyleMode::Assign, March(3));
    Ask(Cmd::MonthCalSetDayFontStyle, 1, 2, March(4));
    Ask(Cmd::MonthCalSetDayFontStyle, 2, DayStyleMode::Assign, Date{});
    EXPECT_EQ(CountPainted("text", "font-size", "8"), 1);
    Ask(Cmd::MonthCalRemoveFontStyle, 1);
    EXPECT_EQ(CountPainted("text", "font-size", "9"), 42);
}

// Of a month's name that is far too long for its header, only what shows is drawn; a header that starts at the top
// lays out no more of it either.
TEST_F(Picker, LongMonthNamesAreDrawnAsFarAsTheyShow) {
    const auto paint = [&](size_t length) {
        Text name;
        while (name.size() < length) name += u"name ";
        Ask(Cmd::MonthCalSetMonthNames, Texts(12, name));
        headless::machine.unitsLaidOut = 0;
        headless::machine.longestLayout = 0;
        std::vector<host::XmlElement> headers = Painted("text");
        std::erase_if(headers, [](const host::XmlElement& text) { return !text.text.starts_with("name"); });
        EXPECT_LE(headless::machine.longestLayout, kMostUnitsPerLayout);
        std::vector<std::string> shown;
        for (const host::XmlElement& header : headers) shown.push_back(header["y"] + header.text);
        return std::pair{shown, headless::machine.unitsLaidOut};
    };
    Ask(Cmd::MonthCalSetMonthCount, 2);
    const auto [shown, cost] = paint(20'000);
    EXPECT_EQ(shown.size(), 2u * 2 * 2) << "two lines of each header, and their shadows";
    EXPECT_EQ(paint(200'000), std::pair(shown, cost));

    Ask(Cmd::MonthCalSetStyle, MonthCalStyle::Flat);
    EXPECT_EQ(paint(200'000).first.size(), 2u) << "the middle line of each";
}

TEST_F(Picker, ImpossibleSettingsAreStoredButCostNothing) {
    Ask(Cmd::MonthCalSetMonthCount, INT32_MAX);
    Ask(Cmd::MonthCalSetShownDate, Date{0, 11, INT16_MAX});
    Ask(Cmd::MonthCalSetDayNames, Longs{1});
    EXPECT_EQ(Drawn().headers.count, 3);
    EXPECT_EQ(Ask(Cmd::MonthCalGetMonthCount), INT32_MAX);

    Ask(Cmd::MonthCalSetStyle, MonthCalStyle::Flat);
    Ask(Cmd::MonthCalSetStacked, false);
    for (const int32_t count : {INT32_MAX, 600, 0, INT32_MIN}) {
        Ask(Cmd::MonthCalSetMonthCount, count);
        EXPECT_TRUE(Drawn().days.empty());
    }
    Ask(Cmd::MonthCalSetMonthCount, 1);
    Ask(Cmd::MonthCalSetShownDate, Date{1, 13, 2025});
    EXPECT_EQ(Painted("rect").size(), 1u);
}

}  // namespace
}  // namespace velto::test

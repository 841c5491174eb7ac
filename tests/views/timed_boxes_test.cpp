// The boxes of timed appointments, and the texts and icons in them.
#include "tests/views/grid_test.h"

namespace velto::test {
namespace {

class TimedBox : public GridTest {
protected:
    TimedBox() { Show(ViewKind::Days); }

    void AddOnMonday(int32_t key, int32_t start, int32_t end, const Text& title = u"Meeting") {
        Add(key, {March(10), start}, {March(10), end}, 0, title);
    }
};

TEST_F(TimedBox, OverlapModesShareTheColumn) {
    for (int32_t key = 1; key <= 3; ++key) AddOnMonday(key, Time(9), Time(10));
    AddOnMonday(4, Time(10), Time(11));
    const struct {
        OverlapMode mode;
        float left, right;  // of the third lane; the column runs from 1 to 100
    } cases[] = {{OverlapMode::SideBySide, 67, 100}, {OverlapMode::Cascade, 49, 97}, {OverlapMode::Indent, 19, 100}};
    for (const auto& [mode, left, right] : cases) {
        Set(AreaOption::OverlapMode, mode);
        Draw();
        EXPECT_EQ(Boxes(3), (Rects{{60, left, right, 120}}));
        EXPECT_EQ(Boxes(4), (Rects{{120, 1, 100, 180}}));
    }
}

TEST_F(TimedBox, MoreLanesThanPixelsStillShow) {
    for (int32_t key = 1; key <= 120; ++key) AddOnMonday(key, Time(9), Time(10));
    Draw();
    EXPECT_NEAR(Boxes(120).at(0).right, 100, 0.01);
}

TEST_F(TimedBox, SeveralDaysHaveOneStartAndOneEnd) {
    Add(1, {March(10), Time(18)}, {March(12), Time(9)});
    Add(2, {March(14), Time(19)}, {March(15), 0});
    Add(3, {March(16), Time(12)}, {March(16), Time(11)});
    Draw();
    EXPECT_EQ(Boxes(1), (Rects{{600, 1, 100, 720}, {0, 101, 200, 720}, {0, 201, 300, 60}}));
    EXPECT_EQ(Relative(Appt(1).shape.startHandle), (RectF{600, 1, 100, 605}));
    EXPECT_EQ(Relative(Appt(1).shape.endHandle), (RectF{55, 201, 300, 60}));
    EXPECT_EQ(TextsOf(DrawnFor(1, "text")), Strings{"18:00 Meeting"});
    EXPECT_EQ(Boxes(2), (Rects{{660, 401, 500, 720}})) << "an end at midnight belongs to the day before";
    EXPECT_TRUE(DrawnFor(3, "rect").empty());
}

TEST_F(TimedBox, ADailyWindowRepeatsItsHours) {
    Add(1, {March(10), Time(17)}, {March(12), Time(9)});
    Set(1, ApptProperty::DailyWindow, true);
    Draw();
    EXPECT_EQ(Boxes(1), (Rects{{60, 1, 100, 540}, {60, 101, 200, 540}, {60, 201, 300, 540}}));
    EXPECT_EQ(Relative(Appt(1).shape.startHandle), (RectF{60, 1, 100, 65}));
    EXPECT_EQ(DrawnFor(1, "text").size(), 3u);
}

TEST_F(TimedBox, CenturiesCostOnlyTheDaysInSight) {
    Add(1, {{1, 1, 1971}, Time(9)}, {{31, 12, 2099}, Time(9)});
    Draw();
    EXPECT_EQ(Boxes(1).size(), 7u);
    EXPECT_TRUE(Appt(1).shape.startHandle.empty() && Appt(1).shape.endHandle.empty());
}

TEST_F(TimedBox, EachStyleHasItsShapes) {
    AddOnMonday(1, Time(9), Time(10));
    const RectF box{60, 1, 100, 120};
    const struct {
        BoxStyle style;
        bool selected;
        Rects rects;
        Strings fills;
    } cases[] = {
        {BoxStyle::Filled, false, {box, {76, 2, 99, 119}, {76, 2, 99, 113}}, {kMainColor, kBodyColor, kBodyColor}},
        {BoxStyle::Translucent, false, {box, box}, {"none", kBodyColor}},
        {BoxStyle::Gradient, false, {box}, {"url(#gradient1)"}},
        {BoxStyle::Frame, false, {{62, 13, 98, 118}}, {kBodyColor}},
        {BoxStyle::Frame, true, {box}, {kMainColor}},
        {BoxStyle::Gradient,
         true,
         {box, {76, 2, 99, 119}, {76, 2, 99, 113}, box},
         {kMainColor, kBodyColor, kBodyColor, "none"}},
    };
    for (const auto& [style, selected, rects, fills] : cases) {
        Set(1, ApptProperty::BoxStyle, ToNumber(style));
        Select(selected ? 1 : 0);
        const Elements drawn = DrawnFor(1, "rect");
        EXPECT_EQ(RectsOf(drawn), rects) << ToNumber(style);
        EXPECT_EQ(AttributesOf(drawn, "fill"), fills) << ToNumber(style);
        EXPECT_EQ(Drawn("path", "fill", kMainColor).size(), style == BoxStyle::Frame && !selected ? 1u : 0u);
    }
}

TEST_F(TimedBox, OnlyATallBoxHasAStripWithTheTimeAndADescription) {
    const struct {
        int32_t minutes;
        Text description;
        bool showHeader;
        Strings texts;
    } cases[] = {
        {17, u"", true, {"9:00 Meeting"}},
        {16, u"", true, {"Meeting"}},
        {31, u"Agenda", true, {"Meeting"}},
        {32, u"Agenda", true, {"Agenda", "9:00 Meeting"}},
        {60, u"Agenda of the whole day", false, {"Agenda of the", "whole day"}},
    };
    for (const auto& [minutes, description, showHeader, texts] : cases) {
        AddOnMonday(minutes, Time(9), Time(9, minutes));
        Set(minutes, ApptProperty::Description, description);
        Set(minutes, ApptProperty::ShowHeader, showHeader);
        EXPECT_EQ(TextsOf(DrawnFor(minutes, "text")), texts);
        Call(Cmd::RemoveAppointment, minutes);
    }
}

TEST_F(TimedBox, TitlesAreCutNotShortenedAndKeepTheirRunsBehindTheTime) {
    AddOnMonday(1, Time(9), Time(10), u"A title far too long for its box");
    AddOnMonday(2, Time(10), Time(11), u"");
    AddOnMonday(3, Time(11), Time(12));
    Call(Cmd::AddStyledRun, 1, 3, 1, 4, u"Arial", 10, kFontPlain, kFull, 0, 0, 100.0);
    EXPECT_EQ(TextsOf(DrawnFor(1, "text")), Strings{"9:00 A title far too long for its box"});
    EXPECT_EQ(TextsOf(DrawnFor(2, "text")), Strings{"10:00"});
    const Elements spans = DrawnFor(3, "text").at(0).children;
    EXPECT_EQ(TextsOf(spans), (Strings{"11:00 ", "Meet", "ing"}));
    EXPECT_EQ(spans.at(1)["fill"], kRedColor);
}

TEST_F(TimedBox, IconsAndInsetsMoveTheTexts) {
    AddOnMonday(1, Time(9), Time(10));
    Set(1, ApptProperty::Description, u"Agenda");
    Appt(1).pictureIds = {kPictureCheck, 77, kPictureNoAccess};
    EXPECT_EQ(RectsOf(DrawnFor(1, "image")), (Rects{{62, 3, 15, 74}, {62, 15, 27, 74}}));
    EXPECT_EQ(At(Labels("9:00 Meeting").at(0)).x, 1 + 24 + 4);
    EXPECT_EQ(At(Labels("Agenda").at(0)).x, 2 + 4);

    Set(1, ApptProperty::ShowHeader, false);
    Set(1, ApptProperty::BodyLeftInset, 3);
    EXPECT_EQ(At(Labels("Agenda").at(0)).x, 2 + 24 + 4 + 3);
    Set(1, ApptProperty::BodyTopInset, 60);
    EXPECT_TRUE(Labels("Agenda").empty());
}

TEST_F(TimedBox, ADraggedBoxLiesOverItsGhostAndShowsItsEnd) {
    AddOnMonday(1, Time(9), Time(10));
    Add(2, {March(11), Time(8)}, {March(11), Time(12)});
    Select(1);
    Set(AreaOption::DragGhost, true);
    Appt(1).dragging = true;
    Appt(1).ghost.span = SpanMake({{11, 3, 2025}, Time(9)}, {{11, 3, 2025}, Time(10)});
    Record().drag.labels = DragLabels::Both;

    EXPECT_EQ(AttributesOf(Drawn("rect"), "id").back(), "1");
    EXPECT_EQ(RectsOf(Drawn("rect", "fill-opacity", "0.5")), (Rects{{60, 101, 200, 120}}));
    EXPECT_EQ(Boxes(1), (Rects{{60, 1, 100, 120}}));
    const host::XmlElement end = DrawnFor(1, "text").back();
    EXPECT_EQ(end.text, "10:00");
    EXPECT_EQ(At(end), (PointF{98 - 25, 116}));

    Appt(1).justCreated = true;
    EXPECT_TRUE(Drawn("rect", "fill-opacity", "0.5").empty());
}

}  // namespace
}  // namespace velto::test

// The fixture for the four row views.
#pragma once

#include "model/appointment_properties.h"
#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {

using Labels = std::vector<std::string>;
using Rects = std::vector<RectF>;

// Without scroll bars the content reaches from x 100 to 800, so that a day of the week is 100 pixels wide.
// A timeline's rows start at y 32.
class RowViewTest : public CalendarTest {
protected:
    explicit RowViewTest(ViewKind kind) {
        Set(AreaOption::ReloadOnRangeChange, false);
        Call(Cmd::SetView, kind);
        Set(AreaOption::NoVerticalScroll, true);
        Set(AreaOption::NoHorizontalScroll, true);
    }

    void Set(AreaOption option, int32_t value) { Call(Cmd::SetOption, option, value); }
    int32_t Get(AreaOption option) { return Call(Cmd::GetOption, option); }
    void Set(int32_t key, ApptProperty property, double number, const Text& text = {}, Date date = {}) {
        EXPECT_EQ(Call(Cmd::SetAppointmentProperty, key, property, number, text, date), 0);
    }

    // From the start of one day of March to the start of another.
    void AddDays(int32_t key, int16_t first, int16_t end, int32_t user = 0, const Text& title = u"Task") {
        Add(key, {March(first)}, {March(end)}, user, title);
    }

    void Exclude(const std::vector<std::pair<Moment, Moment>>& periods) {
        Dates startDates, endDates;
        Longs startTimes, endTimes;
        for (const auto& [start, end] : periods) {
            startDates.push_back(start.date);
            startTimes.push_back(start.time);
            endDates.push_back(end.date);
            endTimes.push_back(end.time);
        }
        Call(Cmd::SetExcludedPeriods, startDates, startTimes, endDates, endTimes);
    }

    // As the wheel does it, without a command.
    void ScrollTo(ScrollOffset& scroll, int32_t offset) {
        scroll.value = offset;
        Record().marks.redraw = true;
        Draw();
    }

    Appointment& Appt(int32_t key) { return *ApptFindByKey(Record(), key); }
    Rects Boxes(int32_t key, int32_t user = 0) { return RectsOf(ApptUserShape(Appt(key), user).box); }

    static Rects RectsOf(const RectRegion& region) {
        Rects rects;
        for (const RegionRect& entry : region.rects) rects.push_back(entry.rect);
        return rects;
    }

    // The exported texts that are anchored inside a rectangle, in drawing order.
    std::vector<host::XmlElement> TextsIn(const RectF& rect) {
        std::vector<host::XmlElement> texts = Svg().children;
        std::erase_if(texts, [&](const host::XmlElement& text) {
            return text.name != "text" ||
                   !RectContainsPoint(rect, {ToFloat(text.Number("x")), ToFloat(text.Number("y"))});
        });
        return texts;
    }

    Labels LabelsIn(const RectF& rect) {
        Labels labels;
        for (const host::XmlElement& text : TextsIn(rect)) labels.push_back(text.text);
        return labels;
    }

    // The exported rectangles of one colour.
    Rects Fills(std::string_view color) {
        Rects rects;
        for (const host::XmlElement& shape : Svg().children) {
            if (shape.name != "rect" || shape["fill"] != color) continue;
            const float x = ToFloat(shape.Number("x")), y = ToFloat(shape.Number("y"));
            rects.push_back({y, x, x + ToFloat(shape.Number("width")), y + ToFloat(shape.Number("height"))});
        }
        return rects;
    }
};

}  // namespace velto::test

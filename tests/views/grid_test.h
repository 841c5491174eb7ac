// The fixture for tests of what the time grids and the month grid draw.
#pragma once

#include "commands/users.h"
#include "model/appointment_properties.h"
#include "model/area.h"
#include "model/color_slots.h"
#include "tests/support/calendar_test.h"

namespace velto::test {

using Rects = std::vector<RectF>;
using Strings = std::vector<std::string>;
using Elements = std::vector<host::XmlElement>;

// The area has no scroll bars, so an export lays it out as the window does. Times read like "9:05".
class GridTest : public CalendarTest {
protected:
    static constexpr float kContentWidth = 700;
    static constexpr float kContentHeight = 720;

    GridTest() {
        Set(AreaOption::ReloadOnRangeChange, false);
        Set(AreaOption::NoVerticalScroll, true);
        Set(AreaOption::NoHorizontalScroll, true);
        Call(Cmd::SetFormatText, FormatSlot::TimeOfDay, u"%H:%M");
        Call(Cmd::SetFormatText, FormatSlot::DayHeader, u"%a");
    }

    // Sizes the area around a content of 700 by 720 pixels, and draws it. A time grid then has a pixel a minute.
    void Show(ViewKind kind) {
        Call(Cmd::SetView, kind);
        Draw();
        const RectF whole = Record().layout.area;
        host.Resize(area, {0, 0, static_cast<int16_t>(whole.height() - Content().height() + kContentHeight),
                           static_cast<int16_t>(whole.width() - Content().width() + kContentWidth)});
        Draw();
    }

    template <class Value>
    void Set(AreaOption option, Value value) {
        Call(Cmd::SetOption, option, value);
    }

    template <class Value>
    void Set(int32_t key, ApptProperty property, Value value) {
        if constexpr (std::is_convertible_v<Value, Text>) {
            Call(Cmd::SetAppointmentProperty, key, property, 0.0, value);
        } else {
            Call(Cmd::SetAppointmentProperty, key, property, static_cast<double>(value));
        }
    }

    void AddUsers(int32_t count) {
        for (int32_t id = 1; id <= count; ++id) Call(Cmd::AddUser, id, Text(1, static_cast<char16_t>(u'A' + id - 1)));
    }

    void Select(int32_t key) { Call(Cmd::SelectAppointments, Longs{key}); }

    RectF Content() { return Record().layout.content; }
    Appointment& Appt(int32_t key) { return *ApptFindByKey(Record(), key); }

    // Rectangles in tests count from the content's top-left corner; an empty one stays all zero.
    RectF Relative(const RectF& rect) {
        return rect == RectF{} ? rect : RectOffset(rect, -Content().left, -Content().top);
    }

    // What hit tests know of an appointment.
    Rects Boxes(int32_t key, int32_t user = 0) {
        Rects boxes;
        for (const RegionRect& box : ApptUserShape(Appt(key), user).box.rects) boxes.push_back(Relative(box.rect));
        return boxes;
    }

    // The SVG elements of one name, in the order drawn, that have a value for an attribute.
    Elements Drawn(const std::string& name, const std::string& attribute = "", const std::string& value = "") {
        Elements elements = Svg().children;
        std::erase_if(elements,
                      [&](const auto& element) { return element.name != name || element[attribute] != value; });
        return elements;
    }

    Elements DrawnFor(int32_t key, const std::string& name) { return Drawn(name, "id", std::to_string(key)); }

    Rects RectsOf(const Elements& elements) {
        Rects rects;
        for (const host::XmlElement& element : elements) {
            const auto number = [&](const char* attribute) { return static_cast<float>(element.Number(attribute)); };
            rects.push_back(Relative(
                element.name == "line"
                    ? RectF{number("y1"), number("x1"), number("x2"), number("y2")}
                    : RectF{number("y"), number("x"), number("x") + number("width"), number("y") + number("height")}));
        }
        return rects;
    }

    static Strings TextsOf(const Elements& elements) {
        Strings texts;
        for (const host::XmlElement& element : elements) texts.push_back(element.text);
        return texts;
    }

    static Strings AttributesOf(const Elements& elements, const std::string& attribute) {
        Strings values;
        for (const host::XmlElement& element : elements) values.push_back(element[attribute]);
        return values;
    }

    // The elements that show a text.
    Elements Labels(const std::string& text) {
        Elements elements = Drawn("text");
        std::erase_if(elements, [&](const auto& element) { return element.text != text; });
        return elements;
    }

    // Where a text's anchor and baseline lie.
    PointF At(const host::XmlElement& text) {
        return {static_cast<float>(text.Number("x")) - Content().left,
                static_cast<float>(text.Number("y")) - Content().top};
    }
};

// The built-in colours of appointments, and a colour for tests, as SVG writes them.
inline const std::string kMainColor = "#00A500", kBodyColor = "#58C655", kSelectionColor = "#F7F700";
inline const std::string kRedColor = "#FF0000";
constexpr int32_t kFull = 0xFFFF;

}  // namespace velto::test

// The fixture for tests of a calendar area: one area on a form, with a callback method that listens.
#pragma once

#include "model/area_events.h"
#include "model/view_state.h"
#include "tests/support/plugin_test.h"

namespace velto {

inline void PrintTo(const RectF& rect, std::ostream* out) {
    *out << "top " << rect.top << ", left " << rect.left << ", right " << rect.right << ", bottom " << rect.bottom;
}

inline void PrintTo(PointF point, std::ostream* out) {
    *out << "x " << point.x << ", y " << point.y;
}

}  // namespace velto

namespace velto::test {

// A day of March 2025, whose 10th is a Monday.
constexpr Date March(int16_t day) {
    return {day, 3, 2025};
}

struct Moment {
    Date date;
    int32_t time = 0;
};

// The area is 800 by 600 pixels at the window's origin and shows the week of 10 March. Every event is enabled.
class CalendarTest : public PluginTest {
protected:
    explicit CalendarTest(host::FormArea placed = {.rect = {0, 0, 600, 800}});

    // Sets the area up as above; again for a test that has replaced it.
    void Listen();

    // A command for the area.
    template <class... Arguments>
    host::Result Call(Cmd command, const Arguments&... arguments) {
        return host.Call(command, area, arguments...);
    }

    void Add(int32_t key, Moment start, Moment end, int32_t user = 0, const Text& title = u"Meeting");
    void AddAllDay(int32_t key, Date first, Date last, int32_t user = 0, const Text& title = u"Holiday");
    // These put into the record a span or a displayed date that the commands refuse, as one beyond the timestamps:
    // the record may come to hold odd ones by other ways, such as times of day beyond their day, and the views must
    // survive them. Headless only.
    void AddStored(int32_t key, Moment start, Moment end, int32_t user = 0);
    void ShowStored(Date date);
    void Draw() { host.Send(area, EventCode::Draw); }

    // Exports the area. Its children are the definitions and then what was drawn, in order.
    host::XmlElement Svg();

    // The values of the events of one kind heard so far.
    Longs ValuesOf(AreaEvent event) const;
    // The result codes reported since the last call.
    std::vector<ResultCode> TakeFailures();

    // The plug-in's own record, for what no command tells. Headless only.
    CalendarArea& Record();

    int32_t area = 0;
    std::vector<host::MethodCall> heard;
    std::function<int32_t(const host::MethodCall&)> react;  // gives the method's answer
};

}  // namespace velto::test

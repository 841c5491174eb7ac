// What a hidden calendar holds takes no room from what is shown.
#include "commands/calendars.h"
#include "tests/views/grid_test.h"

namespace velto::test {
namespace {

constexpr int32_t kHiddenCalendar = 7;

class HiddenCalendar : public GridTest {
protected:
    HiddenCalendar() {
        AddUsers(1);
        Call(Cmd::SetUsersPerPage, 1);
        Call(Cmd::AddCalendar, kHiddenCalendar);
        ShowCalendar(false);
    }

    // Bars of the all-day band count from its top, which moves as it grows; the band itself comes last.
    Rects Placed(int32_t key, int32_t user) {
        Rects boxes = Boxes(key, user);
        const RectF& band = Record().layout.allDayBand;
        if (!Appt(key).allDay || band.empty()) return boxes;
        for (RectF& box : boxes) box = RectOffset(box, 0, Content().top - band.top);
        boxes.push_back(Relative(band));
        return boxes;
    }

    void ShowCalendar(bool shown) {
        Call(Cmd::SetCalendarOption, kHiddenCalendar, CalendarOption::Visible, int32_t{shown}, Text{});
    }
};

TEST_F(HiddenCalendar, ItsAppointmentsTakeNoLanes) {
    const struct {
        ViewKind kind;
        bool allDay;
    } cases[] = {
        {ViewKind::Days, false},     {ViewKind::Days, true},     {ViewKind::Month, true},      {ViewKind::Month, false},
        {ViewKind::UserRows, false}, {ViewKind::DayRows, false}, {ViewKind::MonthRows, false},
    };
    int32_t key = 0;
    for (const auto& [kind, allDay] : cases) {
        SCOPED_TRACE(static_cast<int>(kind) * 10 + allDay);
        const Date day = March(static_cast<int16_t>(10 + key / 2));
        const int32_t hidden = ++key, shown = ++key;
        const int32_t user = kind == ViewKind::UserRows || kind == ViewKind::DayRows;
        // The hidden one comes first, and would take the first lane.
        if (allDay) {
            AddAllDay(hidden, day, day, 1);
            AddAllDay(shown, day, day, 1);
        } else {
            Add(hidden, {day, Time(9)}, {day, Time(11)}, 1);
            Add(shown, {day, Time(10)}, {day, Time(12)}, 1);
        }
        Set(hidden, ApptProperty::Calendar, kHiddenCalendar);
        Show(kind);
        const Rects beside = Placed(shown, user);
        ASSERT_FALSE(beside.empty());

        ShowCalendar(true);
        Draw();
        EXPECT_NE(Placed(shown, user), beside) << "takes room once shown";
        ShowCalendar(false);
        Call(Cmd::RemoveAppointment, hidden);
        Draw();
        EXPECT_EQ(Placed(shown, user), beside);
    }
}

}  // namespace
}  // namespace velto::test

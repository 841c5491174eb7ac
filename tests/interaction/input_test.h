// The fixture for input: one small plan that every view can show, and places in it to point at.
#pragma once

#include "commands/hit_tests.h"
#include "model/appointment_properties.h"
#include "model/area.h"
#include "tests/headless/machine.h"
#include "tests/support/calendar_test.h"
#include "tests/support/gesture.h"

namespace velto::test {

using Events = std::vector<AreaEvent>;

// The keys of the plan
constexpr int32_t kMeeting = 1;  // Tuesday 10:00 to 14:00, user 1
constexpr int32_t kReview = 2;   // Thursday 10:00 to 14:00, user 2
constexpr int32_t kHoliday = 3;  // Monday and Tuesday, user 3
constexpr int32_t kLocked = 4;   // Friday 10:00 to 14:00, user 1
constexpr int32_t kLink = 7;     // from the meeting to the review
constexpr int32_t kNotes = 5;    // a second column

class InputTest : public CalendarTest {
public:
    using CalendarTest::Add, CalendarTest::Call, CalendarTest::Draw, CalendarTest::Record;

    // Replaces the area by a new one that shows the plan, with a time step of an hour.
    void Show(ViewKind view);
    void Set(AreaOption option, int32_t value) { Call(Cmd::SetOption, option, value); }
    void Set(int32_t key, ApptProperty property, double value) {
        Call(Cmd::SetAppointmentProperty, key, property, value);
    }
    int32_t Get(AreaOption option) { return Call(Cmd::GetOption, option); }

    // Places, as last drawn
    RectF Part(AreaPart part, int32_t id = 0, int32_t row = 0);
    static PixelPoint Middle(const RectF& rect);
    PixelPoint On(int32_t key, DragKind handle = DragKind::Move);
    PixelPoint OnLink();
    PixelPoint OnRow(int32_t row) { return Middle(Part(AreaPart::Cell, kFirstColumnId, row)); }
    // In a time grid or the month grid, in the middle of a day of March.
    PixelPoint At(int16_t day, int32_t time);
    // Along the view's time axis.
    PixelPoint Later(PixelPoint point, int32_t seconds);
    // Along a timeline, where a moment of a day of March is drawn.
    PixelPoint When(PixelPoint point, int16_t day, int32_t time);

    // Forgets what was heard before.
    void Play(const Gesture& gesture, const std::function<void()>& eachTurn = {});
    Events Heard() const;
    // The last of its kind.
    host::MethodCall Last(AreaEvent event) const;
    void Answer(AreaEvent event, int32_t answer);

    // "1: 11th 10:00 to 11th 14:00 for 1"
    std::string Describe(int32_t key);
    // The range that an area has in sight, as its host reads it.
    DateTimeSpan InSight(int32_t id);
    Longs Selected();
};

}  // namespace velto::test

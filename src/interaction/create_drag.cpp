// From a press on empty space to a new appointment.
#include "interaction/create_drag.h"

#include "interaction/appointment_drag.h"
#include "interaction/dragged.h"
#include "interaction/hit_test.h"
#include "interaction/selection.h"

namespace velto {
namespace {

// Turns a press on empty space into a new appointment once the pointer has been pulled far enough.
// The method is asked before anything is added; then the appointment is added, announced, selected
// and handed to DragSizeNewAppt, which keeps or removes it.
constexpr float kLongestClickMovement = 5;

// Only movement in the direction of time counts.
bool WaitForPull(CalendarArea& area, const Press& press, bool allDay) {
    const bool rightwards = !ViewIsTimeGrid(press.view) || (press.view == ViewKind::Days && allDay);
    bool pulled = false;
    TrackPointer(area, press, Follow::Movement, [&](PointF pointer) {
        // The difference is signed: from 100, a pointer at 105 is still a click, 106 is a pull,
        // and moving backwards does not count.
        pulled = (rightwards ? pointer.x - press.point.x : pointer.y - press.point.y) > kLongestClickMovement;
        return !pulled;
    });
    return pulled;
}

// Both limits are inclusive, and an end of 0 leaves the range open.
bool EditRangeHolds(const DateTimeSpan& range, Timestamp moment) {
    return moment >= range.start && (range.end == 0 || moment <= range.end);
}

// Null when the method refuses, by its answer or by the edit range that it sets.
Appointment* AddIfAllowed(CalendarArea& area, const Press& press, bool allDay, int32_t userId) {
    const DateTimeSpan pressed = EventAtPoint(area, press.point, 0).span;
    if (!DateIsSet(pressed.startDate)) return nullptr;
    if (AreaFireEvent(area, AreaEvent::BeforeCreate, {0, pressed, allDay, userId}) != 0) return nullptr;
    // The range is read after the event, so that one set by the handler counts, and it is tested
    // against the pressed moment before snapping.
    if (!PressStillHolds(area, press) || !EditRangeHolds(area.input.editRange, pressed.start)) return nullptr;
    const int64_t start = DragSnap(area, pressed.start);
    // The appointment starts one time step long: with a step of 900 seconds, a press at 9:07 gives
    // 9:00 to 9:15.
    const DateTimeSpan span = DragSpan(start, start + DragTimeStep(area));
    return ApptAdd(area, {.key = area.options.draggedKey, .span = span, .allDay = allDay, .userId = userId});
}

}  // namespace

ApptId DragCreateAppt(CalendarArea& area, const Press& press, bool inBand) {
    const int32_t userId = UserIdAtPoint(area, press.point);
    if (!area.options.createByDragging || (ViewHasUsers(press.view) && userId == 0)) return ApptId::None;
    const bool allDay = inBand || press.view == ViewKind::Month;
    if (!WaitForPull(area, press, allDay)) return ApptId::None;
    const Appointment* added = AddIfAllowed(area, press, allDay, userId);
    if (!added) return ApptId::None;

    // The id is copied because the CreateStarted handler may remove the appointment.
    const ApptId id = added->id;
    AreaFireEvent(area, AreaEvent::CreateStarted, EventAbout(*added));
    if (Appointment* appt = ApptFindById(area, id)) {
        SelectByClick(area, appt);
        DragSizeNewAppt(area, press, *appt);
    }
    if (Appointment* appt = ApptFindById(area, id)) SelectOnly(area, *appt);
    return id;
}

}  // namespace velto

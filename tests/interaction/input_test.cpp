// The fixture for input.
#include "tests/interaction/input_test.h"

#include <cmath>

#include "views/day_cells.h"
#include "views/time_mapping.h"

namespace velto::test {

// Every round starts from a new area, so selection, options and scroll state of the round before
// do not leak into the next. A test may therefore call this several times.
void InputTest::Show(ViewKind view) {
    // Cleared first, or a method left from an earlier round would answer the events of the
    // teardown and of the setup below.
    react = nullptr;
    host.Send(area, EventCode::Destroy);
    area = host.CreateArea({.rect = {0, 0, 600, 800}});
    Listen();
    Call(Cmd::SetView, view);
    Call(Cmd::SetTimeStep, Time(1));
    Call(Cmd::SetDaysPerUser, 2);
    if (ViewIsTimeline(view)) Call(Cmd::SetVisibleDays, 5);
    Set(AreaOption::SideTableWidth, 160);
    Call(Cmd::AddColumn, kNotes, 40, u"Notes");
    for (const int32_t user : {1, 2, 3}) Call(Cmd::AddUser, user, u"User");
    Add(kMeeting, {March(11), Time(10)}, {March(11), Time(14)}, 1);
    Add(kReview, {March(13), Time(10)}, {March(13), Time(14)}, 2);
    AddAllDay(kHoliday, March(10), March(11), 3);
    Add(kLocked, {March(14), Time(10)}, {March(14), Time(14)}, 1);
    Set(kLocked, ApptProperty::Locked, 1);
    Call(Cmd::AddLink, kLink, kMeeting, kReview, LinkType::FinishToStart);
    // The places that On, OnLink and At give are read from the shapes of this draw. What the setup
    // raised is dropped only after it.
    Draw();
    heard.clear();
}

RectF InputTest::Part(AreaPart part, int32_t id, int32_t row) {
    double left = 0, top = 0, right = 0, bottom = 0;
    Call(Cmd::GetPartRect, part, id, row, &left, &top, &right, &bottom);
    return {ToFloat(top), ToFloat(left), ToFloat(right), ToFloat(bottom)};
}

PixelPoint InputTest::Middle(const RectF& rect) {
    return {Truncate((rect.left + rect.right) / 2), Truncate((rect.top + rect.bottom) / 2)};
}

// The key must be in the plan and drawn, as nothing here is checked for null. Where the
// appointment has no box of its own, the box of its first user is taken. Any handle other than
// Move and StartEdge gives the end handle.
PixelPoint InputTest::On(int32_t key, DragKind handle) {
    Appointment& appt = *ApptFindByKey(Record(), key);
    const AppointmentShape& shape = appt.shape.box.empty() ? appt.users[0].shape : appt.shape;
    if (handle == DragKind::Move) return Middle(shape.box.rects[0].rect);
    return Middle(handle == DragKind::StartEdge ? shape.startHandle : shape.endHandle);
}

// A link is hit along several pieces. The widest one is taken, as its middle lies farthest from
// the left and right ends of a piece.
PixelPoint InputTest::OnLink() {
    const auto length = [](const RegionRect& piece) { return piece.rect.width(); };
    return Middle(std::ranges::max(LinkFind(Record(), kLink)->hit.rects, {}, length).rect);
}

// The day must be among the cells last drawn. Outside a time grid the time is ignored and the
// point stays in the middle of the cell.
PixelPoint InputTest::At(int16_t day, int32_t time) {
    PixelPoint point = Middle(DayCellsFindDate(Record().layout.dayCells, {day, 3, 2025})->rect);
    if (ViewIsTimeGrid(Record().view.kind)) point.y = Truncate(TimeGridYOfTime(Record(), time));
    return point;
}

// Rounds to the nearest pixel; negative seconds go back in time.
PixelPoint InputTest::Later(PixelPoint point, int32_t seconds) {
    (ViewHasRows(Record().view.kind) ? point.x : point.y) += std::lround(seconds / Record().options.secondsPerPixel);
    return point;
}

PixelPoint InputTest::When(PixelPoint point, int16_t day, int32_t time) {
    point.x = TimelineXOfTime(Record(), DateToSeconds({day, 3, 2025}, time));
    return point;
}

void InputTest::Play(const Gesture& gesture, const std::function<void()>& eachTurn) {
    heard.clear();
    PlayGesture(host, area, gesture, eachTurn);
}

Events InputTest::Heard() const {
    Events events;
    for (const host::MethodCall& call : heard) events.push_back(AreaEvent{call.event});
    return events;
}

// Searches from the back. If the event was not heard, a default call is returned, so that a test
// compares its fields and fails instead of crashing.
host::MethodCall InputTest::Last(AreaEvent event) const {
    const auto found = std::ranges::find(heard.rbegin(), heard.rend(), ToNumber(event), &host::MethodCall::event);
    return found == heard.rend() ? host::MethodCall{} : *found;
}

// Replaces the whole method: every other event is answered with 0.
void InputTest::Answer(AreaEvent event, int32_t answer) {
    react = [=](const host::MethodCall& call) { return call.event == ToNumber(event) ? answer : 0; };
}

std::string InputTest::Describe(int32_t key) {
    const Appointment* appt = ApptFindByKey(Record(), key);
    if (!appt) return "none";
    const DateTimeSpan& span = appt->span;
    char text[80];
    std::snprintf(text, sizeof text, "%d: %dth %d:%02d to %dth %d:%02d%s for %d", key, span.startDate.day,
                  span.startSeconds / 3600, span.startSeconds / 60 % 60, span.endDate.day, span.endSeconds / 3600,
                  span.endSeconds / 60 % 60, appt->allDay ? " all day" : "", ApptFirstUserId(*appt));
    return text;
}

DateTimeSpan InputTest::InSight(int32_t id) {
    Date first, last;
    int32_t start = 0, end = 0;
    host.Call(Cmd::GetVisibleRange, id, &first, &start, &last, &end);
    return SpanMake({{first.day, first.month, first.year}, start}, {{last.day, last.month, last.year}, end});
}

Longs InputTest::Selected() {
    Longs keys;
    Call(Cmd::GetSelectedAppointments, &keys);
    return keys;
}

}  // namespace velto::test

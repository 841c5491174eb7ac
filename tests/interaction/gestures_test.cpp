// Every drag: what the method hears, what changes, what a refusal undoes, and what a hostile host cannot break.
#include "commands/groups.h"
#include "tests/interaction/input_test.h"

namespace velto::test {
namespace {

using enum AreaEvent;
using Lines = std::vector<std::string>;

constexpr int32_t kGivenId = 50;  // to new appointments and links
// The zero value stands for a case without a refusal, and the refusal test then returns without
// checking anything.
constexpr AreaEvent kNoRefusal{};

// A case is a gesture together with everything it should cause. The same table feeds all three
// tests below, so a new entry is at once played normally, refused, and disturbed at each of its
// moments.
struct Case {
    const char* name;
    ViewKind view;
    // Positions are known only once the view has been drawn, so the gesture is built inside the
    // test. It is a plain function pointer, so the lambdas in the table cannot capture anything.
    Gesture (*prepare)(InputTest& test);
    // These are compared in order and in number, so an event that comes twice is listed twice.
    Events events;
    Lines changes;  // the lines of the state that are new
    // This names the event to refuse. If it occurs several times in the list above, its last
    // occurrence is the one refused.
    AreaEvent refusal = kNoRefusal;
};

// The name printed here becomes part of the test's name, so it has to be unique in the table and
// made of letters and digits.
void PrintTo(const Case& gesture, std::ostream* out) {
    *out << gesture.name;
}

Gesture Pull(PixelPoint from, int32_t right, int32_t down) {
    return {from, {{from.x + right, from.y + down}}};
}

// The distance is given as time and turned into pixels by the scale of the view on show; a
// negative number pulls towards earlier times.
Gesture PullLater(InputTest& test, PixelPoint from, int32_t seconds) {
    return {from, {test.Later(from, seconds)}};
}

// The drawing brings the layout up to date, so that positions asked for afterwards fit the new
// setting.
void SetAndDraw(InputTest& test, AreaOption option, int32_t value = 1) {
    test.Set(option, value);
    test.Draw();
}

// A timeline then leaves the 12th out.
void ExcludeWednesday(InputTest& test) {
    // The period runs from midnight at the start of the 12th to midnight at the start of the 13th,
    // one whole day.
    test.Call(Cmd::SetExcludedPeriods, Dates{March(12)}, Longs{0}, Dates{March(13)}, Longs{0});
    test.Draw();
}

// The cases that use this list or the next take a single step, hence one Dragging. The create
// cases take two steps and still expect one, since CreateStarted is heard as well.
const Events kMove{BeforeMove, Dragging, Moved, AppointmentClick, Click};
const Events kResize{BeforeResize, Dragging, Resized, AppointmentClick, Click};
const Events kCreate{BeforeCreate, CreateStarted, Dragging, Created, AppointmentClick, Click};

// clang-format off
const Case kCases[] = {
    {"MoveToAnotherDay", ViewKind::Days,
     [](InputTest& t) { return Gesture{t.At(11, Time(12)), {t.At(12, Time(13, 10))}}; },
     kMove, {"1: 12th 11:00 to 12th 15:00 for 1"}, Moved},
    {"MoveAllDay", ViewKind::Days,
     [](InputTest& t) { return Pull(t.On(kHoliday), 200, 0); },
     kMove, {"3: 12th 0:00 to 13th 23:59 all day for 3"}, BeforeMove},
    {"MoveIntoTheBand", ViewKind::Days,
     [](InputTest& t) {
         // The option allows the change between grid and band. The pointer keeps its column and
         // goes up to the row of the holiday, so the review stays on the 13th but gives up its
         // hours for the whole day.
         t.Set(AreaOption::MoveAcrossAllDayBand, 1);
         return Gesture{t.On(kReview), {{t.On(kReview).x, t.On(kHoliday).y}}};
     },
     kMove, {"2: 13th 0:00 to 13th 23:59 all day for 2"}, Moved},
    {"MoveOutOfTheBand", ViewKind::Days,
     [](InputTest& t) {
         // An appointment that leaves the band has no hours of its own to keep. It gets one hour
         // from the place of the drop, and 15:20 is taken back to 15:00.
         t.Set(AreaOption::MoveAcrossAllDayBand, 1);
         return Gesture{t.On(kHoliday), {t.At(12, Time(15, 20))}};
     },
     kMove, {"3: 12th 15:00 to 12th 16:00 for 3"}, Moved},
    {"MoveAGroup", ViewKind::Days,
     [](InputTest& t) {
         // AddGroup returns the group that the option is then set on. With Follow on, two hours
         // for the meeting are two hours for the review as well. Moved comes twice, so the refusal
         // hits the second one, and both have to go back.
         t.Call(Cmd::SetGroupOption, t.Call(Cmd::AddGroup, Reals{kMeeting, kReview}), GroupOption::Follow, 1.0);
         t.Draw();
         return PullLater(t, t.On(kMeeting), Time(2));
     },
     {BeforeMove, Dragging, Moved, Moved, AppointmentClick, Click},
     {"1: 11th 12:00 to 11th 16:00 for 1", "2: 13th 12:00 to 13th 16:00 for 2"}, Moved},
    {"MoveToAnotherUser", ViewKind::UserColumns,
     [](InputTest& t) {
         // A pull by the width of one user's column reaches the next user at the same height, so
         // the user changes and the time does not.
         t.Set(AreaOption::MoveBetweenUsers, 1);
         return Pull(t.On(kMeeting), Truncate(UserFind(t.Record(), 1)->rect.width()), 0);
     },
     kMove, {"1: 11th 10:00 to 11th 14:00 for 2"}, Moved},
    {"MoveToAnotherBlock", ViewKind::DayRows,
     [](InputTest& t) {
         t.Set(AreaOption::MoveBetweenUsers, 1);
         return Pull(t.On(kMeeting), Truncate(UserFind(t.Record(), 1)->rect.width()), 0);
     },
     kMove, {"1: 11th 10:00 to 11th 14:00 for 2"}, Moved},
    {"MoveInTheMonth", ViewKind::Month,
     [](InputTest& t) { return Gesture{t.On(kReview), {t.At(21, 0)}}; },
     kMove, {"2: 21th 10:00 to 21th 14:00 for 2"}, Moved},
    {"MoveAlongATimeline", ViewKind::UserRows,
     [](InputTest& t) { return PullLater(t, t.On(kMeeting), Time(24)); },
     kMove, {"1: 12th 10:00 to 12th 14:00 for 1"}, Moved},
    {"MoveOverAnExcludedDay", ViewKind::UserRows,
     [](InputTest& t) {
         // The day is taken out before any position is asked for, because the columns after it
         // shift. Held at noon on the 11th and dropped at noon on the 13th, the meeting keeps its
         // hours.
         ExcludeWednesday(t);
         return Gesture{t.On(kMeeting), {t.When(t.On(kMeeting), 13, Time(12))}};
     },
     kMove, {"1: 13th 10:00 to 13th 14:00 for 1"}, Moved},
    {"MoveHeldToTheDay", ViewKind::Day,
     [](InputTest& t) {
         // The date is set with reloading off, so the plan stays. At 300 seconds a pixel a day is
         // 288 pixels high, and the pull to the top asks for a start before midnight. The meeting
         // is held at 0:00 and keeps its four hours.
         t.Set(AreaOption::ReloadOnRangeChange, 0);
         t.Call(Cmd::SetDisplayedDate, March(11));
         t.Set(AreaOption::FixedScale, 1);
         SetAndDraw(t, AreaOption::SecondsPerPixel, 300);
         return Gesture{t.On(kMeeting), {{t.On(kMeeting).x, 5}}};
     },
     kMove, {"1: 11th 0:00 to 11th 4:00 for 1"}, Moved},
    {"LockedStays", ViewKind::Days,
     [](InputTest& t) { return PullLater(t, t.On(kLocked), Time(2)); },
     {AppointmentClick, Click}, {}},

    {"ResizeTheEnd", ViewKind::Days,
     [](InputTest& t) { return Gesture{t.On(kMeeting, DragKind::EndEdge), {t.At(11, Time(16, 20))}}; },
     kResize, {"1: 11th 10:00 to 11th 16:00 for 1"}, Resized},
    {"ResizeTheStartPastTheEnd", ViewKind::Days,
     [](InputTest& t) { return Gesture{t.On(kMeeting, DragKind::StartEdge), {t.At(11, Time(17))}}; },
     kResize, {"1: 11th 13:00 to 11th 14:00 for 1"}, BeforeResize},
    {"ResizeOntoTheRuler", ViewKind::Days,
     [](InputTest& t) { return Gesture{t.On(kMeeting, DragKind::StartEdge), {{5, t.At(11, Time(9)).y}}}; },
     kResize, {"1: 10th 9:00 to 11th 14:00 for 1"}, Resized},
    {"ResizePushesASuccessor", ViewKind::Gantt,
     [](InputTest& t) { return PullLater(t, t.On(kMeeting, DragKind::EndEdge), Time(48, 20)); },
     {AppointmentClick, BeforeResize, Dragging, Resized, Resized, Click},
     {"1: 11th 10:00 to 13th 14:00 for 1", "2: 13th 14:00 to 13th 18:00 for 2"}, Resized},

    {"Create", ViewKind::Days,
     [](InputTest& t) { return Gesture{t.At(12, Time(9, 10)), {t.At(12, Time(10)), t.At(12, Time(11, 50))}}; },
     kCreate, {"50: 12th 9:00 to 12th 12:00 for 0"}, Created},
    {"CreateOverAnotherWithShift", ViewKind::Days,
     [](InputTest& t) { return Gesture{t.At(11, Time(11)), {t.At(11, Time(12)), t.At(11, Time(13))}, false, true}; },
     kCreate, {"50: 11th 11:00 to 11th 13:00 for 0"}, BeforeCreate},
    {"CreateDaysInTheMonth", ViewKind::Month,
     [](InputTest& t) { return Gesture{t.At(18, 0), {t.At(19, 0), t.At(20, 0)}}; },
     kCreate, {"50: 18th 0:00 to 20th 23:59 all day for 0"}, Created},
    {"CreateForAUser", ViewKind::UserRows,
     [](InputTest& t) {
         // The press falls in the row of the review but a day earlier, at noon on the 12th. The
         // new appointment takes user 2 from that row and its end from the last step, six hours
         // on.
         const PixelPoint from = t.Later(t.On(kReview), -Time(24));
         return Gesture{from, {t.Later(from, Time(3)), t.Later(from, Time(6))}};
     },
     kCreate, {"50: 12th 12:00 to 12th 18:00 for 2"}, Created},
    {"FivePixelsAreAClick", ViewKind::Days,
     [](InputTest& t) { return Pull(t.At(12, Time(9)), 50, 5); },
     {Click}, {}},

    {"MoveTheSelectionButNotWhatIsLocked", ViewKind::Gantt,
     [](InputTest& t) {
         // The locked appointment is selected too but must stay. The meeting and the holiday move
         // by 48 hours; the review is not selected, yet its link pushes it to 14:00 on the 13th,
         // where the meeting now ends. That makes three Moved events.
         t.Call(Cmd::SelectAppointments, Longs{kMeeting, kHoliday, kLocked});
         const PixelPoint from = t.On(kMeeting);
         return Gesture{from, {t.Later(from, Time(5)), t.Later(from, Time(48))}};
     },
     {AppointmentClick, BeforeMove, Moved, Moved, Moved, Click},
     {"1: 13th 10:00 to 13th 14:00 for 1", "2: 13th 14:00 to 13th 18:00 for 2",
      "3: 12th 0:00 to 13th 23:59 all day for 3"}, Moved},
    {"MoveTheSelectionOverAnExcludedDay", ViewKind::Gantt,
     [](InputTest& t) {
         // The hidden day still counts in the distance. From noon on the 11th to noon on the 13th
         // is 48 hours, so the review goes from the 13th to the 15th and not to the next day
         // shown.
         ExcludeWednesday(t);
         t.Call(Cmd::SelectAppointments, Longs{kMeeting, kReview});
         return Gesture{t.On(kMeeting), {t.When(t.On(kMeeting), 13, Time(12))}};
     },
     {AppointmentClick, BeforeMove, Moved, Moved, Click},
     {"1: 13th 10:00 to 13th 14:00 for 1", "2: 15th 10:00 to 15th 14:00 for 2"}, Moved},
    {"MoveTasksThatPushEachOther", ViewKind::Gantt,
     [](InputTest& t) {
         // Sixty hours back from 10:00 on the 13th would be 22:00 on the 10th. The link to the
         // meeting holds the review at 14:00 on the 11th, the end of the meeting.
         t.Call(Cmd::SelectAppointments, Longs{kReview});
         return PullLater(t, t.On(kReview), -Time(60));
     },
     {AppointmentClick, BeforeMove, Moved, Click}, {"2: 11th 14:00 to 11th 18:00 for 2"}, Moved},
    {"DrawALinkThatPushes", ViewKind::Gantt,
     [](InputTest& t) {
         // The path crosses the review first, but the link goes to the task under the release. The
         // holiday ends at 23:59 on the 11th, so the meeting is pushed to start there. Refusing
         // that Moved must undo the link as well.
         return Gesture{t.On(kHoliday, DragKind::EndEdge), {t.On(kReview), t.On(kMeeting, DragKind::StartEdge)}, true};
     },
     {AppointmentClick, Moved, LinkCreated, BeforeResize, Click},
     {"1: 11th 23:59 to 12th 3:59 for 1", "link 50 of type 1"}, Moved},
    {"DrawALinkBetweenUsers", ViewKind::UserRows,
     [](InputTest& t) {
         // Links between the rows of users need this option. From start to end the link has type
         // 4, where the one from end to start above has type 1.
         SetAndDraw(t, AreaOption::UserRowLinks);
         return Gesture{t.On(kMeeting, DragKind::StartEdge), {t.On(kReview, DragKind::EndEdge)}, true};
     },
     {BeforeResize, LinkCreated, AppointmentClick, Click}, {"link 50 of type 4"}, LinkCreated},
    {"DrawALinkToNowhere", ViewKind::Gantt,
     [](InputTest& t) { return Gesture{t.On(kHoliday), {t.On(kReview), {700, 500}}, true}; },
     {AppointmentClick, BeforeMove, Click}, {}},
    {"ClickALink", ViewKind::Gantt,
     [](InputTest& t) { return Gesture{t.OnLink()}; },
     {LinkClick, Click}, {"link 7 selected"}},
    {"RubberBand", ViewKind::Gantt,
     [](InputTest& t) { return Gesture{{700, 500}, {t.On(kMeeting), t.On(kReview)}}; },
     {Click}, {}},

    {"ReorderTasks", ViewKind::Gantt,
     [](InputTest& t) { return Gesture{t.OnRow(kMeeting), {t.OnRow(kReview), t.OnRow(kHoliday)}}; },
     {TaskRowDropped}, {"tasks 2 3 1 4"}, TaskRowDropped},
    {"ReorderUsers", ViewKind::UserRows,
     [](InputTest& t) {
         // A row dropped on another comes to stand behind it: user 3, released on the row of user
         // 1, follows directly after user 1.
         t.Set(AreaOption::ReorderUsers, 1);
         return Gesture{t.OnRow(3), {t.OnRow(2), t.OnRow(1)}};
     },
     {UserRowDropped}, {"users 1 3 2"}, UserRowDropped},

    {"SideTableSplitter", ViewKind::Gantt,
     [](InputTest& t) { return Pull(t.Middle(t.Part(AreaPart::SideTableSplitter)), 1000, 0); },
     {}, {"side table 700"}},
    {"AllDaySplitter", ViewKind::Days,
     [](InputTest& t) {
         // Three steps give two events, because the middle one goes sideways and leaves the height
         // as it is. The last one goes above the area, and the band stops at a height of 40.
         t.Set(AreaOption::AllDaySplitterDraggable, 1);
         return Gesture{t.Middle(t.Part(AreaPart::AllDaySplitter)), {{300, 200}, {310, 200}, {310, -50}}};
     },
     {AllDayBandResized, AllDayBandResized}, {"band 40"}},
    {"ColumnEdge", ViewKind::UserRows,
     [](InputTest& t) { return Pull({Truncate(t.Part(AreaPart::Column, kNotes).right), 5}, -100, 0); },
     {ColumnClick}, {"columns 100 10"}},
    {"ZoomOut", ViewKind::Gantt,
     [](InputTest&) { return Pull({500, 5}, -160, 0); },
     {Reload}, {"tasks", "days 10 of 10"}},
    {"ZoomIn", ViewKind::UserRows,
     [](InputTest&) { return Gesture{{200, 5}, {{900, 5}, {500, 5}}}; },
     {}, {"days 2 of 7"}},
    {"TimeMarker", ViewKind::UserRows,
     [](InputTest& t) {
         // Both options are on before the drawing, which gives the handle its place in the layout.
         t.Set(AreaOption::TimeMarkerDraggable, 1);
         SetAndDraw(t, AreaOption::ShowCurrentTime);
         return PullLater(t, t.Middle(t.Record().layout.timeMarkerHandle), Time(24));
     },
     {MarkerDragStarted, MarkerMoved, MarkerDragEnded}, {"marker on 13"}},
};
// clang-format on

class Gestures : public InputTest, public testing::WithParamInterface<Case> {
protected:
    // The view has to be shown before the case prepares, since that step reads drawn positions.
    // The last test calls this many times, so Show must start afresh from whatever the round
    // before left, even a destroyed area.
    Gesture Prepare() {
        Show(GetParam().view);
        return GetParam().prepare(*this);
    }

    // An answer of 0 accepts an event, except for Created and LinkCreated: these want the id of
    // the new item, and there 0 is the refusal.
    static int32_t Accept(const host::MethodCall& call) {
        return call.event == ToNumber(Created) || call.event == ToNumber(LinkCreated) ? kGivenId : 0;
    }

    // The field is a pointer to a member, and std::invoke applies it to objects and to pointers
    // alike, so one template serves users, columns and appointments. An empty list leaves the bare
    // word, as in the expected "tasks" after a zoom out.
    template <class Items, class Field>
    static std::string Listed(std::string line, const Items& items, Field field) {
        for (const auto& item : items) line += " " + std::to_string(std::invoke(field, item));
        return line;
    }

    // The state is written as one line for each fact, so that a test can name just the lines that
    // differ. A case has to list its changes in the order used here: appointments, links, tasks,
    // then the settings.
    Lines State() {
        using std::to_string;
        const CalendarArea& record = Record();
        Lines lines;
        for (const Appointment* appt : record.appointments.all()) lines.push_back(Describe(appt->key));
        // Sorting happens before other lines are added and hides the order of the appointments. In
        // a Gantt view the order matters, and the tasks line below records it.
        std::ranges::sort(lines);
        for (const TaskLink& link : record.links) {
            lines.push_back("link " + to_string(link.id) + " of type " + to_string(ToNumber(link.type)));
        }
        if (record.view.kind == ViewKind::Gantt) {
            lines.push_back(Listed("tasks", record.appointments.all(), &Appointment::key));
        }
        lines.push_back("link " + to_string(record.input.selectedLink) + " selected");
        lines.push_back(Listed("users", record.users.all, &AreaUser::id));
        lines.push_back(Listed("columns", record.columns, &AreaColumn::width));
        lines.push_back("side table " + to_string(record.options.sideTableWidth));
        lines.push_back("band " + to_string(record.options.allDayBandHeight));
        lines.push_back("days " + to_string(record.view.visibleDays) + " of " + to_string(record.view.dayCount));
        // Just the day is kept, so a pixel's worth of minutes in the marker does not count as a
        // change.
        lines.push_back("marker on " + to_string(DateFromSeconds(record.options.timeMarker).date.day));
        return lines;
    }

    // Whatever way a gesture ended, its temporary marks and items must be gone.
    void ExpectNoDragLeft() {
        // The method may have destroyed the area, and then there is no record to look at.
        if (!host.Call(Cmd::AreaExists, area)) return;
        const CalendarArea& record = Record();
        const AreaDrag& drag = record.drag;
        EXPECT_FALSE(record.input.pressed || drag.linkPreview || drag.marquee || drag.dropMarker);
        EXPECT_EQ(drag.labels, DragLabels::None);
        // An item that a drag is still creating has no positive key yet, so such a key left behind
        // means the drag was not cleared up. The links below follow the same rule.
        for (const Appointment* appt : record.appointments.all()) EXPECT_TRUE(!appt->dragging && appt->key > 0);
        for (const TaskLink& link : record.links) EXPECT_GT(link.id, 0);
    }
};

// For MoveToAnotherDay, a pull from 12:00 to 13:10 a day later puts the start at 11:10, which
// becomes 11:00. The old line of the meeting is replaced, and the new one is the single change.
TEST_P(Gestures, AreReportedAndKept) {
    const Gesture gesture = Prepare();
    const Lines before = State();
    react = Accept;
    Play(gesture);
    EXPECT_EQ(Heard(), GetParam().events);
    Lines changes = State();
    // Lines that were there before are taken out. A line that has merely vanished is not noticed
    // here, so a case shows a removal through another line, such as the tasks.
    std::erase_if(changes, [&](const std::string& line) { return std::ranges::count(before, line); });
    EXPECT_EQ(changes, GetParam().changes);
    ExpectNoDragLeft();
}

// The refusal comes as late as it can, after the method has accepted every other part.
TEST_P(Gestures, LeaveNoTraceWhenRefused) {
    const AreaEvent refusal = GetParam().refusal;
    if (refusal == kNoRefusal) return;
    const Gesture gesture = Prepare();
    const Lines before = State();
    // For a group move the list holds Moved twice, so the count starts at 2: the first is accepted
    // and the second refused.
    auto remaining = std::ranges::count(GetParam().events, refusal);
    react = [&](const host::MethodCall& call) {
        // The refusal is the opposite of what Accept would say: 1 where that is 0, and 0 where
        // that is an id. The count goes down just for the event in question.
        return call.event == ToNumber(refusal) && --remaining == 0 ? int32_t{Accept(call) == 0} : Accept(call);
    };
    Play(gesture);
    // Zero proves that the refusal took place and that the same event did not come again after it.
    EXPECT_EQ(remaining, 0);
    // All lines must be equal, in the same order, so even a pushed successor or a selected link
    // would show.
    EXPECT_EQ(State(), before);
    ExpectNoDragLeft();
}

// Each reaction strikes from inside an event or between two turns, while the drag is under way. No
// result is expected beyond an area without remains of the drag, or no area at all.
TEST_P(Gestures, EndCleanlyWhateverTheHostDoes) {
    const std::pair<const char*, std::function<void()>> reactions[] = {
        {"reload", [&] { Call(Cmd::Reload); }},
        {"remove",
         [&] {
             // The -1 stands for an item that the drag is still creating, so the reaction removes
             // that one as well as an ordinary one.
             for (const int32_t key : {-1, kMeeting}) Call(Cmd::RemoveAppointment, key);
             for (const int32_t link : {-1, kLink}) Call(Cmd::RemoveLink, link);
             Call(Cmd::RemoveUser, 1);
             Call(Cmd::RemoveColumn, kNotes);
         }},
        {"change the view", [&] { Call(Cmd::SetView, ViewKind::MonthRows); }},
        {"press again", [&] { host.Send(area, EventCode::MouseDown); }},
        {"free", [&] { host.Send(area, EventCode::Destroy); }},
    };
    for (const auto& [name, reaction] : reactions) {
        // At each event and each turn, until the gesture has no more of them.
        for (int32_t moment = 0, remaining = -1; remaining < 0; ++moment) {
            SCOPED_TRACE(testing::Message() << name << " at " << moment);
            const Gesture gesture = Prepare();
            // This is set after the preparation, so the countdown covers the gesture alone. With
            // seven moments, rounds 0 to 6 strike and end below zero; round 7 ends at exactly 0,
            // which stops the loop.
            remaining = moment;
            const auto strike = [&, &reaction = reaction] {
                // The count drops before the reaction runs. Events that the reaction itself raises
                // then find it negative, so it strikes once and does not call itself again.
                if (remaining-- == 0) reaction();
            };
            // The strike comes before the answer, so an id is handed back to an area that may
            // already have been reloaded or destroyed.
            react = [&](const host::MethodCall& call) { return strike(), Accept(call); };
            Play(gesture, strike);
            // The function refers to variables of this round, so it must not outlive them or be
            // called while the next round prepares.
            react = nullptr;
            ExpectNoDragLeft();
        }
    }
}

// The prefix is left empty, and the names of the tests come from PrintTo above.
INSTANTIATE_TEST_SUITE_P(, Gestures, testing::ValuesIn(kCases), testing::PrintToStringParamName());

}  // namespace
}  // namespace velto::test

// Sample data: a project plan with phases, milestones, a baseline and every type of link.
#include "commands/columns.h"
#include "demo/calendar.h"

namespace demo {
namespace {

using velto::ColumnProperty, velto::LinkType;

constexpr int32_t kOwnerColumn = 1;
constexpr int32_t kMilestone = 0;  // as a number of days

// These are the keys, as the tasks are added in this order.
// clang-format off
enum Task {
    // Stays 0, which is never a key, so it can stand for no phase. The names after it run from 1
    // to 20.
    kNone,
    kDiscovery, kInterviews, kSurvey, kRequirements, kScopeAgreed,
    kDesign, kSketches, kPrototype, kUserTests,
    kBuild, kDatabase, kBooking, kPayments, kManual, kFeatureComplete,
    kLaunch, kOldSystem, kTraining, kPilot, kGoLive,
};
// clang-format on

struct Row {
    // The key of the row above it in the plan; kNone makes the row itself a phase.
    Task phase;
    // Days are counted from the Monday of the sample week and may be negative. The end is the
    // start of day firstDay + days, so Interviews with -6 and 6 runs from Tuesday to midnight
    // before that Monday.
    int32_t firstDay, days, progress;
    Hue hue;
    Text title, owner;
};

// The order must match Task line by line, because AddTask takes the next free key and never looks
// at the names. A new row needs its constant at the same place. Phases stand before their tasks,
// so a parent is there when a task refers to it.
const Row kRows[] = {
    {kNone, 0, 1, 0, kGrey, u"Discovery", u""},
    {kDiscovery, -6, 6, 100, kBlue, u"Interviews", u"Chloe"},
    {kDiscovery, -4, 6, 100, kBlue, u"Survey", u"Chloe"},
    {kDiscovery, 1, 5, 40, kBlue, u"Requirements", u"Ada"},
    {kDiscovery, 7, kMilestone, 0, kRed, u"Scope agreed", u"Ada"},
    {kNone, 0, 1, 0, kGrey, u"Design", u""},
    {kDesign, 8, 4, 0, kPurple, u"Sketches", u"Dev"},
    {kDesign, 13, 6, 0, kPurple, u"Prototype", u"Dev"},
    {kDesign, 16, 5, 0, kPurple, u"User tests", u"Chloe"},
    {kNone, 0, 1, 0, kGrey, u"Build", u""},
    {kBuild, 0, 12, 25, kGreen, u"Database", u"Ben"},
    {kBuild, 20, 9, 0, kGreen, u"Booking screens", u"Ben"},
    {kBuild, 23, 7, 0, kGreen, u"Payments", u"Elif"},
    {kBuild, 26, 5, 0, kGreen, u"Manual", u"Ada"},
    {kBuild, 32, kMilestone, 0, kRed, u"Feature complete", u"Ben"},
    {kNone, 0, 1, 0, kGrey, u"Launch", u""},
    {kLaunch, 28, 7, 0, kOrange, u"Old system runs", u"Elif"},
    {kLaunch, 30, 4, 0, kOrange, u"Training", u"Chloe"},
    {kLaunch, 35, 4, 0, kOrange, u"Pilot", u"Ada"},
    {kLaunch, 40, kMilestone, 0, kRed, u"Go live", u"Ada"},
};

struct Link {
    Task from, to;
    LinkType type = LinkType::FinishToStart;
};

const Link kLinks[] = {
    {kInterviews, kSurvey, LinkType::StartToStart},
    {kInterviews, kRequirements},
    {kRequirements, kScopeAgreed},
    {kScopeAgreed, kSketches},
    {kSketches, kPrototype},
    {kPrototype, kUserTests, LinkType::FinishToFinish},
    {kPrototype, kBooking},
    {kDatabase, kBooking},
    {kBooking, kPayments, LinkType::StartToStart},
    {kPayments, kManual, LinkType::FinishToFinish},
    {kManual, kFeatureComplete},
    {kTraining, kPilot},
    {kTraining, kOldSystem, LinkType::StartToFinish},
    {kPilot, kGoLive},
};

void AddTask(Calendar& calendar, const Row& row) {
    // Both moments leave out the time and so mean midnight. A milestone has 0 days, which makes
    // start and end the same.
    const int32_t key = calendar.Add(row.title, u"", {row.firstDay}, {row.firstDay + row.days}, 0);
    calendar.Paint(key, row.hue, BoxStyle::Translucent);
    calendar.Call(Cmd::SetColumnCell, kOwnerColumn, key, row.owner);
    calendar.Call(Cmd::SetAppointmentProperty, key, ApptProperty::Progress, row.progress);
    calendar.Call(Cmd::SetAppointmentProperty, key, ApptProperty::Milestone, row.days == kMilestone);
    if (row.phase != kNone) calendar.Call(Cmd::SetAppointmentProperty, key, ApptProperty::Parent, row.phase);
    // Paints a second time over the translucent look, so that phases and milestones stand out in
    // the strong colour with white text.
    if (row.phase == kNone || row.days == kMilestone) calendar.Paint(key, row.hue, BoxStyle::Filled);
}

// The second span shows when the task was first planned for.
void SetBaseline(Calendar& calendar, Task task, int32_t firstDay, int32_t days) {
    // The 0 and the empty text fill the places for a number and a text, so that the date arrives
    // in the place after them.
    calendar.Call(Cmd::SetAppointmentProperty, task, ApptProperty::SecondStartDate, 0, u"", calendar.Day(firstDay));
    calendar.Call(Cmd::SetAppointmentProperty, task, ApptProperty::SecondEndDate, 0, u"",
                  calendar.Day(firstDay + days));
    calendar.Call(Cmd::SetAppointmentProperty, task, ApptProperty::ShowSecondSpan, true);
    calendar.SetColor(ColorSlot::SecondMain, task, kGrey.strong);
    calendar.SetColor(ColorSlot::SecondBody, task, kGrey.strong);
}

}  // namespace

void FillProject(Calendar& calendar) {
    // Replaces the Monday set by ShowSample, as the first task starts on day -6 and would lie
    // before the area.
    calendar.Call(Cmd::SetDisplayedDate, calendar.Day(-7));
    calendar.Call(Cmd::SetDayCount, 70);
    // From day -7, 49 days reach to day 41, so Go live on day 40 is in sight without scrolling.
    // The 70 days of the whole area end with day 62.
    calendar.Call(Cmd::SetVisibleDays, 49);
    calendar.Call(Cmd::SetTimeStep, Time(1));
    calendar.Call(Cmd::SetOption, AreaOption::MonthsThreshold, 7000);
    calendar.Call(Cmd::SetOption, AreaOption::LineHeight, 26);
    calendar.Call(Cmd::SetOption, AreaOption::BarHeight, 19);
    calendar.Call(Cmd::SetOption, AreaOption::BarTexts, false);
    calendar.Call(Cmd::SetOption, AreaOption::CellTopInset, 4);
    calendar.Call(Cmd::SetOption, AreaOption::SideTableWidth, 210);
    calendar.Call(Cmd::SetColumnProperty, velto::kFirstColumnId, ColumnProperty::Title, 0, u"Task");
    calendar.Call(Cmd::SetColumnProperty, velto::kFirstColumnId, ColumnProperty::Width, 155);
    // The two columns, 155 and 55 wide, fill the side table's 210 exactly; change the three
    // together. The column must be there before AddTask writes the owners into it.
    calendar.Call(Cmd::AddColumn, kOwnerColumn, 55, u"Owner", u"", velto::HAlign::Left);
    calendar.SetColor(ColorSlot::Link, 0, kGrey.strong);

    for (const Row& row : kRows) AddTask(calendar, row);
    // Planned from day -3 to day 7, while the row itself runs from day 0 to day 12, so the two
    // spans show a late start and a longer task.
    SetBaseline(calendar, kDatabase, -3, 10);
    int32_t linkId = 0;
    // Links name tasks by key and so come after all rows. Their ids are counted separately, from 1
    // to 14.
    for (const Link& link : kLinks) calendar.Call(Cmd::AddLink, ++linkId, link.from, link.to, link.type);
    // Last, when all tasks and links are known.
    calendar.Call(Cmd::RescheduleByLinks);
}

}  // namespace demo

// The commands behind the demo's short cuts, and the settings of each view.
#include "demo/calendar.h"

namespace demo {
namespace {

using velto::FormatSlot, velto::TextElement;

// Paint and SetBaseline pass an appointment's key in the place where this 0 stands. The two cannot
// clash, because Calendar hands out keys from 1 upwards.
constexpr int32_t kWholeArea = 0;
constexpr int32_t kEveryItem = 0;

// Of all these settings only the size of the day header depends on the view: 10 for Gantt, 12 for
// the others.
void SetLook(Calendar& calendar, ViewKind view) {
    calendar.SetFont(TextElement::Labels, 11);
    calendar.SetFont(TextElement::RulerLabels, 11);
    calendar.SetFont(TextElement::DayHeader, view == ViewKind::Gantt ? 10 : 12, velto::kFontBold);
    calendar.SetFont(TextElement::MonthTitle, 16, velto::kFontBold);
    calendar.SetFont(TextElement::AppointmentTitle, 11, velto::kFontBold);
    calendar.SetFont(TextElement::AppointmentText, 11);
    calendar.SetFont(TextElement::UserHeader, 12, velto::kFontBold);
    calendar.SetFont(TextElement::ColumnTitle, 11, velto::kFontBold);
    calendar.SetFont(TextElement::ColumnCells, 12);

    calendar.SetColor(ColorSlot::Labels, kWholeArea, kInk);
    calendar.SetColor(ColorSlot::RulerLabels, kWholeArea, kGrey.strong);
    calendar.SetColor(ColorSlot::Highlight, kWholeArea, 0xF6F8FA);
    calendar.SetColor(ColorSlot::MajorGrid, kWholeArea, 0xD3D8DF);
    calendar.SetColor(ColorSlot::MinorGrid, kWholeArea, 0xECEFF3);
    calendar.SetColor(ColorSlot::DaySeparator, kWholeArea, 0xC9CFD8);
    calendar.SetColor(ColorSlot::Separator, kWholeArea, 0xD3D8DF);
    calendar.SetColor(ColorSlot::Selection, kWholeArea, kInk);
    calendar.SetColor(ColorSlot::CurrentTime, kWholeArea, 0xE0382C);
    calendar.Call(Cmd::SetCornerRadius, 8);

    calendar.Call(Cmd::SetDayHeaderFormats, host::Texts{u"%A %d %B", u"%a %d %b", u"%a %d", u"%d"});
    calendar.Call(Cmd::SetFormatText, FormatSlot::DayHeader, u"%a %d %B");
    calendar.Call(Cmd::SetFormatText, FormatSlot::ScaleWeek, u"Week %W");
    calendar.Call(Cmd::SetFormatText, FormatSlot::MonthGridWeek, u"W%W");
    calendar.Call(Cmd::SetOption, AreaOption::FirstHeaderHeight, 20);
    calendar.Call(Cmd::SetOption, AreaOption::SecondHeaderHeight, 18);
    calendar.Call(Cmd::SetOption, AreaOption::OverlapMode, velto::OverlapMode::SideBySide);
    calendar.Call(Cmd::SetOption, AreaOption::FrameBarWidth, 3);
    calendar.Call(Cmd::SetOption, AreaOption::FrameWidth, 1);
    calendar.Call(Cmd::SetOption, AreaOption::ShowCurrentTime, true);
    // The marker stands on day 2, the Wednesday of the sample week, at 11:20. ToTimestamp goes
    // through the host directly, because Calendar::Call would put the area in front of the date.
    calendar.Call(Cmd::SetOption, AreaOption::TimeMarker,
                  calendar.host.Call(Cmd::ToTimestamp, calendar.Day(2), Time(11, 20)));
}

void AllowEditing(Calendar& calendar) {
    // The loop holds only options that are switched on with true. The scroll step takes a number
    // and so stays outside.
    for (const AreaOption option :
         {AreaOption::MoveBetweenUsers, AreaOption::MoveAcrossAllDayBand, AreaOption::DragGhost,
          AreaOption::AllDaySplitterDraggable, AreaOption::TimeMarkerDraggable, AreaOption::ReorderUsers,
          AreaOption::MoreIndicators}) {
        calendar.Call(Cmd::SetOption, option, true);
    }
    calendar.Call(Cmd::SetOption, AreaOption::ScrollStepPixels, 30);
}

// Runs after FillTeam and only for the views that show the team, so Gantt and UserRows never get
// here. Views without a case need no more than the hours set first.
void FitTeamToView(Calendar& calendar, ViewKind view) {
    calendar.Call(Cmd::SetVisibleHours, 11);
    // With 11 hours in sight, DayRows shows 8:00 to 19:00 and the other views 7:30 to 18:30.
    calendar.Call(Cmd::SetFirstVisibleTime,
                  Time(view == ViewKind::DayRows ? 8 : 7, view == ViewKind::DayRows ? 0 : 30));
    switch (view) {
        case ViewKind::Day:
            // Replaces the Monday that ShowSample has set, so that the single day on show is the
            // Wednesday that carries the time marker.
            calendar.Call(Cmd::SetDisplayedDate, calendar.Day(2));
            break;
        case ViewKind::Month:
            calendar.Call(Cmd::SetOption, AreaOption::ShowWeekColumn, true);
            calendar.Call(Cmd::SetOption, AreaOption::MonthEntryMaxHeight, 16);
            break;
        case ViewKind::UserColumns:
            calendar.Call(Cmd::SetUsersPerPage, 3);
            calendar.Call(Cmd::SetDaysPerUser, 2);
            break;
        case ViewKind::SplitDays:
            calendar.Call(Cmd::SetDayCount, 3);
            break;
        case ViewKind::DayRows:
            calendar.Call(Cmd::SetUsersPerPage, 2);
            calendar.Call(Cmd::SetDayCount, 28);
            calendar.Call(Cmd::SetOption, AreaOption::SideTableWidth, 110);
            break;
        case ViewKind::MonthRows:
            calendar.Call(Cmd::SetDayCount, 300);
            calendar.Call(Cmd::SetOption, AreaOption::SideTableWidth, 110);
            calendar.Call(Cmd::ClearTimeHighlights, kWholeArea);
            break;
        default:
            break;
    }
}

}  // namespace

Date AddDays(host::Host& host, Date date, int32_t days) {
    // The days go in as hours, and the two commands carry them over into day, month and year, so
    // no month length is needed here. A negative count works the same way: 8 March 2027 with -7
    // days becomes -168 hours and gives 1 March. The inner call is finished before the outer one
    // writes to date, which is this function's own copy.
    host.Call(Cmd::FromTimestamp, host.Call(Cmd::ToTimestamp, date, Time(24 * days)), &date);
    return date;
}

int32_t Calendar::Add(const Text& title, const Text& text, Moment start, Moment end, int32_t user) {
    // The counter is raised before use, so the first appointment of an area gets key 1.
    // FillProject counts on this unbroken sequence for its Task constants. The false marks an
    // appointment with times of day, where AddAllDay passes true.
    Call(Cmd::AddAppointment, ++lastKey, title, text, false, Day(start.day), start.time, Day(end.day), end.time, user);
    return lastKey;
}

int32_t Calendar::AddAllDay(const Text& title, int32_t firstDay, int32_t lastDay, int32_t user) {
    Call(Cmd::AddAppointment, ++lastKey, title, u"", true, Day(firstDay), 0, Day(lastDay), 0, user);
    return lastKey;
}

void Calendar::SetColor(ColorSlot slot, int32_t item, Channels color) {
    // A plain 0xRRGGBB number turns into Channels on the way in. Multiplying by 0x101 spreads 0 to
    // 255 over the full range: 0xF6 is 246 and becomes 63,222, and 0xFF becomes exactly 65,535.
    Call(Cmd::SetColor, slot, item, color.red, color.green, color.blue);
}

void Calendar::Paint(int32_t key, Hue hue, BoxStyle style) {
    // Filled and Gradient boxes have the strong colour behind their words and so need white text.
    // The other styles get the pale body and dark text.
    const bool solid = style == BoxStyle::Filled || style == BoxStyle::Gradient;
    Call(Cmd::SetAppointmentProperty, key, ApptProperty::BoxStyle, style);
    SetColor(ColorSlot::Main, key, hue.strong);
    SetColor(ColorSlot::Body, key, solid ? hue.strong : hue.pale);
    SetColor(ColorSlot::Title, key, solid ? kPaper : kInk);
    SetColor(ColorSlot::Text, key, solid ? kPaper : kInk);
    if (style != BoxStyle::Gradient) return;

    // From the strong colour half the way to the pale one, so that white text stays readable.
    const Channels from = hue.strong, to = hue.pale;
    // Gives one channel's values at the positions 0 and 1. For the red of kBlue, 0x2F is 12,079
    // and 0xDD is 56,797, so the gradient ends at 34,438.
    const auto stops = [](double first, double last) { return host::Reals{first, (first + last) / 2}; };
    Call(Cmd::SetAppointmentGradient, key, host::Reals{0, 1}, stops(from.red, to.red), stops(from.green, to.green),
         stops(from.blue, to.blue), host::Reals{1, 1});
    Call(Cmd::SetAppointmentProperty, key, ApptProperty::UseOwnGradient, true);
}

// Each kind of text gets a style of its own, which takes the kind's number as its id.
void Calendar::SetFont(TextElement element, int32_t size, int32_t flags) {
    // A second call for the same kind of text hands over the same id again, so no further ids are
    // used up.
    Call(Cmd::AddStyle, element, u"Arial", size, flags);
    Call(Cmd::AssignStyle, element, element, kEveryItem);
}

void ShowSample(Calendar& calendar, ViewKind view) {
    // The sample is loaded once. An application would rather fill the area when it hears the Reload event.
    calendar.Call(Cmd::SetOption, AreaOption::ReloadOnRangeChange, false);
    // View and date come before the sample, because FillProject and FitTeamToView may then set a
    // date of their own, which has to win.
    calendar.Call(Cmd::SetView, view);
    calendar.Call(Cmd::SetDisplayedDate, calendar.monday);
    if (view == ViewKind::Gantt) {
        FillProject(calendar);
    } else if (view == ViewKind::UserRows) {
        FillRooms(calendar);
    } else {
        FillTeam(calendar);
        FitTeamToView(calendar, view);
    }
    SetLook(calendar, view);  // last, since "every item" means those that are there
    AllowEditing(calendar);
}

}  // namespace demo

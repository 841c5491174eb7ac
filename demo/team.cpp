// Sample data: the diary of a small team.
#include "demo/calendar.h"

namespace demo {
namespace {

using velto::Frequency;

// The values are the user ids that FillTeam registers, and the appointments refer to people by
// them.
enum Person { kAda = 1, kBen, kChloe };
// The values are day offsets from the Monday that counts as day 0, so plain numbers continue the
// row: 8 is the Tuesday of the next week, and -7 the Monday of the week before.
enum Weekday { kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday, kSunday };

struct Meeting {
    // Both times belong to the one day, so a meeting cannot run past midnight.
    int32_t day, start, end;
    Person person;
    Hue hue;
    BoxStyle style;
    Text title, text;
};

// Frames are ordinary meetings, filled boxes are with customers, translucent ones are not yet confirmed.
const Meeting kMeetings[] = {
    {kMonday, Time(10), Time(12), kAda, kBlue, BoxStyle::Frame, u"Sprint planning", u"Room Atlas"},
    {kMonday, Time(13), Time(15, 30), kBen, kPurple, BoxStyle::Gradient, u"Focus time", u"Search index"},
    {kMonday, Time(16), Time(17), kChloe, kOrange, BoxStyle::Filled, u"Call: Northwind", u"Renewal terms"},
    {kTuesday, Time(10), Time(11, 30), kChloe, kOrange, BoxStyle::Filled, u"Product demo", u"Harbour Clinic"},
    {kTuesday, Time(12), Time(13), kBen, kGreen, BoxStyle::Frame, u"Team lunch", u"At Luigi's"},
    {kTuesday, Time(14), Time(16), kAda, kBlue, BoxStyle::Frame, u"Design review", u"Booking flow"},
    {kTuesday, Time(15), Time(17), kBen, kGrey, BoxStyle::Translucent, u"Interview", u"To be confirmed"},
    {kWednesday, Time(10), Time(13), kChloe, kOrange, BoxStyle::Filled, u"Workshop", u"Rosters with Harbour Clinic"},
    {kWednesday, Time(12), Time(13, 30), kAda, kBlue, BoxStyle::Frame, u"Budget", u"Second quarter"},
    {kWednesday, Time(14), Time(17), kBen, kPurple, BoxStyle::Gradient, u"Focus time", u"Data migration"},
    {kThursday, Time(10, 30), Time(12), kAda, kGrey, BoxStyle::Translucent, u"Supplier visit", u"To be confirmed"},
    {kThursday, Time(13), Time(14), kAda, kBlue, BoxStyle::Frame, u"One to one", u"With Ben"},
    {kThursday, Time(15), Time(17, 30), kBen, kRed, BoxStyle::Filled, u"Release 4.2", u"Go or no-go at 15:00"},
    {kFriday, Time(10), Time(12, 30), kAda, kPurple, BoxStyle::Gradient, u"Focus time", u"Roadmap draft"},
    {kFriday, Time(19, 30), Time(22), kBen, kGreen, BoxStyle::Frame, u"Concert", u""},
    {kSaturday, Time(9), Time(12), kBen, kGreen, BoxStyle::Frame, u"Charity run", u"10 km, City Park"},
    {8, Time(11), Time(12), kChloe, kOrange, BoxStyle::Filled, u"Call: Fjord Lines", u""},
    {10, Time(14), Time(16), kAda, kBlue, BoxStyle::Frame, u"Board meeting", u""},
    {15, Time(10), Time(13), kBen, kRed, BoxStyle::Filled, u"Security audit", u""},
    {17, Time(13), Time(16), kAda, kBlue, BoxStyle::Frame, u"Quarterly review", u""},
};

// An entry has days but no times, and so goes through AddAllDay instead of Add.
struct Absence {
    int32_t firstDay, lastDay;
    Person person;
    Hue hue;
    Text title;
};

// The list also holds entries that are not absences, such as a release freeze. Entries may
// overlap: Ada's leave from day 110 and Ben's from day 119 share several days.
const Absence kAbsences[] = {
    {-6, -4, kBen, kPurple, u"Database course"},
    {kMonday, kTuesday, kBen, kRed, u"Ben on call"},
    {kThursday, 7, kChloe, kOrange, u"Trade fair, Lyon"},
    {14, 18, kChloe, kGreen, u"Chloe on leave"},
    {30, 41, kAda, kBlue, u"Pilot at Harbour Clinic"},
    {58, 62, kBen, kPurple, u"Developer conference"},
    {70, 95, kChloe, kOrange, u"Summer campaign"},
    {110, 124, kAda, kGreen, u"Ada on leave"},
    {119, 137, kBen, kGreen, u"Ben on leave"},
    {160, 172, kBen, kRed, u"Data centre move"},
    {190, 196, kChloe, kOrange, u"Customer days"},
    {215, 240, kAda, kBlue, u"Budget for next year"},
    {262, 274, kBen, kRed, u"Release freeze"},
};

void AddMeetings(Calendar& calendar) {
    for (const Meeting& meeting : kMeetings) {
        // The key that comes back is what the later commands use to reach this appointment.
        const int32_t key = calendar.Add(meeting.title, meeting.text, {meeting.day, meeting.start},
                                         {meeting.day, meeting.end}, meeting.person);
        calendar.Paint(key, meeting.hue, meeting.style);
        // The tip joins both texts with a carriage return, so the first meeting gets "Sprint
        // planning" and "Room Atlas" on separate lines.
        calendar.Call(Cmd::SetAppointmentProperty, key, ApptProperty::Tip, 0, meeting.title + u"\r" + meeting.text);
        // Only filled boxes go on to get the white picture.
        if (meeting.style != BoxStyle::Filled) continue;
        calendar.Call(Cmd::SetAppointmentProperty, key, ApptProperty::FirstPicture, velto::kPictureReminderWhite);
    }
}

// Each series starts as a single appointment from Add, which the recurrence commands then turn
// into a repeating one through its key. One ends by date, the other by count.
void AddSeries(Calendar& calendar) {
    // A whole week before day 0, so that the series is already running when the week of the
    // meetings begins.
    constexpr int32_t kLastWeek = -7;
    const int32_t standUp = calendar.Add(u"Stand-up", u"", {kLastWeek, Time(9)}, {kLastWeek, Time(9, 30)}, kAda);
    calendar.Paint(standUp, kGreen, BoxStyle::Frame);
    // Add takes one person, so the full list is set afterwards; it names kAda again along with the
    // others.
    calendar.Call(Cmd::SetAppointmentUsers, standUp, host::Longs{kAda, kBen, kChloe});
    calendar.Call(Cmd::SetAppointmentProperty, standUp, ApptProperty::FirstPicture, velto::kPictureRepeatBlack);
    calendar.Call(Cmd::SetRecurrenceFrequency, standUp, Frequency::Weekly);
    calendar.Call(Cmd::SetRecurrenceDays, standUp, host::Longs{1, 2, 3, 4, 5});
    // Day 18 is the Friday two weeks after kFriday, as 4 + 14 = 18. FillTeam marks the same day as
    // closed.
    calendar.Call(Cmd::SetRecurrenceEnd, standUp, calendar.Day(18));

    const int32_t review = calendar.Add(u"Retrospective", u"", {kFriday, Time(14)}, {kFriday, Time(15, 30)}, kAda);
    calendar.Paint(review, kBlue, BoxStyle::Frame);
    calendar.Call(Cmd::SetAppointmentProperty, review, ApptProperty::FirstPicture, velto::kPictureRepeatBlack);
    calendar.Call(Cmd::SetRecurrenceFrequency, review, Frequency::Weekly);
    // Every second week from day 4, so the next one falls on day 18.
    calendar.Call(Cmd::SetRecurrenceInterval, review, 2);
    calendar.Call(Cmd::SetRecurrenceCount, review, 2);
}

// Add gets an empty second text here, as the wording follows as markup through SetStyledText.
void AddStyledNote(Calendar& calendar) {
    constexpr int32_t kDescription = 2;
    const int32_t key = calendar.Add(u"Invoices", u"", {kFriday, Time(16)}, {kFriday, Time(17, 30)}, kChloe);
    calendar.Paint(key, kGrey, BoxStyle::Frame);
    calendar.Call(Cmd::SetAppointmentProperty, key, ApptProperty::FirstPicture, velto::kPictureCheck);
    // The raw string lets the quotes of the markup stand unescaped; a closing parenthesis directly
    // before a quote would end it early.
    calendar.Call(Cmd::SetStyledText, kDescription, key,
                  uR"(<SPAN STYLE="font-size:8.5pt;">Send <SPAN STYLE="color:#C8413A;">by today</SPAN></SPAN>)");
}

// The day is added before its text is set, and both commands must name the same date, as the date
// is all that links them.
void MarkDay(Calendar& calendar, int32_t day, Channels color, const Text& text) {
    calendar.Call(Cmd::AddMarkedDay, calendar.Day(day), color.red, color.green, color.blue);
    calendar.Call(Cmd::SetMarkedDayText, calendar.Day(day), text);
}

}  // namespace

// The users come first, because every appointment added afterwards refers to one of them by id.
void FillTeam(Calendar& calendar) {
    calendar.Call(Cmd::AddUser, kAda, u"Ada");
    calendar.Call(Cmd::AddUser, kBen, u"Ben");
    calendar.Call(Cmd::AddUser, kChloe, u"Chloe");
    AddMeetings(calendar);
    AddSeries(calendar);
    AddStyledNote(calendar);
    for (const Absence& absence : kAbsences) {
        const int32_t key = calendar.AddAllDay(absence.title, absence.firstDay, absence.lastDay, absence.person);
        calendar.Paint(key, absence.hue, BoxStyle::Filled);
    }
    MarkDay(calendar, kSunday, 0xFFF4D6, u"Founders' day");
    MarkDay(calendar, 18, 0xFFF4D6, u"Office closed");
}

}  // namespace demo

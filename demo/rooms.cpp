// Sample data: the rooms of a building on a timeline, without the nights.
#include "commands/columns.h"
#include "commands/users.h"
#include "demo/calendar.h"

namespace demo {
namespace {

using velto::UserProperty;

// The bookings below use days 0 to 4, so the count has to grow with any booking placed on a later
// day.
constexpr int32_t kDays = 5;
constexpr int32_t kSeatsColumn = 1;

// The values double as user ids in the calendar. kTop is 0 and has no entry in kRooms: it is only
// the parent that marks a place as a floor.
enum Place { kTop, kGround, kAtlas, kBirch, kCedar, kFirst, kDelta, kEmber, kFjord, kAnnex, kHall, kStudio };

struct Room {
    Place place, floor;
    Text name, seats;
};

// Each floor stands before its rooms, because FillRooms adds the places in this order and names
// the parent as soon as a place is added.
const Room kRooms[] = {
    {kGround, kTop, u"Ground floor", u""}, {kAtlas, kGround, u"Atlas", u"12"},  {kBirch, kGround, u"Birch", u"6"},
    {kCedar, kGround, u"Cedar", u"4"},     {kFirst, kTop, u"First floor", u""}, {kDelta, kFirst, u"Delta", u"20"},
    {kEmber, kFirst, u"Ember", u"8"},      {kFjord, kFirst, u"Fjord", u"8"},    {kAnnex, kTop, u"Annex", u""},
    {kHall, kAnnex, u"Main hall", u"120"}, {kStudio, kAnnex, u"Studio", u"10"},
};

struct Booking {
    Place room;
    Moment start, end;
    Hue hue;
    Text title;
};

// Every start and end lies between 8:00 and 18:00, so none falls within the nights that
// ExcludeNights takes out. The two bookings of Birch on day 1 overlap from 11:00 to 12:00.
const Booking kBookings[] = {
    {kAtlas, {0, Time(9)}, {0, Time(15)}, kBlue, u"Sprint planning"},
    {kAtlas, {1, Time(12)}, {1, Time(17)}, kBlue, u"Design review"},
    {kAtlas, {2, Time(10)}, {2, Time(16)}, kOrange, u"Workshop"},
    {kAtlas, {3, Time(9)}, {3, Time(17)}, kGreen, u"Induction day"},
    {kAtlas, {4, Time(13)}, {4, Time(17)}, kBlue, u"Retrospective"},
    {kBirch, {0, Time(14)}, {0, Time(18)}, kGrey, u"Interviews"},
    {kBirch, {1, Time(9)}, {1, Time(12)}, kOrange, u"Demo"},
    {kBirch, {1, Time(11)}, {1, Time(17)}, kRed, u"Double booked"},
    {kBirch, {2, Time(13)}, {2, Time(16)}, kBlue, u"Budget"},
    {kCedar, {0, Time(8)}, {1, Time(12)}, kPurple, u"Auditors"},
    {kCedar, {2, Time(9)}, {2, Time(12)}, kGreen, u"Coaching"},
    {kDelta, {0, Time(10)}, {0, Time(16)}, kGreen, u"First-aid course"},
    {kDelta, {1, Time(9)}, {2, Time(17)}, kPurple, u"Training: new accounting system"},
    {kEmber, {0, Time(11)}, {0, Time(15)}, kOrange, u"Sales call"},
    {kEmber, {2, Time(12)}, {3, Time(12)}, kRed, u"Repainting"},
    {kFjord, {1, Time(8)}, {1, Time(13)}, kBlue, u"Board meeting"},
    {kFjord, {3, Time(10)}, {3, Time(16)}, kGrey, u"Works council"},
    {kHall, {0, Time(15)}, {0, Time(18)}, kGreen, u"All hands"},
    {kHall, {2, Time(8)}, {4, Time(18)}, kOrange, u"Partner conference"},
    {kStudio, {0, Time(9)}, {0, Time(14)}, kPurple, u"Product photos"},
    {kStudio, {1, Time(12)}, {1, Time(18)}, kPurple, u"Webinar recording"},
};

// Builds parallel lists in which entries of the same index describe one night. The first runs from
// day -28 at 19:00 to day -27 at 8:00, and the loop makes 84 of them, well beyond the days that
// have bookings.
void ExcludeNights(Calendar& calendar) {
    host::Dates evenings, mornings;
    for (int32_t day = -28; day < 56; ++day) {
        evenings.push_back(calendar.Day(day));
        // A night ends on the following date; with the same date its end would come before its
        // start.
        mornings.push_back(calendar.Day(day + 1));
    }
    calendar.Call(Cmd::SetExcludedPeriods, evenings, host::Longs(evenings.size(), Time(19)), mornings,
                  host::Longs(mornings.size(), Time(8)));
}

}  // namespace

// Rooms are added before bookings, since a booking names its room by id, and the seats column
// before the loop that fills its cells.
void FillRooms(Calendar& calendar) {
    calendar.Call(Cmd::SetDayCount, kDays);
    calendar.Call(Cmd::SetVisibleDays, 2);
    calendar.Call(Cmd::SetOption, AreaOption::UserTree, true);
    calendar.Call(Cmd::SetOption, AreaOption::LineHeight, 28);
    calendar.Call(Cmd::SetOption, AreaOption::SideTableWidth, 180);
    calendar.Call(Cmd::SetColumnProperty, velto::kFirstColumnId, velto::ColumnProperty::Title, 0, u"Room");
    calendar.Call(Cmd::SetColumnProperty, velto::kFirstColumnId, velto::ColumnProperty::Width, 130);
    calendar.Call(Cmd::AddColumn, kSeatsColumn, 50, u"Seats", u"", velto::HAlign::Right);
    calendar.Call(Cmd::SetOption, AreaOption::CellTopInset, 4);
    calendar.Call(Cmd::ClearTimeHighlights, 0);
    ExcludeNights(calendar);

    for (const Room& room : kRooms) {
        calendar.Call(Cmd::AddUser, room.place, room.name);
        calendar.Call(Cmd::SetUserProperty, room.place, UserProperty::Parent, room.floor);
        calendar.Call(Cmd::SetColumnCell, kSeatsColumn, room.place, room.seats);
        // Rooms are finished here; only the places directly under kTop go on to get a row height
        // and a grey background.
        if (room.floor != kTop) continue;
        calendar.Call(Cmd::SetUserRowHeight, room.place, 24);
        calendar.SetColor(ColorSlot::UserBackground, room.place, kGrey.pale);
    }
    for (const Booking& booking : kBookings) {
        const int32_t key = calendar.Add(booking.title, u"", booking.start, booking.end, booking.room);
        calendar.Paint(key, booking.hue, BoxStyle::Filled);
    }
}

}  // namespace demo

// Which view an area shows, of which days, and how far it is scrolled.
#pragma once

#include "core/array.h"
#include "core/date.h"
#include "platform/pointer.h"
#include "render/geometry.h"

namespace velto {

struct CalendarArea;

// clang-format off
enum class ViewKind : int32_t {
    Day = 1,          // One day as a time grid
    Days = 2,         // Several days as a time grid
    Month = 3,        // A month grid
    UserColumns = 4,  // A column for each user, split into days
    UserRows = 5,     // A timeline with a row for each user
    Gantt = 6,        // A timeline with a row for each task, and the links between them
    DayRows = 7,      // A row for each day, with a block of hours for each user
    MonthRows = 8,    // A row for each month
    SplitDays = 9,    // A column for each day, split among the users
};
// clang-format on

// Time runs downwards.
constexpr bool ViewIsTimeGrid(ViewKind kind) {
    return kind == ViewKind::Day || kind == ViewKind::Days || kind == ViewKind::UserColumns ||
           kind == ViewKind::SplitDays;
}

// One continuous time axis under a scale.
constexpr bool ViewIsTimeline(ViewKind kind) {
    return kind == ViewKind::UserRows || kind == ViewKind::Gantt;
}

// Rows beside a side table.
constexpr bool ViewHasRows(ViewKind kind) {
    return ViewIsTimeline(kind) || kind == ViewKind::DayRows || kind == ViewKind::MonthRows;
}

// Each user has a place of their own.
constexpr bool ViewHasUsers(ViewKind kind) {
    return kind == ViewKind::UserColumns || kind == ViewKind::UserRows || kind == ViewKind::DayRows ||
           kind == ViewKind::SplitDays;
}

// Appointments that overlap take lanes of their own.
constexpr bool ViewHasLanes(ViewKind kind) {
    return kind != ViewKind::Month && kind != ViewKind::Gantt;
}

// Days side by side, which can be scrolled horizontally.
constexpr bool ViewScrollsDays(ViewKind kind) {
    return kind == ViewKind::Days || kind == ViewKind::SplitDays;
}

constexpr int32_t kMostDisplayedDays = 10000;

struct ViewSettings {
    ViewKind kind = ViewKind::Days;
    CalDate baseDate = DateToday();  // may be a date that does not exist
    int32_t dayCount = 7;
    int32_t visibleDays = 0;  // 0 for all
    int32_t visibleSeconds = 12 * kSecondsPerHour;
    int32_t dayStart = 0;  // the part of the day that can be scrolled to
    int32_t dayEnd = kSecondsPerDay;
    int32_t usersPerPage = 5;
    int32_t daysPerUser = 1;
    int32_t monthWeekRows = 0;  // 0 for as many as the month needs
    int32_t monthDaysPerWeek = kDaysPerWeek;
    bool weekStartsMonday = true;
    CalDate goToDate;  // scrolled to again by the area's first pass
    bool goToDatePending = true;
};

// Pixels.
struct ScrollOffset {
    int32_t value = 0;
    int32_t maximum = 0;
};

// The value of the Scrolled event.
enum class ScrollKind : int32_t { None = 0, Vertical = 1, AllDayBand = 2, Horizontal = 3, SideTable = 4 };

// The layout decides `shown` and `rect`; the window follows after the next pass.
struct ScrollBarWindow {
    bool shown = false;
    RectF rect;
    WindowHandle window = nullptr;
    int32_t scaleFactor = 1;    // units for each position of the thumb
    bool thumbTracked = false;  // the window then paints itself
    bool thumbMoved = false;    // a thumb drag has scrolled, and the end of the drag is still to report it
};

struct AreaScroll {
    int32_t firstVisibleTime = 8 * kSecondsPerHour;
    int32_t firstUser = 1;  // a position in the user list
    ScrollOffset days;
    ScrollOffset timeline;
    ScrollOffset userRows;
    ScrollOffset rows;  // of tasks, days or months
    ScrollOffset sideTable;
    ScrollOffset allDayBand;
    ScrollKind pending = ScrollKind::None;  // reported after the next pass

    bool barsAllowed = true;
    ScrollBarWindow verticalBar;
    ScrollBarWindow allDayBar;
    ScrollBarWindow horizontalBar;
    ScrollBarWindow sideTableBar;
};

// The days that the view shows, by its settings as they are now; never more than kMostDisplayedDays and a month.
DateTimeSpan LayoutDisplayedRange(const CalendarArea& area);

// Links are drawn, hit and made: the Gantt chart, and the user rows when asked to.
bool AreaIsGanttLike(const CalendarArea& area);

// The areas that follow this one: its linked area, the area that one links to, and so on, each once and never the
// area itself. In that order.
DynArray<int32_t> AreaFollowerIds(const CalendarArea& area);

}  // namespace velto

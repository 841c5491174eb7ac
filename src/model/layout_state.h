// Where the last pass put things. The views write it; hit tests, scrolling and commands read it.
#pragma once

#include <unordered_map>

#include "core/ustring.h"
#include "model/appointment.h"
#include "model/view_state.h"

namespace velto {

// The place of one day: a column, a cell of the month grid, or a day inside a user's column.
struct DayCell {
    RectF rect;
    CalDate date;
    bool valid = false;  // laid out in this pass

    // Time grids
    int32_t usedHeight = 0;  // of the all-day band
    RectF upperIndicator;
    RectF lowerIndicator;

    // The month grid
    int32_t barLanes = 0;
    RectF listRect;
    float usedListHeight = 0;
    bool overflow = false;  // the list is longer than its rectangle
    float scrollOffset = 0;
    float scrollMaximum = 0;
    RectF scrollTrack;
    RectF scrollThumb;
    bool overflowIconShown = false;
    RectF overflowIcon;
};

// A row of one of the four row views.
struct TaskRow {
    int64_t end = 0;  // from the top of the first row to the bottom of this one
    RectF rect;       // empty when out of sight

    // Gantt and user rows
    ApptId task = ApptId::None;  // may have been removed since
    int32_t userId = 0;          // likewise
    int32_t depth = 0;           // 1 at the top level
    RectF expandBox;

    // Day and month rows
    CalDate date;
    int32_t laneCount = 1;
    int32_t appointmentCount = 0;
};

// What the passes keep from one change to the next. After a change the pointers are stale.
struct ShownAppointments {
    ViewKind kind{};  // what all this was made for
    DateTimeSpan range;

    DynArray<Appointment*> inListOrder;
    std::unordered_map<int32_t, DynArray<Appointment*>> byUser;
    int32_t allDayRows = 0;
};

// The positions of the rows between which a link's connector runs; none when the last lies before the first.
struct LinkReach {
    int32_t firstRow = INT32_MAX;
    int32_t lastRow = 0;
    bool inSight = false;  // in the last pass
};

// An empty rectangle is a part that the view does not have.
struct AreaLayout {
    RectF area;
    RectF inner;  // the area less its scroll bars
    RectF content;
    RectF header;
    RectF allDayBand;
    RectF allDaySplitter;
    RectF sideTable;
    RectF sideTableSplitter;
    RectF ruler;
    float rulerWidth = 0;
    UStringList rulerLabels;
    DynArray<float> rulerLabelWidths;
    DynArray<int32_t> dayHeaderWidths;  // the most that each candidate pattern takes

    DateTimeSpan displayed;  // all the days of the view
    DateTimeSpan visible;    // the part that is in sight
    float timeOrigin = 0;    // the y of midnight in the time grids

    float currentTimePosition = 0;  // x on a timeline, y in a time grid
    RectF timeMarkerHandle;

    DynArray<DayCell> dayCells;

    DynArray<TaskRow> rows;
    std::optional<ViewKind> rowsKind;  // the view and the days that the rows were made for
    DateTimeSpan rowsRange;
    DynArray<LinkReach> linkReaches;  // one for each link, or out of date
    int32_t firstVisibleRow = 0;      // positions; 0 for none
    int32_t lastVisibleRow = 0;
    int32_t totalRowHeight = 0;

    // The appointments of the last pass, the topmost last. Every change of the list empties it.
    DynArray<Appointment*> drawIndex;
    ShownAppointments shown;
    DynArray<ApptId> drawn;  // those that have shapes; may have been removed since
};

}  // namespace velto

// Users: the people, rooms or machines that get a column or a row of their own.
#pragma once

#include <unordered_map>

#include "core/result_code.h"
#include "model/day_marks.h"
#include "model/layout_state.h"

namespace velto {

struct AreaUser {
    int32_t id = 0;
    UString name;
    UString secondText;
    UString timeZone;        // empty for none, and for UTC
    bool ownZone = false;    // the time zone above is the user's, even when it is UTC
    int32_t zoneOffset = 0;  // seconds from the area's zone to this one on the first day in sight
    int32_t pictureId = 0;
    int32_t styleId = 0;
    std::optional<Color16> background;
    std::optional<Color16> headerFill;
    Color16 nameColor;
    DynArray<TimeHighlight> highlights;
    bool visible = true;
    int32_t rowHeight = 0;  // 0 to fit its lanes
    int32_t parentId = 0;   // 0 at the top level
    bool expanded = true;

    // From the last pass
    RectF rect;  // its row, column or block
    RectF expandBox;
    DynArray<DayCell> dayCells;
    int32_t laneCount = 0;
    int32_t allDayRows = 0;  // of the all-day band, taken by its bars on the displayed days
    int32_t rowNumber = 0;   // from 1; 0 without a row
    bool hasChildren = false;
};

struct UserList {
    DynArray<AreaUser> all;
    std::unordered_map<int32_t, int32_t> positions;  // by id
};

AreaUser* UserFind(CalendarArea& area, int32_t id);
const AreaUser* UserFind(const CalendarArea& area, int32_t id);
// The position from 1; 0 when there is no such user.
int32_t UserIndexById(const CalendarArea& area, int32_t id);

// The id must be new to the area. Null when the list cannot grow.
AreaUser* UserAdd(CalendarArea& area, int32_t id, TextView name);
// Appointments keep the id.
ResultCode UserDelete(CalendarArea& area, int32_t id);
void UserClearAll(CalendarArea& area);
// Puts one user directly after another.
void UserMove(CalendarArea& area, int32_t movedId, int32_t targetId);
void UserFreeCells(CalendarArea& area);

const AreaUser* UserAtPoint(const CalendarArea& area, PointF point);
// The date of the first user's day cell that spans the point's x.
std::optional<CalDate> UserCellDateAt(const CalendarArea& area, PointF point);
AreaUser* UserExpandBoxAt(CalendarArea& area, PointF point);

}  // namespace velto

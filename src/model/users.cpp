// An area's list of users, and which of them lies under a point.
#include "model/users.h"

#include "model/area.h"

namespace velto {
namespace {

// Keeps the users in display order in a list, beside a map from each id to its position from 1,
// through which lookups by id go. Whatever shifts users in the list must rebuild the map before
// the next lookup. Adding, deleting, moving and clearing also request a relayout, while the
// searches by point read the rectangles that the last pass left.
void IndexPositions(UserList& users) {
    users.positions.clear();
    for (const AreaUser& user : users.all) users.positions.emplace(user.id, ArrayPositionOf(users.all, &user));
}

bool HasCellAt(const AreaUser& user, PointF point) {
    return std::ranges::any_of(user.dayCells, [point](const DayCell& cell) { return RectIsHit(cell.rect, point); });
}

}  // namespace

AreaUser* UserFind(CalendarArea& area, int32_t id) {
    return ArrayAt(area.users.all, UserIndexById(area, id));
}

const AreaUser* UserFind(const CalendarArea& area, int32_t id) {
    return ArrayAt(area.users.all, UserIndexById(area, id));
}

int32_t UserIndexById(const CalendarArea& area, int32_t id) {
    const auto found = area.users.positions.find(id);
    return found == area.users.positions.end() ? 0 : found->second;
}

AreaUser* UserAdd(CalendarArea& area, int32_t id, TextView name) {
    AreaUser* user = ArrayAppend(area.users.all, {.id = id, .name = name});
    // The new user is last, so the count is its position and no other entry changes. With an id
    // already in use, emplace would keep the old position and the new user could not be found by
    // id.
    if (user) area.users.positions.emplace(id, area.users.all.count);
    AreaRequestRelayout(area);
    return user;
}

ResultCode UserDelete(CalendarArea& area, int32_t id) {
    if (!ArrayRemoveById(area.users.all, id)) return ResultCode::NoSuchUser;
    // Deleting the first of three users leaves the others at 1 and 2, where the map still has 2
    // and 3.
    IndexPositions(area.users);
    AreaRequestRelayout(area);
    return ResultCode::Ok;
}

void UserClearAll(CalendarArea& area) {
    area.users = {};
    area.scroll.firstUser = 1;
    AreaRequestRelayout(area);
}

void UserMove(CalendarArea& area, int32_t movedId, int32_t targetId) {
    ArrayMoveAfter(area.users.all, UserIndexById(area, movedId), UserIndexById(area, targetId));
    IndexPositions(area.users);
    AreaRequestRelayout(area);
}

void UserFreeCells(CalendarArea& area) {
    for (AreaUser& user : area.users.all) ArrayFree(user.dayCells);
}

const AreaUser* UserAtPoint(const CalendarArea& area, PointF point) {
    return ArrayFindIf(area.users.all, [&](const AreaUser& user) {
        if (area.view.kind == ViewKind::SplitDays) return HasCellAt(user, point);
        // A row reaches across the side table; among columns, the first that ends past the point is the one.
        return RectIsHit({user.rect.top, area.layout.area.left, user.rect.right, user.rect.bottom}, point);
    });
}

std::optional<CalDate> UserCellDateAt(const CalendarArea& area, PointF point) {
    for (const AreaUser& user : area.users.all) {
        for (const DayCell& cell : user.dayCells) {
            // The cell's own top replaces the point's y, so that x alone decides: a point at (120,
            // 500) is tested as (120, 40) against a cell whose top is 40.
            if (RectIsHit(cell.rect, {point.x, cell.rect.top})) return cell.date;
        }
    }
    return std::nullopt;
}

AreaUser* UserExpandBoxAt(CalendarArea& area, PointF point) {
    return ArrayFindIf(area.users.all, [point](const AreaUser& user) { return RectIsHit(user.expandBox, point); });
}

}  // namespace velto

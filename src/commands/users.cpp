// The commands that add, remove and describe users.
#include "commands/users.h"

#include "commands/time_zones.h"
#include "model/area.h"
#include "model/field.h"
#include "views/lanes.h"
#include "views/layout.h"

namespace velto {
namespace {

Field PropertyField(AreaUser& user, UserProperty property) {
    // clang-format off
    switch (property) {
        case UserProperty::Name:       return {&user.name, kRedraw};
        case UserProperty::Picture:    return {&user.pictureId, kRedraw};
        case UserProperty::TimeZone:   return {&user.timeZone};
        case UserProperty::ZoneOffset: return {&user.zoneOffset};
        case UserProperty::RowHeight:  return {&user.rowHeight, kRedraw, {.least = 0}};
        case UserProperty::Parent:     return {&user.parentId, kRedraw | kRelayout};
        case UserProperty::Expanded:   return {&user.expanded, kRedrawOnChange | kRelayout};
        case UserProperty::SecondText: return {&user.secondText, kRedraw};
        case UserProperty::Visible:    return {&user.visible, kRedrawOnChange | kRelayout};
        default:                       return {};
    }
    // clang-format on
}

// A user under itself would leave the tree of rows, and take all below it along.
bool IsAncestorOrSelf(const CalendarArea& area, const AreaUser& user, const AreaUser* candidate) {
    for (int32_t steps = 0; candidate && steps <= area.users.all.count; ++steps) {
        if (candidate == &user) return true;
        candidate = UserFind(area, candidate->parentId);
    }
    return false;
}

}  // namespace

ResultCode CmdAddUser(CalendarArea& area, int32_t id, const UString& name) {
    if (UserFind(area, id)) return ResultCode::DuplicateUser;
    UserAdd(area, id, name);
    area.marks.redraw = true;
    return ResultCode::Ok;
}

ResultCode CmdRemoveUser(CalendarArea& area, int32_t id) {
    const ResultCode code = UserDelete(area, id);
    if (code == ResultCode::Ok) area.marks.redraw = true;
    return code;
}

void CmdClearUsers(CalendarArea& area) {
    UserClearAll(area);
    area.marks.redraw = true;
}

void CmdGetUserIds(CalendarArea& area, HostVariable& ids) {
    HostArrayStoreLongs(ids, ArrayListIds(area.users.all));
}

ResultCode CmdSetUserProperty(CalendarArea& area, int32_t id, UserProperty property, double number,
                              const UString& text) {
    AreaUser* user = UserFind(area, id);
    if (!user) return ResultCode::NoSuchUser;
    const int32_t namedId = Truncate(number);
    if (property == UserProperty::Picture && !PictureFind(area, namedId)) return ResultCode::NoSuchPicture;
    // A parent not yet added is kept, so that a host may set the tree before it adds every user; the user stays
    // at the top until then. No cycle can pass through it, since a user added later has no parent of its own.
    if (property == UserProperty::Parent && namedId != 0 && IsAncestorOrSelf(area, *user, UserFind(area, namedId))) {
        return ResultCode::ParentCycle;
    }
    if (property == UserProperty::TimeZone) return CmdSetUserTimeZone(area, user->id, text);
    if (property == UserProperty::ZoneOffset) return ResultCode::Ok;
    FieldWrite(area, PropertyField(*user, property), {number, text});
    return ResultCode::Ok;
}

// Reading a text leaves the number as the host passed it; a failure clears it.
ResultCode CmdGetUserProperty(CalendarArea* area, int32_t id, UserProperty property, InOut<double>& number,
                              UString& text) {
    FieldValue value{std::exchange(number.value, 0)};
    if (!area) return ResultCode::NoSuchArea;
    AreaUser* user = UserFind(*area, id);
    if (!user) return ResultCode::NoSuchUser;
    if (property == UserProperty::ZoneOffset) UsersRefreshZoneOffsets(*area);
    FieldRead(PropertyField(*user, property), value);
    number.value = value.number;
    text = value.text;
    return ResultCode::Ok;
}

ResultCode CmdSetUserPicture(CalendarArea& area, int32_t id, int32_t pictureId) {
    if (UserFind(area, id)) area.marks.redraw = true;  // also when the picture is refused
    return CmdSetUserProperty(area, id, UserProperty::Picture, pictureId, {});
}

ResultCode CmdSetUserRowHeight(CalendarArea& area, int32_t id, int32_t height) {
    return CmdSetUserProperty(area, id, UserProperty::RowHeight, height, {});
}

OrFailure<int32_t> CmdGetUserRowHeight(CalendarArea& area, int32_t id) {
    LayoutAssignLanes(area);
    if (id == 0) return UserRowsTotalHeight(area);
    const AreaUser* user = UserFind(area, id);
    if (!user) return ResultCode::NoSuchUser;
    return UserLanesHeight(area, *user, AreaOptions().lineHeight);
}

}  // namespace velto

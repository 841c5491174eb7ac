// The commands about groups of appointments.
#include "commands/groups.h"

#include "model/area.h"

namespace velto {

OrFailure<int32_t> CmdAddGroup(CalendarArea& area, const HostVariable& keys) {
    area.marks.redraw = true;
    DynArray<Appointment*> members;
    // The first unknown key ends the command before GroupAdd runs, so no group is made from only
    // some of the keys.
    for (const double key : HostArrayNumbers(keys)) {
        Appointment* member = ApptFindByKey(area, Truncate(key));
        if (!member) return ResultCode::NoSuchAppointment;
        ArrayAppend(members, member);
    }
    return GroupAdd(area, members);
}

ResultCode CmdRemoveGroup(CalendarArea& area, int32_t id) {
    area.marks.redraw = true;
    // kEveryGroup names no single group, so it skips the lookup and succeeds even when there are
    // no groups.
    if (id != kEveryGroup && !GroupFind(area, id)) return ResultCode::NoSuchGroup;
    GroupRemove(area, id);
    return ResultCode::Ok;
}

ResultCode CmdSetGroupOption(CalendarArea& area, int32_t id, GroupOption option, double value) {
    AppointmentGroup* group = GroupFind(area, id);
    if (!group) return ResultCode::NoSuchGroup;
    // Only exactly 1 turns following on; 0, 2 and 0.5 turn it off.
    if (option == GroupOption::Follow) group->follow = value == 1;
    return ResultCode::Ok;
}

}  // namespace velto

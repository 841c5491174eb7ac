// The commands about dependency links between tasks.
#include "commands/links.h"

#include "model/area.h"
#include "model/scheduling.h"

namespace velto {
namespace {

// The host may pass any number as a type. The check relies on FinishToStart and StartToFinish
// being the lowest and highest values of the enum.
bool LinkTypeExists(LinkType type) {
    return InRange(type, LinkType::FinishToStart, LinkType::StartToFinish);
}

}  // namespace

ResultCode CmdAddLink(CalendarArea& area, int32_t id, int32_t fromKey, int32_t toKey, LinkType type) {
    const Appointment* from = ApptFindByKey(area, fromKey);
    const Appointment* to = ApptFindByKey(area, toKey);
    if (!from || !to) return ResultCode::NoSuchAppointment;
    if (!LinkTypeExists(type)) return ResultCode::BadLinkType;
    // The host names tasks by key, but the link is made between the internal ids of the
    // appointments found above.
    LinkAdd(area, id, from->id, to->id, type);
    area.marks.redraw = true;
    return ResultCode::Ok;
}

Unreported CmdRemoveLink(CalendarArea& area, int32_t id) {
    const ResultCode code = LinkDelete(area, id);
    if (code == ResultCode::Ok) area.marks.redraw = true;
    return {code};
}

ResultCode CmdSetLinkType(CalendarArea& area, int32_t id, LinkType type) {
    if (!LinkTypeExists(type)) return ResultCode::BadLinkType;
    TaskLink* link = LinkFind(area, id);
    if (!link) return ResultCode::NoSuchLink;
    link->type = type;
    area.marks.redraw = true;
    return ResultCode::Ok;
}

OrFailure<LinkType> CmdGetLinkType(CalendarArea& area, int32_t id) {
    const TaskLink* link = LinkFind(area, id);
    if (!link) return ResultCode::NoSuchLink;
    return link->type;
}

// The selected id outlives its link, and selecting it again is no failure.
ResultCode CmdSetSelectedLink(CalendarArea& area, int32_t id) {
    // An id of 0 selects no link and needs no lookup. With 7 selected and its link deleted, 7 is
    // still accepted, while an unknown 8 fails.
    if (id != 0 && id != area.input.selectedLink && !LinkFind(area, id)) return ResultCode::NoSuchLink;
    AreaChange(area, area.input.selectedLink, id);
    return ResultCode::Ok;
}

int32_t CmdGetSelectedLink(CalendarArea& area) {
    return area.input.selectedLink;
}

void AreaRescheduleByLinks(CalendarArea& area) {
    SnapshotList changes;
    LinkReschedule(area, changes);
    // When no task had to move, there is neither a redraw nor an event.
    if (changes.items.empty()) return;
    // The exceptions of moved series and the marks for expansion are dealt with before the
    // callback is told, so the Moved events come after all of this function's own changes.
    SnapshotMoveSeriesExceptions(area, changes);
    SnapshotMarkForExpansion(area, changes);
    area.marks.redraw = true;
    SnapshotNotify(area, changes, AreaEvent::Moved);
}

}  // namespace velto

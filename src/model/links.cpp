// An area's list of task links.
#include "model/links.h"

#include "model/area.h"

namespace velto {

TaskLink* LinkAdd(CalendarArea& area, int32_t id, ApptId from, ApptId to, LinkType type) {
    return ArrayAppend(area.links, {id, from, to, type});
}

TaskLink* LinkFind(CalendarArea& area, int32_t id) {
    return ArrayFindById(area.links, id);
}

ResultCode LinkDelete(CalendarArea& area, int32_t id) {
    return ArrayRemoveById(area.links, id) ? ResultCode::Ok : ResultCode::NoSuchLink;
}

void LinkClearAll(CalendarArea& area) {
    ArrayFree(area.links);
}

// Each link goes right after its own event, so that the method can still ask about it. A method that removes
// more appointments meanwhile hears only of links that are not being reported already, and one that it deletes
// itself is not reported at all. Links are told apart by their ends, because link ids may repeat.
void LinkDeleteForAppts(CalendarArea& area, std::span<const ApptId> ids) {
    if (area.links.empty()) return;
    const ApptIdSet tasks(ids.begin(), ids.end());
    const auto touches = [&](const TaskLink& link) { return tasks.contains(link.from) || tasks.contains(link.to); };

    DynArray<int32_t> linkIds;
    for (TaskLink& link : area.links) {
        if (link.leaving || !touches(link)) continue;
        link.leaving = true;
        ArrayAppend(linkIds, link.id);
    }
    for (const int32_t id : linkIds) {
        const auto isTold = [&](const TaskLink& link) { return link.leaving && link.id == id && touches(link); };
        if (!ArrayFindIf(area.links, isTold)) continue;
        AreaFireEvent(area, AreaEvent::LinkDeleting, {id});
        ArrayRemoveAt(area.links, ArrayPositionOf(area.links, ArrayFindIf(area.links, isTold)));
    }
    // The method may have drawn links to these appointments meanwhile; they go too, unheard of.
    ArrayRemoveIf(area.links, [&](const TaskLink& link) { return !link.leaving && touches(link); });
}

const TaskLink* LinkAtPoint(const CalendarArea& area, PointF point) {
    return ArrayFindIf(area.links,
                       [point](const TaskLink& link) { return !link.drawn.empty() && RegionHitTest(link.hit, point); });
}

}  // namespace velto

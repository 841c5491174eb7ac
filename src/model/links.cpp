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

// The links go after the events, so that the callback method can still ask about them. They are chosen by
// their ends, because link ids may repeat.
void LinkDeleteForAppts(CalendarArea& area, std::span<const ApptId> ids) {
    if (area.links.empty()) return;
    const ApptIdSet tasks(ids.begin(), ids.end());
    const auto touches = [&](const TaskLink& link) { return tasks.contains(link.from) || tasks.contains(link.to); };

    DynArray<int32_t> linkIds;
    for (const TaskLink& link : area.links) {
        if (touches(link)) ArrayAppend(linkIds, link.id);
    }
    for (const int32_t id : linkIds) AreaFireEvent(area, AreaEvent::LinkDeleting, {id});
    if (!linkIds.empty()) ArrayRemoveIf(area.links, touches);
}

const TaskLink* LinkAtPoint(const CalendarArea& area, PointF point) {
    return ArrayFindIf(area.links,
                       [point](const TaskLink& link) { return !link.drawn.empty() && RegionHitTest(link.hit, point); });
}

}  // namespace velto

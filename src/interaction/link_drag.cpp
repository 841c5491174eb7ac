// The preview of a new link, and making it at the release.
#include "interaction/link_drag.h"

#include "interaction/dragged.h"
#include "interaction/hit_test.h"
#include "model/scheduling.h"

namespace velto {
namespace {

// The id of a new link until the method has answered.
constexpr int32_t kPendingLinkId = -1;

LinkType TypeBetween(bool fromStart, bool toStart) {
    if (fromStart) return toStart ? LinkType::StartToStart : LinkType::StartToFinish;
    return toStart ? LinkType::FinishToStart : LinkType::FinishToFinish;
}

PointF AnchorOf(const Appointment& task, bool atStart) {
    return {atStart ? task.bounds.left : task.bounds.right, task.bounds.top};
}

// Shows the link that a release here would make, and answers it. Over no other task it leads to none.
TaskLink Propose(CalendarArea& area, const Appointment& source, bool fromStart, PointF pointer) {
    const Appointment* target = ApptAtPoint(area, pointer);
    if (target == &source) target = nullptr;
    const bool toStart = !target || ApptStartIsNearer(*target, pointer);
    const TaskLink link{kPendingLinkId, source.id, target ? target->id : ApptId::None, TypeBetween(fromStart, toStart)};
    area.drag.linkArm = {.armed = target != nullptr, .fromStart = toStart, .task = link.to};
    area.drag.linkPreview = {AnchorOf(source, fromStart), target ? AnchorOf(*target, toStart) : pointer, link.type};
    return link;
}

// Null when the method has removed it, or one of its tasks.
TaskLink* FindPending(CalendarArea& area, const TaskLink& proposed) {
    return ArrayFindIf(area.links, [&](const TaskLink& link) {
        return link.id == kPendingLinkId && link.from == proposed.from && link.to == proposed.to;
    });
}

bool RescheduleIfAllowed(CalendarArea& area) {
    SnapshotList changes;
    LinkReschedule(area, changes);
    const bool accepted = DragReport(area, changes, [&] { return SnapshotNotify(area, changes, AreaEvent::Moved); });
    DragSettle(area, changes, accepted);
    return accepted;
}

// 0 refuses the link.
int32_t AskForId(CalendarArea& area, const TaskLink& link) {
    const Appointment* from = ApptFindById(area, link.from);
    const Appointment* to = ApptFindById(area, link.to);
    if (!from || !to || !FindPending(area, link)) return 0;
    return AreaFireEvent(area, AreaEvent::LinkCreated, {from->key, {}, to->key, ToNumber(link.type)});
}

// The tasks that the link has pushed stay where they are when only the link is refused.
void MakeLink(CalendarArea& area, const TaskLink& proposed) {
    if (!ApptFindById(area, proposed.from) || !ApptFindById(area, proposed.to)) return;
    if (!LinkAdd(area, proposed.id, proposed.from, proposed.to, proposed.type)) return;
    const int32_t id = RescheduleIfAllowed(area) ? AskForId(area, proposed) : 0;
    TaskLink* link = FindPending(area, proposed);
    if (link && id != 0 && !LinkFind(area, id)) {
        link->id = id;
    } else {
        ArrayRemoveAt(area.links, ArrayPositionOf(area.links, link));
    }
}

}  // namespace

bool LinkIsArmed(const CalendarArea& area) {
    return AreaIsGanttLike(area) && area.drag.linkArm.armed && KeyControlIsDown();
}

void DragCreateLink(CalendarArea& area, const Press& press) {
    const LinkArm arm = area.drag.linkArm;
    TaskLink proposed;
    const bool released = TrackAndRedraw(area, press, Follow::Movement, [&](PointF pointer) {
        const Appointment* source = ApptFindById(area, arm.task);
        if (source) proposed = Propose(area, *source, arm.fromStart, pointer);
        return source != nullptr;
    });
    area.drag.linkPreview.reset();
    if (released) MakeLink(area, proposed);
    area.marks.redraw = true;
}

}  // namespace velto

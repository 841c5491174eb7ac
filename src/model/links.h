// Dependency links between tasks.
#pragma once

#include <span>

#include "core/result_code.h"
#include "model/appointment.h"

namespace velto {

enum class LinkType : int32_t { FinishToStart = 1, StartToStart = 2, FinishToFinish = 3, StartToFinish = 4 };

struct TaskLink {
    int32_t id = 0;  // the host's; may repeat, and then the first counts
    ApptId from = ApptId::None;
    ApptId to = ApptId::None;
    LinkType type = LinkType::FinishToStart;
    RectRegion drawn{};    // the connector of the last pass
    RectRegion hit{};      // the same, wide enough to click
    bool leaving = false;  // its task has gone, and the method is being told, or about to be
};

TaskLink* LinkAdd(CalendarArea& area, int32_t id, ApptId from, ApptId to, LinkType type);
TaskLink* LinkFind(CalendarArea& area, int32_t id);
ResultCode LinkDelete(CalendarArea& area, int32_t id);
void LinkClearAll(CalendarArea& area);
// Re-entrant: deletes every link that touches one of the appointments, with one event for each.
void LinkDeleteForAppts(CalendarArea& area, std::span<const ApptId> ids);
const TaskLink* LinkAtPoint(const CalendarArea& area, PointF point);

}  // namespace velto

// The order in which a rescheduling reports its changes: that of the plain method, which walks the links from
// the first again after every move and brings the summaries up to date before each walk.
#pragma once

#include <unordered_map>

#include "model/task_plan.h"

namespace velto {

// For each task that the plain method would change, how many others it would have changed first. The moves are
// replayed on copies of the spans; a plan that would take far more moves than it has tasks and links ranks only
// the tasks that change within that work, which come first in the plain method too.
using ChangeRanks = std::unordered_map<ApptId, int32_t>;

// Call before anything of the plan has moved.
ChangeRanks RestartOrderRanks(const CalendarArea& area, const TaskPlan& plan);

}  // namespace velto

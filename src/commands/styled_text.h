// The commands that give an appointment's texts runs of fonts and colours.
#pragma once

#include "commands/handler.h"

namespace velto {

enum class ApptText : int32_t { Title = 1, Description = 2, Tip = 3 };

ResultCode CmdSetStyledText(CalendarArea& area, ApptText which, int32_t key, const UString& markup);
ResultCode CmdClearStyledText(CalendarArea& area, ApptText which, int32_t key);
OrFailure<int32_t> CmdCountStyledRuns(CalendarArea& area, ApptText which, int32_t key);
ResultCode CmdAddStyledRun(CalendarArea& area, ApptText which, int32_t key, int32_t first, int32_t last,
                           const UString& family, int32_t size, int32_t flags, int32_t red, int32_t green, int32_t blue,
                           double opacity);

}  // namespace velto

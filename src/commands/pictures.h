// The commands for an area's pictures.
#pragma once

#include "commands/handler.h"

namespace velto {

ResultCode CmdAddPicture(CalendarArea& area, int32_t id, HostPicture picture);
ResultCode CmdAddPictureFromFile(CalendarArea& area, int32_t id, const UString& path);
ResultCode CmdRemovePicture(CalendarArea& area, int32_t id);

}  // namespace velto

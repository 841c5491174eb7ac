// The command that draws an area into a picture.
#pragma once

#include "commands/handler.h"
#include "render/image.h"

namespace velto {

OrFailure<HostPicture> CmdExportPicture(CalendarArea& area, ImageKind format, int32_t dpiX, int32_t dpiY);

}  // namespace velto

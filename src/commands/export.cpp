// The command that draws an area into a picture.
#include "commands/export.h"

#include "commands/time_zones.h"
#include "core/host_bridge.h"
#include "views/export.h"

namespace velto {

OrFailure<HostPicture> CmdExportPicture(CalendarArea& area, ImageKind format, int32_t dpiX, int32_t dpiY) {
    UsersRefreshZoneOffsets(area);
    const std::optional<ByteArray> bytes = ViewExportPicture(area, format, dpiX, dpiY);
    if (!bytes) return ResultCode::ExportFailed;
    return HostNewPicture(*bytes);
}

}  // namespace velto

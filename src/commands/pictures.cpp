// The commands for an area's pictures.
#include "commands/pictures.h"

#include "model/area.h"

namespace velto {
namespace {

// Ids below 1 are for the built-in pictures.
ResultCode CheckNewId(const CalendarArea& area, int32_t id) {
    if (id < 1) return ResultCode::BadId;
    return PictureFind(area, id) ? ResultCode::DuplicatePicture : ResultCode::Ok;
}

ResultCode PictureAdd(CalendarArea& area, int32_t id, ImageRecord image) {
    ArrayAppend(area.pictures, {id, std::move(image)});
    area.marks.redraw = true;
    return ResultCode::Ok;
}

}  // namespace

ResultCode CmdAddPicture(CalendarArea& area, int32_t id, HostPicture picture) {
    const ResultCode code = CheckNewId(area, id);
    return code == ResultCode::Ok ? PictureAdd(area, id, ImageDecodeHostPicture(picture)) : code;
}

ResultCode CmdAddPictureFromFile(CalendarArea& area, int32_t id, const UString& path) {
    const ResultCode code = CheckNewId(area, id);
    if (code != ResultCode::Ok) return code;
    ImageRecord image = ImageLoadFile(path);
    return image.empty() ? ResultCode::PictureFileUnreadable : PictureAdd(area, id, std::move(image));
}

ResultCode CmdRemovePicture(CalendarArea& area, int32_t id) {
    if (id < 1 || !ArrayRemoveById(area.pictures, id)) return ResultCode::NoSuchPicture;
    area.marks.redraw = true;
    return ResultCode::Ok;
}

}  // namespace velto

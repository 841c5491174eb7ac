// Making and freeing calendar areas.
#include "plugin/area_life.h"

#include "core/host_bridge.h"
#include "core/host_event.h"
#include "core/plugin_state.h"
#include "interaction/scroll_bars.h"
#include "model/area.h"
#include "views/layout.h"

namespace velto {
namespace {

constexpr int32_t kFirstColumnWidth = 100;
constexpr int32_t kWorkingDayStart = 9 * kSecondsPerHour;
constexpr int32_t kWorkingDayEnd = 18 * kSecondsPerHour;

constexpr std::pair<ImageRecord AreaIcons::*, TextView> kIconFiles[] = {
    {&AreaIcons::arrowLeft, u"arrow_left.png"},
    {&AreaIcons::arrowRight, u"arrow_right.png"},
    {&AreaIcons::arrowUp, u"arrow_top.png"},
    {&AreaIcons::arrowDown, u"arrow_bottom.png"},
    {&AreaIcons::currentTime, u"current_time_indicator.png"},
    {&AreaIcons::currentTimeVertical, u"current_time_indicator_vertical.png"},
    {&AreaIcons::user, u"user.png"},
};

constexpr std::pair<BuiltInPicture, TextView> kPictureFiles[] = {
    {kPictureReminderWhite, u"reminder_white.png"},
    {kPictureRepeatWhite, u"repeat_white.png"},
    {kPictureCheck, u"check.png"},
    {kPictureNoAccess, u"no_access.png"},
    {kPictureReminderBlack, u"reminder_black.png"},
    {kPictureRepeatBlack, u"repeat_black.png"},
};

// What every area starts with, read from the bundle once a run: a form that opens with many areas would otherwise read
// and decode each file again for each of them. Each area takes copies, which share the decoded pictures.
struct BuiltInPictures {
    AreaIcons icons;
    DynArray<AreaPicture> pictures;
};

BuiltInPictures* gBuiltIns = nullptr;

// A file that is missing leaves an empty picture.
const BuiltInPictures& LoadBuiltIns() {
    if (gBuiltIns) return *gBuiltIns;
    gBuiltIns = new BuiltInPictures;
    const TextView folder = PluginGetResourcesFolder();
    for (const auto& [icon, file] : kIconFiles) gBuiltIns->icons.*icon = ImageLoadNamed(file, folder);
    for (const auto& [id, file] : kPictureFiles) ArrayAppend(gBuiltIns->pictures, {id, ImageLoadNamed(file, folder)});
    return *gBuiltIns;
}

void LoadPictures(CalendarArea& area) {
    const BuiltInPictures& builtIns = LoadBuiltIns();
    area.look.icons = builtIns.icons;
    ArrayAppendItems(area.pictures, builtIns.pictures);
}

// What a new area holds beyond the initial values of its record.
void AreaInitDefaults(CalendarArea& area) {
    ArrayAppend(area.calendars, {.id = kDefaultCalendarId, .reloadOnRangeChange = true});
    ArrayAppend(area.columns, {.id = kFirstColumnId, .kind = ColumnKind::RowText, .width = kFirstColumnWidth});
    TimeRangeAdd(area, 0, {.start = kWorkingDayStart, .end = kWorkingDayEnd});
    LoadPictures(area);
}

// Null while the plug-in does not run.
CalendarArea* AreaCreate(const RectF& rect) {
    auto* area = new CalendarArea;
    const int32_t id = RegistryAdd(area);
    if (id == 0) return nullptr;
    area->id = id;
    area->layout.area = area->layout.inner = rect;
    AreaInitDefaults(*area);
    return area;
}

// Cuts the area off from the host. Calls that are still running may go on using its record.
void AreaDestroy(CalendarArea& area) {
    area.freed = true;
    area.callback.method = 0;
    if (!area.form.offscreen) ScrollBarsDetach(area);
}

}  // namespace

int32_t AreaCreateOnForm(const HostParams& call) {
    const HostAreaData data = HostGetAreaEventData(call);
    CalendarArea* area = AreaCreate(RectFromHost(HostEventRect(call)));
    if (!area) return 0;
    area->form.window = area->input.cursors.window = data.window;
    area->form.page = data.page;
    area->form.currentPage = HostGetCurrentPage();
    area->input.doubleClickMilliseconds = PointerDoubleClickMilliseconds();
    LayoutArea(*area);
    ScrollBarsAttach(*area);
    return area->id;
}

int32_t CmdCreateOffscreenArea(int32_t width, int32_t height) {
    if (width < 1 || height < 1) return 0;
    CalendarArea* area = AreaCreate({.right = ToFloat(width), .bottom = ToFloat(height)});
    if (!area) return 0;
    area->form.offscreen = true;
    area->form.window = WindowInForeground();
    return area->id;
}

void AreaFree(CalendarArea& area) {
    AreaDestroy(area);
    RegistryRemove(area.id);
}

void AreaDestroyAll() {
    for (const AreaEntry& entry : RegistryEntries()) {
        if (CalendarArea* area = AreaFindById<CalendarArea>(entry.id)) AreaDestroy(*area);
    }
}

void AreaReleaseBuiltInPictures() {
    delete std::exchange(gBuiltIns, nullptr);
}

}  // namespace velto

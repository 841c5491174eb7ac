// Binding the host's device context to a pass, and what follows a pass on the screen.
#include "plugin/area_drawing.h"

#include "commands/time_zones.h"
#include "core/host_bridge.h"
#include "core/host_event.h"
#include "interaction/scroll_bars.h"
#include "views/layout.h"
#include "views/render_pass.h"

namespace velto {
namespace {

// Within the area's rectangle of the window.
void DrawOnWindow(CalendarArea& area, void* deviceContext) {
    DrawContext context;
    DrawContextBindHdc(context, deviceContext, area.layout.area);
    DrawBeginDraw(context);
    ViewRenderArea(area, context);
    DrawEndDraw(context);
}

// In points, on all of the page.
void DrawOnPrinter(CalendarArea& area, void* deviceContext) {
    DrawContext context;
    DrawContextBindPrinter(context, deviceContext);
    DrawBeginDraw(context);
    ViewRenderOffscreen(area, context, area.layout.area);
    DrawEndDraw(context);
}

}  // namespace

void ViewDrawOnHostEvent(CalendarArea& area, const HostParams& call) {
    UsersRefreshZoneOffsets(area);
    DrawOnWindow(area, HostEventPointer(call));
    if (!area.form.offscreen) {
        ScrollSync(area);
        AreaReportSelection(area);
    }
    ViewReportScroll(area);
}

void ViewPrintOnHostEvent(CalendarArea& area, const HostParams&) {
    UsersRefreshZoneOffsets(area);
    DrawOnPrinter(area, HostGetPrinterContext());
    ViewReportScroll(area);
}

void ViewSetAreaRect(CalendarArea& area, const HostParams& call) {
    area.layout.area = RectFromHost(HostEventRect(call));
    LayoutArea(area);
    ScrollBarsMoveAll(area);
    area.marks.redraw = true;
}

}  // namespace velto

// Binding the host's device context to a pass, and what follows a pass on the screen.
#include "plugin/area_drawing.h"

#include "core/host_bridge.h"
#include "core/host_event.h"
#include "interaction/scroll_bars.h"
#include "views/layout.h"
#include "views/render_pass.h"

namespace velto {
namespace {

void DrawOnDevice(CalendarArea& area, void* deviceContext, bool printing) {
    DrawContext context;
    DrawContextBindHdc(context, deviceContext, printing);
    DrawBeginDraw(context);
    if (printing) {
        ViewRenderOffscreen(area, context, area.layout.area);
    } else {
        ViewRenderArea(area, context);
    }
    DrawEndDraw(context);
}

}  // namespace

void ViewDrawOnHostEvent(CalendarArea& area, const HostParams& call) {
    DrawOnDevice(area, HostEventPointer(call), false);
    if (!area.form.offscreen) {
        ScrollSync(area);
        AreaReportSelection(area);
    }
    ViewReportScroll(area);
}

void ViewPrintOnHostEvent(CalendarArea& area, const HostParams&) {
    DrawOnDevice(area, HostGetPrinterContext(), true);
    ViewReportScroll(area);
}

void ViewSetAreaRect(CalendarArea& area, const HostParams& call) {
    area.layout.area = RectFromHost(HostEventRect(call));
    LayoutArea(area);
    ScrollBarsMoveAll(area);
    area.marks.redraw = true;
}

}  // namespace velto

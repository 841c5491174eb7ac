// The switch from the host's events for a calendar area to their handlers.
#include "plugin/area_dispatch.h"

#include "core/host_event.h"
#include "interaction/host_input.h"
#include "model/area.h"
#include "plugin/area_drawing.h"
#include "plugin/area_life.h"
#include "render/placeholder.h"

namespace velto {
namespace {

// Events nest: the host draws an area while that area follows a drag.
struct CurrentEventScope {
    AreaForm& form;
    const HostEvent outer;

    CurrentEventScope(AreaForm& of, HostEvent event) : form(of), outer(std::exchange(of.currentEvent, event)) {}
    ~CurrentEventScope() { form.currentEvent = outer; }
};

void OnDestroy(CalendarArea& area, const HostParams&) {
    AreaFree(area);
}

void OnHeightQuery(CalendarArea& area, const HostParams& call) {
    HostAnswerEvent(call, HostAnswer{Truncate(area.layout.area.height())});
}

void OnUpdateQuery(CalendarArea& area, const HostParams& call) {
    if (area.marks.redraw && !area.form.offscreen) HostReplyToEvent(call, HostReply::Redraw);
}

using EventHandler = void (*)(CalendarArea&, const HostParams&);

// Null for an event that means nothing to a calendar area.
EventHandler HandlerOf(HostEvent event) {
    // clang-format off
    switch (event) {
        case HostEvent::Draw:          return ViewDrawOnHostEvent;
        case HostEvent::Print:         return ViewPrintOnHostEvent;
        case HostEvent::NewRect:       return ViewSetAreaRect;
        case HostEvent::Destroy:       return OnDestroy;
        case HostEvent::HeightQuery:   return OnHeightQuery;
        case HostEvent::UpdateQuery:   return OnUpdateQuery;
        case HostEvent::MouseDown:     return InputMouseDown;
        case HostEvent::MouseUp:       return InputMouseUp;
        case HostEvent::Cursor:        return InputSetCursor;
        case HostEvent::Wheel:         return InputWheel;
        case HostEvent::Drop:          return InputDrop;
        case HostEvent::Key:           return InputKey;
        case HostEvent::EditUndo:
        case HostEvent::EditCut:
        case HostEvent::EditCopy:
        case HostEvent::EditPaste:
        case HostEvent::EditClear:
        case HostEvent::EditSelectAll:
        case HostEvent::EditRedo:      return InputEditMenu;
        case HostEvent::PageChange:    return InputPageChange;
        case HostEvent::Visibility:    return InputSetScrollBarsAllowed;
        default:                       return nullptr;
    }
    // clang-format on
}

}  // namespace

void AreaDispatchEvent(const HostParams& call) {
    const HostEvent event = HostEventOf(call).code;
    if (event == HostEvent::Create) return HostEventSetAreaId(call, AreaCreateOnForm(call));
    if (event == HostEvent::DesignDraw) return DrawDesignPlaceholder(call);
    if (HostAnswerCommonEvent(call)) return;

    const EventHandler handler = HandlerOf(event);
    if (!handler) return HostAnswerEvent(call, HostAnswer::NotHandled);
    if (CalendarArea* area = AreaFindById<CalendarArea>(HostEventAreaId(call))) {
        const CurrentEventScope scope(area->form, event);
        // A scroll bar moves a linked area outside any call of the host; it loads its new days before it draws them.
        if (event == HostEvent::Draw) AreaReloadFollowers(*area);
        handler(*area, call);
        AreaReloadFollowers(*area);
    } else if (event == HostEvent::Key) {
        HostAnswerEvent(call, HostAnswer::NotHandled);
    }
}

}  // namespace velto

// The switch from the host's events for a date picker to their handlers, and a picker's life.
#include "monthcal/events.h"

#include "core/host_event.h"
#include "interaction/mouse_point.h"
#include "monthcal/drawing.h"
#include "monthcal/input.h"
#include "render/placeholder.h"

namespace velto {
namespace {

// Returns the id; 0 while the plug-in does not run.
int32_t MonthCalCreate(const HostParams& call) {
    const HostAreaData data = HostGetAreaEventData(call);
    // The registry takes the picker over at the end, so nothing here frees it.
    auto* picker = new MonthCalendarArea;
    picker->rect = RectFromHost(HostEventRect(call));
    picker->window = picker->cursors.window = data.window;
    picker->page = data.page;
    return RegistryAdd(picker);
}

void OnDestroy(MonthCalendarArea&, const HostParams& call) {
    // The picker may be gone after this, so the handler must not touch the reference it was given.
    RegistryRemove(HostEventAreaId(call));
}

void OnDraw(MonthCalendarArea& picker, const HostParams& call) {
    DrawContext context;
    DrawContextBindHdc(context, HostEventPointer(call), picker.rect);
    DrawBeginDraw(context);
    MonthCalDraw(picker, context);
    DrawEndDraw(context);
}

void OnUpdateQuery(MonthCalendarArea& picker, const HostParams& call) {
    // Changes only raise the flag. The redraw is requested here, when the host asks, and
    // MonthCalDraw lowers the flag again.
    if (picker.changed) HostReplyToEvent(call, HostReply::Redraw);
}

void OnNewRect(MonthCalendarArea& picker, const HostParams& call) {
    picker.rect = RectFromHost(HostEventRect(call));
    // The hits still describe the old rectangle until a draw places everything again.
    picker.changed = true;
}

void OnPageChange(MonthCalendarArea& picker, const HostParams& call) {
    // The event can name another page of the form, whose rectangle must not be taken over.
    if (HostEventPage(call) == picker.page) OnNewRect(picker, call);
}

void OnMouseDown(MonthCalendarArea& picker, const HostParams&) {
    MonthCalMouseDown(picker, InputGetMousePoint(picker.window));
}

void OnCursor(MonthCalendarArea& picker, const HostParams&) {
    CursorSelect(picker.cursors, CursorId::Arrow);
    MonthCalShowDayText(picker, InputGetMousePoint(picker.window));
}

// The host learns where something was dropped by asking what the pointer is over.
void OnDrop(MonthCalendarArea& picker, const HostParams&) {
    // Only the hover record changes; nothing is selected or redrawn.
    MonthCalHitTest(picker, InputGetMousePoint(picker.window));
}

// Gives an event a handler that does nothing, because a null handler would have it answered as not
// handled.
void Ignore(MonthCalendarArea&, const HostParams&) {}

using EventHandler = void (*)(MonthCalendarArea&, const HostParams&);

// Null for an event that means nothing to a date picker.
EventHandler HandlerOf(HostEvent event) {
    // clang-format off
    switch (event) {
        case HostEvent::Destroy:       return OnDestroy;
        case HostEvent::Draw:          return OnDraw;
        case HostEvent::UpdateQuery:   return OnUpdateQuery;
        case HostEvent::NewRect:       return OnNewRect;
        case HostEvent::PageChange:    return OnPageChange;
        case HostEvent::MouseDown:     return OnMouseDown;
        case HostEvent::Cursor:        return OnCursor;
        case HostEvent::Drop:          return OnDrop;
        case HostEvent::Key:
        case HostEvent::EditSelectAll:
        case HostEvent::Wheel:         return Ignore;
        default:                       return nullptr;
    }
    // clang-format on
}

}  // namespace

void MonthCalHandleEvent(const HostParams& call) {
    const HostEvent event = HostEventOf(call).code;
    // Comes before the lookup by id below, as there is no picker yet; the call receives the new id
    // here.
    if (event == HostEvent::Create) return HostEventSetAreaId(call, MonthCalCreate(call));
    if (event == HostEvent::DesignDraw) return DrawDesignPlaceholder(call);
    if (HostAnswerCommonEvent(call)) return;

    const EventHandler handler = HandlerOf(event);
    // Settled before the picker is looked up, so the answer does not depend on whether the id is
    // known.
    if (!handler) return HostAnswerEvent(call, HostAnswer::NotHandled);
    // An unknown id is passed over in silence. After a Destroy the picker may no longer exist, so
    // the line below uses just the event and the call.
    if (MonthCalendarArea* picker = AreaFindById<MonthCalendarArea>(HostEventAreaId(call))) handler(*picker, call);
    // A click is claimed even when it hits no day.
    if (event == HostEvent::MouseDown) HostAnswerEvent(call, HostAnswer::Handled);
}

}  // namespace velto

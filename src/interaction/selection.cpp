// Changing and deleting the selection.
#include "interaction/selection.h"

#include "model/recurrence.h"

namespace velto {
namespace {

void DeleteIfAllowed(CalendarArea& area, ApptId id) {
    const Appointment* appt = ApptFindById(area, id);
    if (!appt || !ApptIsEditable(area, *appt)) return;
    if (AreaFireEvent(area, AreaEvent::Deleting, EventAbout(*appt)) != 0) return;
    if (RecurAddException(area, id)) {
        AreaFireEvent(area, AreaEvent::OccurrenceDeleted, EventAbout(*ApptFindById(area, id)));
    }
    ApptRemove(area, id);
}

void AreaDeleteSelected(CalendarArea& area) {
    for (const ApptId id : ApptListSelected(area)) DeleteIfAllowed(area, id);
}

void AreaDeleteSelectedLink(CalendarArea& area) {
    const int32_t id = area.input.selectedLink;
    if (!LinkFind(area, id) || AreaFireEvent(area, AreaEvent::LinkDeleting, {id}) != 0) return;
    LinkDelete(area, id);
    AreaRequestRedraw(area, RedrawReason::WhileTracking);
}

}  // namespace

void SelectNothing(CalendarArea& area) {
    area.marks.redraw |= ApptDeselectAll(area);
}

void SelectOnly(CalendarArea& area, Appointment& appt) {
    SelectNothing(area);
    if (area.input.selectionMode != SelectionMode::None) AreaChange(area, appt.selected, true);
}

void SelectByClick(CalendarArea& area, Appointment* appt) {
    if (!appt) return SelectNothing(area);
    if (area.input.selectionMode != SelectionMode::Multiple || !KeyControlIsDown()) return SelectOnly(area, *appt);
    AreaChange(area, appt->selected, !appt->selected);
}

void SelectAll(CalendarArea& area) {
    if (area.input.selectionMode != SelectionMode::Multiple) return;
    for (Appointment* appt : area.appointments.all()) appt->selected = true;
    AreaRequestRedraw(area, RedrawReason::WhileTracking);
}

// A selected link that was deleted keeps its id, but no longer stands in for the selected tasks.
void AreaDeleteSelection(CalendarArea& area) {
    if (AreaIsGanttLike(area) && area.input.selectedLink > 0 && LinkFind(area, area.input.selectedLink)) {
        AreaDeleteSelectedLink(area);
    } else {
        AreaDeleteSelected(area);
    }
    AreaRequestRedraw(area, RedrawReason::AfterEvent);
}

}  // namespace velto

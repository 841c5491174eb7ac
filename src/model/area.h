// The record of a calendar area: everything it holds and shows. The registry owns it.
#pragma once

#include "core/area_registry.h"
#include "model/appearance.h"
#include "model/appointment_list.h"
#include "model/area_events.h"
#include "model/calendars.h"
#include "model/columns.h"
#include "model/day_marks.h"
#include "model/excluded_periods.h"
#include "model/groups.h"
#include "model/input_state.h"
#include "model/layout_state.h"
#include "model/links.h"
#include "model/options.h"
#include "model/styles.h"
#include "model/users.h"
#include "model/view_state.h"

namespace velto {

// What the next pass has to do.
struct AreaMarks {
    bool redraw = true;
    bool relayout = true;         // segments, lanes and the draw index
    bool rowsDirty = true;        // the list of rows
    bool rowHeightsDirty = true;  // their heights, the order of the users' rows, and the rows that links reach
    bool reloadPending = false;
    bool daysFollowed = false;  // following another area changed its days, and it has not loaded them yet
};

// The area's place on the host's form.
struct AreaForm {
    WindowHandle window = nullptr;
    bool offscreen = false;  // also while it is printed or exported
    int16_t page = 0;        // the page that it lies on; 0 is on every page
    int16_t currentPage = 0;
    HostEvent currentEvent = HostEvent::None;  // the innermost one being handled
};

struct CalendarArea {
    static constexpr AreaKind kKind = AreaKind::Calendar;

    int32_t id = 0;
    bool freed = false;  // by the host, while one of its calls is still running
    AreaMarks marks;
    AreaForm form;
    AreaCallback callback;

    AppointmentList appointments;
    DynArray<CalendarSource> calendars;
    DynArray<AppointmentGroup> groups;
    DynArray<TaskLink> links;
    UserList users;
    DynArray<AreaColumn> columns;
    DynArray<MarkedDay> markedDays;
    DynArray<TimeHighlight> highlights;
    ExcludedPeriods excluded;
    DynArray<AreaPicture> pictures;
    UString timeZone;  // empty when not set
    int32_t lastGroupId = 0;
    int32_t lastMarkedDayId = 0;
    int32_t lastHighlightId = 0;

    AreaOptions options;
    ViewSettings view;
    AreaColors colors;
    AreaLook look;
    AreaStyles styles;
    AreaTexts texts;

    AreaLayout layout;
    AreaScroll scroll;
    AreaInput input;
    AreaDrag drag;
};

// After any change to which appointments there are, or when, where or for whom they take place.
inline void AreaRequestRelayout(CalendarArea& area) {
    area.marks.relayout = area.marks.rowsDirty = true;
    ArrayClear(area.layout.drawIndex);
}

// Stores a setting, and marks the area for redrawing when that changes it. Tells whether it did.
template <class T>
bool AreaChange(CalendarArea& area, T& setting, std::type_identity_t<T> value) {
    if (setting == value) return false;
    setting = value;
    area.marks.redraw = true;
    return true;
}

}  // namespace velto

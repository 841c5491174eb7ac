// Generating the occurrences of an area's series.
#include "model/recurrence.h"

#include <set>

#include "model/area.h"
#include "model/series.h"

namespace velto {
namespace {

// The same for an occurrence and the one that replaces it: master and number.
using OccurrenceName = std::pair<ApptId, int32_t>;

// What one due series is about to show. The master is borrowed from the area's list and is read
// again while its occurrences are added, so it must stay valid until the last one is in.
struct Expansion {
    Appointment* master;
    DynArray<Repetition> repetitions;
};

using Expansions = DynArray<Expansion>;

// ---- Which series ----

// Has occurrences to generate or to remove.
bool IsSeries(const Appointment& appt) {
    // A master whose rule was cleared still counts while it has occurrences, so that it comes due
    // once more and EmptyDueSeries removes them.
    return appt.masterId == ApptId::None && (appt.rule.frequency != Frequency::None || appt.occurrenceCount > 0);
}

void MarkAllSeries(CalendarArea& area) {
    for (Appointment* appt : area.appointments.all()) {
        if (IsSeries(*appt)) ApptMarkForExpansion(area, *appt);
    }
}

// Takes the mark off everything that is no series, and tells whether a mark is left.
bool KeepSeriesMarks(CalendarArea& area) {
    // The test also brings each flag into line with IsSeries, and it drops ids that no longer find
    // an appointment.
    ArrayRemoveIf(area.appointments.pendingExpansion, [&](ApptId id) {
        Appointment* appt = ApptFindById(area, id);
        if (appt) appt->expansionPending = IsSeries(*appt);
        return !appt || !appt->expansionPending;
    });
    return !area.appointments.pendingExpansion.empty();
}

// In list order.
DynArray<Appointment*> DueMasters(const CalendarArea& area) {
    // Holds masters, not the dragged occurrences. Dragging a master itself adds ApptId::None, so
    // that does not hold its series back.
    ApptIdSet beingDragged;
    for (const Appointment* appt : area.appointments.all()) {
        if (appt->dragging) beingDragged.insert(appt->masterId);
    }
    DynArray<Appointment*> masters;
    for (Appointment* appt : area.appointments.all()) {
        if (appt->expansionPending && !beingDragged.contains(appt->id)) ArrayAppend(masters, appt);
    }
    return masters;
}

// ---- How many occurrences ----

int64_t RunBytes(const DynArray<StyleRun>& runs) {
    int64_t bytes = 0;
    for (const StyleRun& run : runs) bytes += sizeof run + run.font.family.view().size() * sizeof(char16_t);
    return bytes;
}

// Given a master, the size of each of its occurrences.
int64_t OccurrenceBytes(const Appointment& appt) {
    // Can be worked out before any occurrence exists, because CopyFromMaster gives each one the
    // master's texts, runs, users and gradient. A title of 10 units adds 20 bytes.
    const size_t units = appt.title.text.view().size() + appt.description.text.view().size() +
                         appt.tip.text.view().size() + appt.uid.view().size();
    return sizeof appt + units * sizeof(char16_t) + appt.users.count * sizeof(AppointmentUserEntry) +
           RunBytes(appt.title.runs) + RunBytes(appt.description.runs) +
           appt.gradient.stops.count * sizeof(GradientStop);
}

// Charges only occurrences still in the list, so the due series must be emptied first or their old
// ones would count against the new. The floor of 0 lets a plan without repetitions pass even when
// the series that wait already take more than the limit.
int64_t BytesLeft(const CalendarArea& area) {
    int64_t bytes = kMostOccurrenceBytes;
    for (const Appointment* appt : area.appointments.all()) {
        if (appt->masterId != ApptId::None) bytes -= OccurrenceBytes(*appt);
    }
    return std::max<int64_t>(bytes, 0);
}

// Nothing when, with up to `most` of each series, the occurrences would take more than `bytes`.
std::optional<Expansions> PlanExpansions(const DynArray<Appointment*>& masters, const DateTimeSpan& range, int32_t most,
                                         int64_t bytes) {
    Expansions expansions;
    for (Appointment* master : masters) {
        DynArray<Repetition> repetitions = SeriesListRepetitions(master->rule, master->span, range, most);
        // At 1,000 bytes an occurrence, a full series of 100,000 takes 100,000,000 bytes: four of
        // them fit into the 419,430,400 allowed, and a fifth ends the plan before anything has
        // been added.
        bytes -= repetitions.count * OccurrenceBytes(*master);
        if (bytes < 0) return std::nullopt;
        ArrayAppend(expansions, {master, std::move(repetitions)});
    }
    return expansions;
}

// ---- Replacing them ----

std::set<OccurrenceName> SelectedOccurrences(const CalendarArea& area) {
    // Ids do not outlast a regeneration, but master and number do. Selected appointments that are
    // no occurrences get in under ApptId::None, which no lookup by a master's id matches.
    std::set<OccurrenceName> names;
    for (const Appointment* appt : area.appointments.all()) {
        if (appt->selected) names.emplace(appt->masterId, appt->occurrence);
    }
    return names;
}

// Returns the masters of the due series, whose old occurrences are gone.
DynArray<Appointment*> EmptyDueSeries(CalendarArea& area) {
    DynArray<Appointment*> masters = DueMasters(area);
    DynArray<ApptId> ids;
    for (const Appointment* master : masters) ArrayAppend(ids, master->id);
    ApptRemoveOccurrences(area, ids);
    return masters;
}

// When memory is short, all series are made again under one lower limit, so that those that repeat every
// second give way and ordinary ones stay whole.
Expansions MakeRoomForDueSeries(CalendarArea& area) {
    // The first try touches only the due series. If they do not fit, every series is marked and
    // emptied too, which frees its bytes, and the limit falls from 100,000 to 50,000, then 25,000
    // and so on. Series held back by a drag keep their occurrences, which stay charged. The loop
    // ends at the latest when the limit reaches 0, as a plan of nothing costs nothing.
    DynArray<Appointment*> masters = EmptyDueSeries(area);
    for (int32_t most = kMostOccurrencesPerSeries;; most /= 2) {
        std::optional<Expansions> expansions = PlanExpansions(masters, area.layout.displayed, most, BytesLeft(area));
        if (expansions) return std::move(*expansions);
        MarkAllSeries(area);
        masters = EmptyDueSeries(area);
    }
}

// Everything that shows, so that an occurrence looks like its master.
void CopyFromMaster(Appointment& occurrence, const Appointment& master) {
    // Fills in what the arguments of ApptAdd in ApptAddOccurrence leave out. A new visible field
    // of an appointment has to be added to one of the two, and to OccurrenceBytes if it holds
    // memory of its own.
    occurrence.pictureIds = master.pictureIds;
    occurrence.title.runs = master.title.runs;
    occurrence.description.runs = master.description.runs;
    occurrence.titleFormat = master.titleFormat;
    occurrence.bodyFormat = master.bodyFormat;
    occurrence.horizontalAlign = master.horizontalAlign;
    occurrence.verticalAlign = master.verticalAlign;
    occurrence.editable = master.editable;
    occurrence.colors = master.colors;
    occurrence.showHeader = master.showHeader;
    occurrence.showTime = master.showTime;
    occurrence.outlined = master.outlined;
    occurrence.useOwnGradient = master.useOwnGradient;
    occurrence.gradient = master.gradient;
    occurrence.boxStyle = master.boxStyle;
    occurrence.milestone = master.milestone;
    occurrence.progress = master.progress;
    occurrence.dailyWindow = master.dailyWindow;
    occurrence.barHeight = master.barHeight;
    occurrence.tip.text = master.tip.text;
    // Only the user's id is carried over from the master's entry.
    for (const AppointmentUserEntry& user : master.users) ArrayAppend(occurrence.users, {user.userId});
}

void ApptAddOccurrence(CalendarArea& area, const Appointment& master, const Repetition& repetition, bool selected) {
    Appointment* occurrence = ApptAdd(area, {.key = master.key,
                                             .span = repetition.span,
                                             .allDay = master.allDay,
                                             .title = master.title.text,
                                             .description = master.description.text,
                                             .calendarId = master.calendarId,
                                             .masterId = master.id,
                                             .occurrence = repetition.number});
    // An occurrence that could not be added is skipped, and the rest of the series still goes in.
    if (!occurrence) return;
    CopyFromMaster(*occurrence, master);
    occurrence->selected = selected;
}

}  // namespace

void ApptExpandAllRecurrences(CalendarArea& area) {
    AppointmentList& list = area.appointments;
    // Stores the new range while comparing the old one, so a second call with the same range marks
    // nothing.
    if (std::exchange(list.expandedRange, area.layout.displayed) != area.layout.displayed) MarkAllSeries(area);
    if (!KeepSeriesMarks(area)) return;

    // Must come before MakeRoomForDueSeries, which removes the selected occurrences. It covers all
    // series, since any of them may be made again when memory is short.
    const std::set<OccurrenceName> selected = SelectedOccurrences(area);
    for (const auto& [master, repetitions] : MakeRoomForDueSeries(area)) {
        // Cleared even when the series has no repetition in the range, or it would come due on
        // every call.
        master->expansionPending = false;
        for (const Repetition& repetition : repetitions) {
            ApptAddOccurrence(area, *master, repetition, selected.contains({master->id, repetition.number}));
        }
    }
    // A series that waits for a drag still has its flag, so it stays listed for the next call. The
    // lookup has no null check and relies on KeepSeriesMarks having dropped the ids that find
    // nothing.
    ArrayRemoveIf(list.pendingExpansion, [&](ApptId id) { return !ApptFindById(area, id)->expansionPending; });
}

bool RecurAddException(CalendarArea& area, ApptId occurrence) {
    const Appointment* appt = ApptFindById(area, occurrence);
    Appointment* master = appt ? ApptFindById(area, appt->masterId) : nullptr;
    if (!master) return false;
    // The instance is recorded by the start it has now, not by its number.
    ArrayAppend(master->rule.exceptions, appt->span.start);
    AreaRequestRelayout(area);
    return true;
}

}  // namespace velto

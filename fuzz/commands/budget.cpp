// Keeping an input's work within bounds.
#include "fuzz/commands/budget.h"

#include "model/series.h"

namespace velto::fuzz {
namespace {

constexpr int64_t kMostOccurrences = 1000;
constexpr int64_t kMostOccurrenceDays = 20000;

void ShortenIfDense(CalendarArea& area, Appointment& master) {
    // Widened before subtracting, so that distant ends cannot overflow, and at least 1, so that
    // the division below holds. A span of 99 days counts as 100 and allows 20000 / 100 = 200
    // occurrences.
    const int64_t days = std::abs(int64_t{master.span.end} - master.span.start) / kSecondsPerDay + 1;
    const auto most = static_cast<int32_t>(std::clamp<int64_t>(kMostOccurrenceDays / days, 2, kMostOccurrences));
    if (SeriesListRepetitions(master.rule, master.span, LayoutDisplayedRange(area), most).count < most) return;
    master.rule.count = most;
    ApptMarkForExpansion(area, master);
}

}  // namespace

bool BudgetTake(Budget& budget, int32_t pieces) {
    if (budget.piecesLeft < pieces) {
        // Emptying the budget makes cheaper pieces fail too, so a refused draw ends the work
        // instead of letting small operations continue.
        budget.piecesLeft = 0;
        return false;
    }
    budget.piecesLeft -= pieces;
    return std::clock() - budget.start < CLOCKS_PER_SEC;
}

void ShortenDenseSeries(CalendarArea& area) {
    for (Appointment* appt : area.appointments.all()) {
        if (appt->rule.frequency != Frequency::None) ShortenIfDense(area, *appt);
    }
}

}  // namespace velto::fuzz

// A date picker's day marks and font styles.
#include "monthcal/picker.h"

namespace velto {
namespace {

// Where the date's mark is, or would go.
int32_t MarkIndex(const MonthCalendarArea& picker, CalDate date) {
    // The binary search relies on the marks being sorted by date. When all are earlier, the index
    // is the length of the list.
    const MarkedDay* next = std::ranges::lower_bound(picker.dayMarks, date, {}, &MarkedDay::date);
    return static_cast<int32_t>(next - picker.dayMarks.begin());
}

}  // namespace

const MarkedDay* MonthCalFindDayMark(const MonthCalendarArea& picker, CalDate date) {
    // ArrayAt counts from 1, the index from 0. The mark found there may be of a later date, hence
    // the comparison.
    const MarkedDay* mark = ArrayAt(picker.dayMarks, MarkIndex(picker, date) + 1);
    return mark && mark->date == date ? mark : nullptr;
}

MarkedDay* MonthCalFindOrAddDayMark(MonthCalendarArea& picker, CalDate date) {
    const int32_t index = MarkIndex(picker, date);
    if (MonthCalFindDayMark(picker, date)) return &picker.dayMarks[index];
    // Inserting at this index keeps the list sorted.
    return ArrayInsertAt(picker.dayMarks, index, {.date = date});
}

const FontSpec* MonthCalStyledFont(const MonthCalendarArea& picker, const MarkedDay* mark) {
    // An id of 0 and an id without a style both lead on to the next candidate.
    for (const int32_t id : {mark ? mark->styleId : 0, picker.defaultStyleId}) {
        const TextStyle* style = id != 0 ? ArrayFindById(picker.fontStyles, id) : nullptr;
        if (style) return &style->font;
    }
    return nullptr;
}

}  // namespace velto

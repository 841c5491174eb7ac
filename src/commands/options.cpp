// The table of options, and the few that are more than a field.
#include "commands/options.h"

#include "commands/view.h"
#include "model/area.h"
#include "model/field.h"
#include "views/day_cells.h"
#include "views/linked_areas.h"

namespace velto {
namespace {

// The smallest side table width other than 0, which Accepts lets through as a special case.
constexpr int32_t kNarrowestSideTable = 10;

// Ties an option to its storage, the mark that a write leaves and the range of its values.
// ReadField and WriteField both go through here, so an option is read from the same place it is
// written to. The result points into the area and must not outlive it.
Field OptionField(CalendarArea& area, AreaOption option) {
    using O = AreaOption;
    AreaOptions& o = area.options;
    // clang-format off
    switch (option) {
        // The range here has only the lower limit; the gap from 1 to 9 cannot be expressed as a
        // range and is refused in Accepts.
        case O::SideTableWidth:          return {&o.sideTableWidth, kRedraw, {.least = 0}};
        case O::ShowAllDayBand:          return {&o.showAllDayBand, kRedrawOnChange};
        case O::MoveBetweenUsers:        return {&o.moveBetweenUsers};
        // Two plain numbers in the braces are the lowest and the highest value; where only .least
        // is given, the table sets no upper limit of its own.
        case O::RowFreeSpace:            return {&o.rowFreeSpace, kRedrawOnChange, {0, 20}};
        case O::DefaultBoxStyle:         return {&o.defaultBoxStyle, kRedrawOnChange, {0, 3}};
        case O::WrapText:                return {&o.wrapText, kRedrawOnChange, {.least = 0}};
        case O::OverlapMode:             return {&o.overlapMode, kRedrawOnChange, {0, 2}};
        case O::ScrollBarsOnDemand:      return {&o.scrollBarsOnDemand, kRedrawOnChange};
        // Both directions have conditions that depend on the view: Accepts checks them for
        // writing, CmdGetOption for reading.
        case O::DayWidth:                return {&o.dayWidth, kRedrawOnChange};
        case O::TimePrefix:              return {&o.timePrefix, kRedrawOnChange};
        case O::CreateByDragging:        return {&o.createByDragging, kRedrawOnChange};
        case O::DeleteKeys:              return {&o.deleteKeys, kRedrawOnChange};
        case O::NoVerticalScroll:        return {&o.noVerticalScroll, kRedrawOnChange};
        case O::ShowMonthTitle:          return {&o.showMonthTitle, kRedrawOnChange};
        case O::FrameBarWidth:           return {&o.frameBarWidth, kRedrawOnChange, {1, 20}};
        case O::NoHorizontalScroll:      return {&o.noHorizontalScroll, kRedrawOnChange};
        case O::MoreIndicators:          return {&o.moreIndicators, kRedrawOnChange};
        // The three minute options share one range, from a single minute to a whole day, so 0 lies
        // outside it.
        case O::RulerMinutes:            return {&o.rulerMinutes, kRedrawOnChange, {1, kMinutesPerDay}};
        case O::MajorGridMinutes:        return {&o.majorGridMinutes, kRedrawOnChange, {1, kMinutesPerDay}};
        case O::MinorGridMinutes:        return {&o.minorGridMinutes, kRedrawOnChange, {1, kMinutesPerDay}};
        case O::ShowTitles:              return {&o.showTitles, kRedrawOnChange};
        case O::RulerPerUser:            return {&o.rulerPerUser, kRedrawOnChange};
        case O::ShowRuler:               return {&o.showRuler, kRedrawOnChange};
        case O::ShowHeader:              return {&o.showHeader, kRedrawOnChange};
        case O::ShowCurrentTime:         return {&o.showCurrentTime, kRedrawOnChange};
        case O::ExportUtc:               return {&o.exportUtc, kRedrawOnChange};
        case O::AllDayBandHeight:        return {&o.allDayBandHeight, kRedrawOnChange};
        case O::MonthStartsAtFirst:      return {&o.monthStartsAtFirst, kRedrawOnChange};
        case O::AllDaySplitterDraggable: return {&o.allDaySplitterDraggable};
        case O::RowHeightMode:           return {&o.rowHeightMode, kRedrawOnChange};
        case O::DragTimeLabels:          return {&o.dragTimeLabels};
        case O::WeeksThreshold:          return {&o.weeksThreshold, kRedrawOnChange};
        case O::MonthsThreshold:         return {&o.monthsThreshold, kRedrawOnChange};
        case O::QuartersThreshold:       return {&o.quartersThreshold, kRedrawOnChange};
        case O::YearsThreshold:          return {&o.yearsThreshold, kRedrawOnChange};
        // The mark has to be written out here because the range comes after it; entries that need
        // neither simply leave both out.
        case O::ExportWidth:             return {&o.exportWidth, kNoMark, {0, INT16_MAX}};
        case O::ExportHeight:            return {&o.exportHeight, kNoMark, {0, INT16_MAX}};
        case O::DefaultDailyWindow:      return {&o.defaultDailyWindow};
        case O::UsersUnderBars:          return {&o.usersUnderBars, kRedrawOnChange};
        case O::LinkedArea:              return {&o.linkedArea, kRedraw};
        case O::SideTableLocked:         return {&o.sideTableLocked};
        case O::ReloadOnRangeChange:     return {&o.reloadOnRangeChange};
        case O::TicksPerHour:            return {&o.ticksPerHour, kRedraw, {.least = 1}};
        case O::TextLines:               return {&o.textLines, kRedraw, {.least = 1}};
        case O::RulerTimeOffset:         return {&o.rulerTimeOffset, kRedraw};
        case O::LineHeight:              return {&o.lineHeight, kRedrawOnChange, {.least = 10}};
        case O::MinuteGrid:              return {&o.minuteGrid, kRedrawOnChange};
        case O::ShowWeekColumn:          return {&o.showWeekColumn, kRedrawOnChange};
        case O::WeekColumnWidth:         return {&o.weekColumnWidth, kRedrawOnChange};
        case O::MonthListMode:           return {&o.monthListMode, kRedrawOnChange};
        case O::MonthEntryMaxHeight:     return {&o.monthEntryMaxHeight, kRedrawOnChange, {.least = 0}};
        case O::MonthCellScrollBars:     return {&o.monthCellScrollBars, kRedrawOnChange};
        case O::BarTexts:                return {&o.barTexts, kRedrawOnChange};
        case O::CurrentTimeOffset:       return {&o.currentTimeOffset, kRedrawOnChange};
        case O::AppointmentGrowthStep:   return {&o.appointmentGrowthStep, kNoMark, {.least = 1}};
        case O::CellTopInset:            return {&o.cellTopInset, kRedrawOnChange};
        case O::MonthEntryHeight:        return {&o.monthEntryHeight, kRedrawOnChange, {.least = 10}};
        case O::DragGhost:               return {&o.dragGhost};
        case O::MoveAcrossAllDayBand:    return {&o.moveAcrossAllDayBand};
        case O::UserRowLinks:            return {&o.userRowLinks, kRedrawOnChange};
        case O::FixedScale:              return {&o.fixedScale, kRedrawOnChange};
        case O::SecondsPerPixel:         return {&o.secondsPerPixel, kRedraw};
        // The one entry whose storage is the scroll state, not the options. Its upper limit
        // changes with the area, so the table holds only the lower one and CmdSetOption applies
        // the maximum.
        case O::SideTableOffset:         return {&area.scroll.sideTable.value, kRedraw, {.least = 0}};
        case O::RulerSide:               return {&o.rulerSide, kRedrawOnChange, {1, 2}};
        case O::UserTree:                return {&o.userTree, kRedrawOnChange};
        case O::RulerMinuteFormat:       return {&o.rulerMinuteFormat, kRedrawOnChange};
        case O::SelectionWidth:          return {&o.selectionWidth, kRedrawOnChange, {1, 10}};
        case O::UserTextHeaders:         return {&o.userTextHeaders, kRedrawOnChange};
        case O::ContentCreatesAllDay:    return {&o.contentCreatesAllDay};
        case O::DraggedKey:              return {&o.draggedKey};
        case O::TimeMarkerDraggable:     return {&o.timeMarkerDraggable};
        case O::TimeMarker:              return {&o.timeMarker, kRedrawOnChange};
        case O::FrameWidth:              return {&o.frameWidth, kRedraw};
        case O::ReorderUsers:            return {&o.reorderUsers};
        case O::FillSelectedFrames:      return {&o.fillSelectedFrames, kRedraw};
        case O::ExtraScaleRow:           return {&o.extraScaleRow, kRedraw};
        case O::BarHeight:               return {&o.barHeight, kRedraw};
        case O::RulerLabelOffset:        return {&o.rulerLabelOffset, kRedraw};
        case O::FirstHeaderHeight:       return {&o.firstHeaderHeight, kRedraw};
        case O::SecondHeaderHeight:      return {&o.secondHeaderHeight, kRedraw};
        case O::ThirdHeaderHeight:       return {&o.thirdHeaderHeight, kRedraw};
        case O::SeparatorsInHeader:      return {&o.separatorsInHeader, kRedraw};
        case O::ScrollStepSeconds:       return {&o.scrollStepSeconds};
        case O::TextBesideBars:          return {&o.textBesideBars, kRedrawOnChange};
        case O::ScrollStepPixels:        return {&o.scrollStepPixels};
        // Reached by options that have no field of their own, such as FirstUser and
        // TotalRowHeight, and by any number from the host that names no option. CmdGetOption and
        // CmdSetOption therefore have to handle the special ones before they come here.
        default:                         return {};
    }
    // clang-format on
}

int32_t ReadField(CalendarArea& area, AreaOption option) {
    FieldValue value;
    FieldRead(OptionField(area, option), value);
    // Field values travel as double, which holds every int32_t exactly, so a whole number comes
    // back unchanged and only a fraction is cut off.
    return Truncate(value.number);
}

void WriteField(CalendarArea& area, AreaOption option, int32_t value) {
    FieldWrite(area, OptionField(area, option), {.number = static_cast<double>(value)});
}

// The views in which the width of a day can be set. CmdGetOption narrows this further, while
// Accepts also asks for the fixed scale.
bool HasDayWidth(ViewKind kind) {
    return ViewIsTimeGrid(kind) || kind == ViewKind::UserRows;
}

// The conditions beyond an option's range.
bool Accepts(const CalendarArea& area, AreaOption option, int32_t value) {
    // clang-format off
    switch (option) {
        // 0 and 10 pass, 9 does not. A refused value leaves the old width in place, because
        // CmdSetOption returns before it writes.
        case AreaOption::SideTableWidth:  return value == 0 || value >= kNarrowestSideTable;
        // The fixed scale must be switched on before the width is set: in the other order the
        // width is dropped without any error, and switching the scale on later does not bring it
        // back.
        case AreaOption::DayWidth:        return area.options.fixedScale && HasDayWidth(area.view.kind);
        case AreaOption::SecondsPerPixel: return area.options.fixedScale;
        case AreaOption::FirstUser:       return area.view.kind == ViewKind::UserColumns;
        default:                          return true;
    }
    // clang-format on
}

// Turns the stored scroll position back into an id, the form in which the host sets it. The answer
// is 0 if the position names no user or the view is not the user columns.
int32_t FirstShownUserId(const CalendarArea& area) {
    const AreaUser* user = ArrayAt(area.users.all, area.scroll.firstUser);
    return user && area.view.kind == ViewKind::UserColumns ? user->id : 0;
}

void ShowUserFirst(CalendarArea& area, int32_t id) {
    // UserIndexById answers 0 for an unknown id, which the maximum turns into position 1. An
    // unknown id thus shows the first user, where CmdScrollToUser answers NoSuchUser and leaves
    // the position alone.
    area.scroll.firstUser = id != 0 ? std::max(UserIndexById(area, id), 1) : 1;
    area.marks.redraw = true;
}

}  // namespace

int32_t CmdGetOption(CalendarArea& area, AreaOption option) {
    switch (option) {
        case AreaOption::DayWidth:
            // SplitDays is left out for reading only, so there the answer is 0 whatever the field
            // holds.
            return HasDayWidth(area.view.kind) && area.view.kind != ViewKind::SplitDays ? ReadField(area, option) : 0;
        case AreaOption::ShowTitlesReadOnly:
            // A second number for the ShowTitles field. It exists only here, not in the table, so
            // a write under this number does not reach the field.
            return area.options.showTitles;
        case AreaOption::TotalRowHeight:
            // A result of the layout, not a setting; it is as recent as the layout that stored it.
            return area.layout.totalRowHeight;
        case AreaOption::AllDayBandUsedHeight:
            return AllDayBandUsedHeight(area);
        case AreaOption::FirstUser:
            return FirstShownUserId(area);
        default:
            return ReadField(area, option);
    }
}

void CmdSetOption(CalendarArea& area, AreaOption option, int32_t value) {
    // Refusal is silent, as the command has no answer. A host that needs to know must read the
    // option back.
    if (!Accepts(area, option, value)) return;
    switch (option) {
        case AreaOption::MonthStartsAtFirst: {
            // The range has to be taken before the write, because the option changes which days
            // are shown. ReloadIfRangeMoved needs the old range to tell whether there is anything
            // to reload.
            const DateTimeSpan before = LayoutDisplayedRange(area);
            WriteField(area, option, value);
            return ReloadIfRangeMoved(area, before);
        }
        case AreaOption::LinkedArea:
            // The link is written first, so that the synchronisation already works with the new
            // one.
            WriteField(area, option, value);
            return AreaSyncLinked(area);
        case AreaOption::SideTableOffset:
            // With a maximum of 300, a request for 500 stores 300. A negative number passes
            // through the minimum unchanged and meets the lower limit of 0 in the table.
            return WriteField(area, option, std::min(value, area.scroll.sideTable.maximum));
        case AreaOption::FirstUser:
            // The value is a user's id, not a position; 0 goes back to the first user.
            return ShowUserFirst(area, value);
        case AreaOption::TextBesideBars:
            // Any value other than 0 is stored as 1, so 5 and -1 both switch the option on.
            return WriteField(area, option, value != 0);
        default:
            return WriteField(area, option, value);
    }
}

}  // namespace velto

// Commands that import and export iCalendar.
#include "commands/icalendar.h"

#include "core/utf8.h"
#include "ical/export.h"
#include "ical/import.h"
#include "model/area.h"

namespace velto {

ResultCode CmdImportICalendar(CalendarArea& area, const ByteArray& utf8, int32_t calendarId) {
    if (!SourceFind(area, calendarId)) return ResultCode::BadCalendar;
    // Nothing to import is a success even without a time zone, but the calendar must exist, as
    // that is checked first.
    if (utf8.empty()) return ResultCode::Ok;
    if (area.timeZone.empty()) return ResultCode::ICalAreaZoneNotSet;
    const ResultCode code = ICalImport(area, calendarId, BytesAsChars(utf8));
    // A failed import returns its code without asking for a redraw.
    if (code == ResultCode::Ok) area.marks.redraw = true;
    return code;
}

ResultCode CmdExportICalendar(CalendarArea& area, int32_t calendarId, ByteArray& utf8) {
    if (!SourceFind(area, calendarId)) return ResultCode::BadCalendar;
    if (area.timeZone.empty()) return ResultCode::ICalAreaZoneNotSet;
    utf8 = ICalExport(area, calendarId);
    return ResultCode::Ok;
}

ResultCode CmdExportICalendarText(CalendarArea& area, int32_t calendarId, InOut<UString>& text) {
    // The export goes to a local buffer, so the host's text is not touched until the export has
    // succeeded.
    ByteArray utf8;
    const ResultCode code = CmdExportICalendar(area, calendarId, utf8);
    if (code != ResultCode::Ok) return code;
    // The parameter starts with the host's text, and the next call appends, so the old text has to
    // go first.
    text.value = {};
    UStringAppendUtf8(text.value, BytesAsChars(utf8));
    return ResultCode::Ok;
}

}  // namespace velto

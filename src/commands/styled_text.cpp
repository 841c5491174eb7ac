// The commands that give an appointment's texts runs of fonts and colours.
#include "commands/styled_text.h"

#include "commands/values.h"
#include "model/area.h"

namespace velto {
namespace {

StyledText& TextOf(Appointment& appt, ApptText which) {
    if (which == ApptText::Title) return appt.title;
    return which == ApptText::Description ? appt.description : appt.tip;
}

// A number that names no text is ignored.
template <class Action>
ResultCode ForText(CalendarArea& area, ApptText which, int32_t key, Action action) {
    if (!InRange(which, ApptText::Title, ApptText::Tip)) return ResultCode::Ok;
    Appointment* appt = ApptFindByKey(area, key);
    if (!appt) return ResultCode::NoSuchAppointment;
    action(*appt, TextOf(*appt, which));
    return ResultCode::Ok;
}

const FontSpec& DefaultFont(const CalendarArea& area, const Appointment& appt, ApptText which) {
    return which == ApptText::Title ? StyleResolve(area, TextElement::AppointmentTitle, appt.titleFormat.styleId)
                                    : StyleResolve(area, TextElement::AppointmentText, appt.bodyFormat.styleId);
}

// A tip is shown by the host on a background of its own, so its words without a colour take the host's text colour
// rather than the box's, which is white at first.
Color16 DefaultColor(const Appointment& appt, ApptText which) {
    if (which == ApptText::Tip) return kNoTextColor;
    return which == ApptText::Title ? appt.colors.span.title : appt.colors.span.text;
}

}  // namespace

ResultCode CmdSetStyledText(CalendarArea& area, ApptText which, int32_t key, const UString& markup) {
    return ForText(area, which, key, [&](Appointment& appt, StyledText& text) {
        const Color16 color = DefaultColor(appt, which);
        StyledTextParse(text, markup, DefaultFont(area, appt, which), color);
        ApptRefreshSeries(area, appt);
        area.marks.redraw = true;
    });
}

ResultCode CmdClearStyledText(CalendarArea& area, ApptText which, int32_t key) {
    return ForText(area, which, key, [&](Appointment& appt, StyledText& text) {
        area.marks.redraw |= !text.runs.empty();
        ArrayFree(text.runs);
        ApptRefreshSeries(area, appt);
    });
}

OrFailure<int32_t> CmdCountStyledRuns(CalendarArea& area, ApptText which, int32_t key) {
    OrFailure<int32_t> count;
    count.code = ForText(area, which, key, [&](Appointment&, StyledText& text) { count.value = text.runs.count; });
    return count;
}

ResultCode CmdAddStyledRun(CalendarArea& area, ApptText which, int32_t key, int32_t first, int32_t last,
                           const UString& family, int32_t size, int32_t flags, int32_t red, int32_t green, int32_t blue,
                           double opacity) {
    if (first < 1 || last < first) return ResultCode::BadRange;
    return ForText(area, which, key, [&](Appointment& appt, StyledText& text) {
        if (!FontFits(size, flags) || !ChannelsFit(red, green, blue)) return;
        ArrayAppend(text.runs, {.font = FontFromCommand(family, size, flags),
                                .color = ColorFromChannels(red, green, blue, AlphaFromPercent(opacity)),
                                .start = first,
                                .end = last});
        ApptRefreshSeries(area, appt);
        area.marks.redraw = true;
    });
}

}  // namespace velto

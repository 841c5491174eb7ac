// The calendar fixture.
#include "tests/support/calendar_test.h"

#include "model/area.h"

namespace velto::test {

// Puts a calendar area on a headless form and records each event it reports. The constructor
// defines the callback method before it names it to the area and enables the events. The method
// stores each call in `heard` and answers with `react`, or 0 if none is set. Tests then send
// commands, or change the record directly, and read the events back.
CalendarTest::CalendarTest(host::FormArea placed) : area(host.CreateArea(placed)) {
    host.DefineMethod(u"Listen", [this](const host::MethodCall& call) {
        heard.push_back(call);
        return react ? react(call) : 0;
    });
    Listen();
}

void CalendarTest::Listen() {
    Call(Cmd::SetDisplayedDate, March(10));
    Call(Cmd::SetCallbackMethod, u"Listen");
    for (int32_t event = 1; event <= kAreaEventCount; ++event) Call(Cmd::EnableEvent, event, true);
}

void CalendarTest::Add(int32_t key, Moment start, Moment end, int32_t user, const Text& title) {
    EXPECT_EQ(Call(Cmd::AddAppointment, key, title, u"", false, start.date, start.time, end.date, end.time, user), 0);
}

void CalendarTest::AddAllDay(int32_t key, Date first, Date last, int32_t user, const Text& title) {
    EXPECT_EQ(Call(Cmd::AddAppointment, key, title, u"", true, first, 0, last, 0, user), 0);
}

void CalendarTest::AddStored(int32_t key, Moment start, Moment end, int32_t user) {
    // The command only takes a valid span, so the appointment is first added on an ordinary day
    // and its span is then overwritten.
    Add(key, {March(10)}, {March(10)}, user);
    const auto calDate = [](Date date) { return CalDate{date.day, date.month, date.year}; };
    ApptFindByKey(Record(), key)->span = SpanMake({calDate(start.date), start.time}, {calDate(end.date), end.time});
    // Writing to the record goes round the commands, so the new layout has to be asked for here.
    AreaRequestRelayout(Record());
}

void CalendarTest::ShowStored(Date date) {
    Record().view.baseDate = {date.day, date.month, date.year};
    AreaRequestRelayout(Record());
}

host::XmlElement CalendarTest::Svg() {
    // Cleared first, so that an export that writes nothing gives an empty element and not the last
    // picture.
    host.xml.lastExported = {};
    Call(Cmd::ExportPicture, ImageKind::Svg);
    return host.xml.lastExported;
}

Longs CalendarTest::ValuesOf(AreaEvent event) const {
    Longs values;
    for (const host::MethodCall& call : heard) {
        if (call.event == ToNumber(event)) values.push_back(call.value);
    }
    return values;
}

std::vector<ResultCode> CalendarTest::TakeFailures() {
    std::vector<ResultCode> codes;
    // The codes are collected before the failures are erased; other events stay in `heard`.
    for (const int32_t value : ValuesOf(AreaEvent::CommandFailed)) codes.push_back(ResultCode{value});
    std::erase_if(heard, [](const host::MethodCall& call) { return call.event == ToNumber(AreaEvent::CommandFailed); });
    return codes;
}

CalendarArea& CalendarTest::Record() {
    // The area must still exist, as the result of the search is used unchecked.
    return *AreaFindById<CalendarArea>(area);
}

}  // namespace velto::test

// Clicks, hovering, keys, the edit menu, drops, and the commands that ask what lies where.
#include "tests/interaction/input_test.h"

namespace velto::test {
namespace {

using enum AreaEvent;
using headless::machine;
using Pointing = InputTest;

constexpr host::Event kDeleteKey{.code = EventCode::Key, .key = 149};
constexpr int64_t kNotHandled = 112;

TEST_F(Pointing, ADoubleClickIsASecondPressOnTheSamePixelInTime) {
    Show(ViewKind::Days);
    EXPECT_EQ(Call(Cmd::GetClickKind), ClickKind::None);
    const PixelPoint point = On(kMeeting);
    Play({point});
    Play({.press = point, .followsAtOnce = true});
    EXPECT_EQ(Heard(), (Events{BeforeMove, AppointmentDoubleClick, DoubleClick}));
    EXPECT_EQ(Last(DoubleClick).value, kMeeting);
    EXPECT_EQ(Call(Cmd::GetClickKind), ClickKind::Double);
    Play({point});
    EXPECT_EQ(Call(Cmd::GetClickKind), ClickKind::Single);
    Play({.press = {point.x + 1, point.y}, .followsAtOnce = true});
    EXPECT_EQ(Call(Cmd::GetClickKind), ClickKind::Single);

    int32_t zone = 0;
    Date date;
    Call(Cmd::GetLastClick, &zone, &date);
    EXPECT_EQ(HitZone{zone}, HitZone::Content);
    EXPECT_EQ(date, March(11));
}

// The method that asks about the last click while it hears of one learns of that click.
TEST_F(Pointing, TheLastClickIsTheOneBeingReported) {
    Show(ViewKind::Days);
    std::vector<std::pair<HitZone, Date>> told;
    react = [&](const host::MethodCall&) {
        int32_t zone = 0;
        Date date;
        Call(Cmd::GetLastClick, &zone, &date);
        told.emplace_back(HitZone{zone}, date);
        return 0;
    };
    const std::tuple<PixelPoint, HitZone, Date> clicks[] = {{On(kHoliday), HitZone::AllDayBand, March(10)},
                                                            {On(kReview), HitZone::Content, March(13)},
                                                            {At(12, Time(9)), HitZone::Content, March(12)}};
    for (const auto& [point, zone, date] : clicks) {
        told.clear();
        Play({point});
        EXPECT_EQ(told, (std::vector(heard.size(), std::pair{zone, date}))) << date.day;
    }
}

TEST_F(Pointing, ClicksSelectAsTheModeAllows) {
    const std::pair<SelectionMode, Longs> cases[] = {
        {SelectionMode::None, {}}, {SelectionMode::Single, {kReview}}, {SelectionMode::Multiple, {kMeeting, kReview}}};
    for (const auto& [mode, selected] : cases) {
        Show(ViewKind::Days);
        Call(Cmd::SetSelectionMode, mode);
        Play({On(kMeeting)});
        Play({.press = On(kReview), .control = true});
        EXPECT_EQ(Selected(), selected);
        Play({{700, On(kHoliday).y}});
        EXPECT_EQ(Selected(), Longs{});
        EXPECT_EQ(Last(Click).first, 1);
        host.Send(area, EventCode::EditSelectAll);
        EXPECT_EQ(Selected().size(), mode == SelectionMode::Multiple ? 4u : 0u);
    }
    Show(ViewKind::Gantt);
    Play({{770, 500}, {On(kMeeting), On(kReview)}});
    EXPECT_EQ(Selected(), (Longs{kReview, kLocked}));
}

TEST_F(Pointing, AnEventIsSuppressedForOnePress) {
    Show(ViewKind::Days);
    Call(Cmd::SuppressEvent, Click);
    Play({At(12, Time(9))});
    EXPECT_EQ(Heard(), Events{});
    Play({At(12, Time(9))});
    EXPECT_EQ(Heard(), Events{Click});
}

TEST_F(Pointing, TheCursorTellsWhatAPressWouldDo) {
    const auto cursorAt = [&](PixelPoint point) { return PlayHover(host, area, point), machine.cursor; };
    Show(ViewKind::Days);
    EXPECT_EQ(cursorAt(On(kMeeting)), SystemCursor::Hand);
    EXPECT_EQ(cursorAt(On(kMeeting, DragKind::EndEdge)), SystemCursor::SizeVertical);
    EXPECT_EQ(cursorAt(On(kHoliday, DragKind::StartEdge)), SystemCursor::SizeHorizontal);
    EXPECT_EQ(cursorAt(On(kLocked)), SystemCursor::Forbidden);
    EXPECT_EQ(cursorAt({795, 300}), SystemCursor::Forbidden) << "a scroll bar leaves it alone";
    EXPECT_EQ(cursorAt(Middle(Part(AreaPart::AllDaySplitter))), SystemCursor::Arrow);
    Show(ViewKind::Gantt);
    EXPECT_EQ(cursorAt({100, 300}), SystemCursor::SizeHorizontal);
    EXPECT_EQ(cursorAt({0, 0}), SystemCursor::Arrow);
}

TEST_F(Pointing, ATipShowsOnceForEachVisitUnlessRefused) {
    Show(ViewKind::UserColumns);
    Call(Cmd::SetAppointmentProperty, kMeeting, ApptProperty::Tip, 0.0, u"Bring cake");
    const PixelPoint on = On(kMeeting), below = Later(on, Time(3));
    const auto visit = [&] {
        for (const PixelPoint point : {below, on, on}) PlayHover(host, area, point);
    };
    visit();
    ASSERT_EQ(host.tips.size(), 1u);
    EXPECT_EQ(host.tips[0].text, u"Bring cake");
    EXPECT_LT(host.tips[0].rect.top, On(kMeeting).y);
    EXPECT_GT(host.tips[0].rect.bottom, On(kMeeting).y);
    EXPECT_FALSE(host.tipsEnabled);

    Answer(BeforeTip, 1);
    visit();
    react = [&](const host::MethodCall& call) -> int32_t {
        return call.event == ToNumber(BeforeTip) ? int32_t{Call(Cmd::RemoveAppointment, kMeeting)} : 0;
    };
    visit();
    EXPECT_EQ(ValuesOf(BeforeTip).size(), 3u);
    EXPECT_EQ(host.tips.size(), 1u);
}

TEST_F(Pointing, DeletingSparesWhatIsLockedOrRefused) {
    Show(ViewKind::Days);
    host.Send(area, EventCode::EditSelectAll);
    Answer(EditMenu, 1);
    host.Send(area, EventCode::EditClear);
    host.Send(area, EventCode::EditRedo);
    EXPECT_EQ(ValuesOf(EditMenu), (Longs{6, 5, 7}));
    EXPECT_EQ(host.Send(area, {.code = EventCode::Key, .key = 'x'}).answer, kNotHandled);
    EXPECT_EQ(Call(Cmd::CountAppointments), 4);

    react = [&](const host::MethodCall& call) {
        if (call.event == ToNumber(Deleting) && call.value == kReview) Call(Cmd::RemoveAppointment, kReview);
        return call.value == kHoliday;
    };
    EXPECT_NE(host.Send(area, kDeleteKey).answer, kNotHandled);
    EXPECT_EQ(ValuesOf(Deleting), (Longs{kMeeting, kReview, kHoliday}));
    EXPECT_EQ(Selected(), (Longs{kHoliday, kLocked}));

    Set(AreaOption::DeleteKeys, 0);
    EXPECT_EQ(host.Send(area, kDeleteKey).answer, kNotHandled);
}

TEST_F(Pointing, DeletingAnOccurrenceLeavesItOutOfTheSeries) {
    Show(ViewKind::Days);
    Call(Cmd::SetRecurrenceFrequency, kMeeting, Frequency::Daily);
    Draw();
    Play({At(12, Time(12))});
    heard.clear();
    host.Send(area, kDeleteKey);
    EXPECT_EQ(Heard(), (Events{Deleting, OccurrenceDeleted}));
    Longs exceptions;
    Call(Cmd::GetRecurrenceExceptions, kMeeting, &exceptions);
    EXPECT_EQ(exceptions, Longs{host.Call(Cmd::ToTimestamp, March(12), Time(10))});
}

// A moved occurrence goes back to its place when the series is made again, unless the method keeps the move as the
// guide shows: it leaves the old start out of the series and adds an appointment of its own in the new place.
TEST_F(Pointing, AMovedOccurrenceStaysOnlyWhenTheMethodKeepsIt) {
    constexpr int32_t kOwnKey = 100;
    for (const bool keeps : {false, true}) {
        Show(ViewKind::Days);
        Call(Cmd::SetRecurrenceFrequency, kMeeting, Frequency::Daily);
        Draw();
        react = [&](const host::MethodCall& call) {
            if (!keeps || call.event != ToNumber(Moved) || Call(Cmd::GetEventOccurrence) == 0) return 0;
            Date oldDate;
            int32_t oldStart = 0;
            Call(Cmd::GetEventOldValues, &oldDate, &oldStart);
            Longs starts;
            Call(Cmd::GetRecurrenceExceptions, call.value, &starts);
            starts.push_back(host.Call(Cmd::ToTimestamp, oldDate, oldStart));
            Call(Cmd::SetRecurrenceExceptions, call.value, starts);
            Call(Cmd::AddAppointment, kOwnKey, u"Moved", u"", call.first, call.startDate, call.startTime, call.endDate,
                 call.endTime, call.second);
            return 0;
        };
        Play({At(12, Time(12)), {At(12, Time(13))}});
        Call(Cmd::SetAppointmentProperty, kMeeting, ApptProperty::Title, 0.0, u"Planning");  // makes the series again
        Draw();
        // The key, whether it is an occurrence, and the hour at which it starts
        std::vector<std::tuple<int32_t, bool, int32_t>> onTheTwelfth;
        for (const Appointment* appt : Record().appointments.all()) {
            const DateTimeSpan& span = appt->span;
            if (span.startDate.day == 12)
                onTheTwelfth.emplace_back(appt->key, appt->occurrence > 0, span.startSeconds / Time(1));
        }
        const auto expected = keeps ? std::tuple(kOwnKey, false, 11) : std::tuple(kMeeting, true, 10);
        EXPECT_EQ(onTheTwelfth, (std::vector{expected})) << keeps;
    }
}

TEST_F(Pointing, ASelectedLinkIsDeletedInPlaceOfTheTasks) {
    Show(ViewKind::Gantt);
    Play({On(kMeeting)});
    Play({OnLink()});
    Answer(LinkDeleting, 1);
    host.Send(area, EventCode::EditClear);
    EXPECT_EQ(Record().links.count, 1);
    react = nullptr;
    host.Send(area, EventCode::EditClear);
    EXPECT_EQ(Record().links.count, 0);
    EXPECT_EQ(Selected(), Longs{kMeeting});
}

TEST_F(Pointing, ADropIsReportedAndItsSourceKept) {
    Show(ViewKind::Gantt);
    const auto y = static_cast<int16_t>(On(kReview).y);
    host::Event drop{.code = EventCode::Drop, .drop = {{170, y, std::string(255, 'n'), 70000, -3}}};
    host.Send(area, drop);
    EXPECT_EQ(Last(Drop).value, kReview);
    EXPECT_EQ(Last(Drop).startDate, March(10));
    drop.withoutData = true;
    host.Send(area, drop);
    EXPECT_EQ(Heard(), Events{Drop});

    for (const bool pointerVariables : {true, false}) {
        host.pointerVariables = pointerVariables;
        host::Pointer source;
        int32_t first = 0, second = 0;
        Call(Cmd::GetDragSource, &source, &first, &second);
        EXPECT_TRUE(source.variableName.starts_with("nnn") && source.variableName.size() < kHostPointerSize);
        EXPECT_EQ((Longs{first, second}), (Longs{70000, -3}));
    }
}

TEST_F(Pointing, CommandsTellWhatLiesUnderAPoint) {
    const auto infoAt = [&](int32_t id, PixelPoint point) {
        return host::ToUtf8(host.Call(Cmd::GetDropInfo, id, 1.0 * point.x, 1.0 * point.y).text());
    };
    Show(ViewKind::Days);
    EXPECT_EQ(infoAt(area, {On(kReview).x, On(kHoliday).y}),
              R"({"destination":2,"date":"20250313","time":0,"fullday":true,"user_reference":0,)"
              R"("column_reference":0,"appointment_reference":0,"appointment_line_reference":0})");
    EXPECT_TRUE(infoAt(99, {5, 5}).starts_with(R"({"destination":0,"date":"00000000","time":0,"fullday":false,)"));

    Show(ViewKind::Gantt);
    EXPECT_TRUE(infoAt(area, Middle(Part(AreaPart::Cell, kNotes, kReview)))
                    .ends_with(R"("column_reference":5,"appointment_reference":0,"appointment_line_reference":2})"));
    EXPECT_EQ(Part(AreaPart{12}), RectF{});
    EXPECT_EQ(Part(AreaPart::Appointment, 99), RectF{});

    Show(ViewKind::UserRows);
    Date date;
    int32_t time = 0, inBand = 1, user = 0, key = 0;
    const PixelPoint point = Middle(Part(AreaPart::Appointment, kReview));
    Call(Cmd::GetInfoAtPoint, point.x, point.y, &date, &time, &inBand, &user, &key);
    EXPECT_EQ((Longs{date.day, inBand, user, key}), (Longs{13, 0, 2, kReview}));
    EXPECT_NEAR(time, Time(12), Time(0, 30));
}

}  // namespace
}  // namespace velto::test

// The pass as a whole: what it lists, what it leaves behind, and exports, prints and the Scrolled event.
#include "model/area.h"
#include "tests/headless/machine.h"
#include "tests/support/calendar_test.h"
#include "views/shown.h"

namespace velto::test {
namespace {

Longs KeysOf(std::span<Appointment* const> appts) {
    Longs keys;
    for (const Appointment* appt : appts) keys.push_back(appt->key);
    return keys;
}

class RenderPassTest : public CalendarTest {
protected:
    RenderPassTest() { Call(Cmd::SetOption, AreaOption::ReloadOnRangeChange, false); }

    Longs Listed() {
        Draw();
        return KeysOf(ViewAppointmentsInListOrder(Record()));
    }

    Appointment& Appt(int32_t key) { return *ApptFindByKey(Record(), key); }

    std::pair<double, double> SvgSize() {
        const host::XmlElement svg = Svg();
        return {svg.Number("width"), svg.Number("height")};
    }
};

TEST_F(RenderPassTest, ListsWhatIsVisibleInTheDisplayedRange) {
    Add(1, {March(12), Time(9)}, {March(12), Time(10)});
    Add(2, {March(3)}, {March(10)});
    Add(3, {March(17)}, {March(18)});
    for (const int32_t key : {4, 5}) Add(key, {March(11), Time(9)}, {March(11), Time(10)});
    Appt(4).calendarId = 99;
    Appt(5).rule = {.frequency = Frequency::Yearly, .exceptions = {Appt(5).span.start}};
    EXPECT_EQ(Listed(), (Longs{1, 2}));
    EXPECT_TRUE(Appt(3).visible);
    EXPECT_FALSE(Appt(4).visible || Appt(5).visible);

    Call(Cmd::SetDisplayedDate, March(12));
    EXPECT_EQ(Listed(), (Longs{1, 3}));
    Call(Cmd::RemoveAppointment, 1);
    EXPECT_EQ(Listed(), (Longs{3}));
}

TEST_F(RenderPassTest, AUsersListIsInDrawingOrderInColumnsAndInListOrderOnRows) {
    Add(1, {March(10), Time(11)}, {March(10), Time(12)}, 7);
    Add(2, {March(10), Time(9)}, {March(10), Time(10)}, 8);
    Add(3, {March(10), Time(9)}, {March(10), Time(10)}, 7);
    for (const auto& [kind, keys] : {std::pair(ViewKind::UserColumns, Longs{3, 1}), {ViewKind::UserRows, {1, 3}}}) {
        Call(Cmd::SetView, kind);
        Draw();
        EXPECT_EQ(KeysOf(ViewAppointmentsOfUser(Record(), 7)), keys);
    }
}

TEST_F(RenderPassTest, TheMonthGridLeavesOutWhatLiesWhollyOnHiddenWeekdays) {
    AddAllDay(1, March(15), March(16));
    AddAllDay(2, March(14), March(15));
    AddAllDay(3, March(16), March(17));
    Call(Cmd::SetView, ViewKind::Month);
    Call(Cmd::SetMonthDaysPerWeek, 5);
    Draw();
    Record().layout.visible = Record().layout.displayed;
    for (const int32_t key : {1, 2, 3}) EXPECT_EQ(ViewShowsAppointment(Record(), Appt(key)), key != 1) << key;
}

TEST_F(RenderPassTest, ADrawClearsTheMarksAndStartsTheTimeForADoubleClick) {
    Record().input.clickKind = ClickKind::Single;
    Record().input.clickAwaitsDraw = true;
    Draw();
    EXPECT_FALSE(host.WantsRedraw(area));
    const uint32_t drawn = headless::machine.ticks++;
    Draw();
    EXPECT_EQ(Record().input.clickTick, drawn);
}

TEST_F(RenderPassTest, AScrollIsReportedOnceAndItsMethodMayDoAnything) {
    Add(1, {March(12), Time(9)}, {March(12), Time(10)});
    const std::function<void()> passes[] = {[&] { Draw(); }, [&] { Svg(); },
                                            [&] { host.Send(area, EventCode::Print); }};
    for (const auto& pass : passes) {
        heard.clear();
        react = [&](const host::MethodCall& call) {
            EXPECT_EQ(std::pair(call.startDate, call.endDate), std::pair(March(10), March(16)));
            pass();
            Call(Cmd::SetVisibleHours, 5);
            return 0;
        };
        Record().scroll.pending = ScrollKind::Horizontal;
        pass();
        EXPECT_EQ(ValuesOf(AreaEvent::Scrolled), Longs{ToNumber(ScrollKind::Horizontal)});
        EXPECT_TRUE(host.WantsRedraw(area));
    }

    react = [&](const host::MethodCall&) { return Call(Cmd::FreeArea), 0; };
    Record().scroll.pending = ScrollKind::Vertical;
    Draw();
    EXPECT_EQ(Call(Cmd::AreaExists), 0);
}

TEST_F(RenderPassTest, APictureIsAsLargeAsTheAreaLessItsBarsOrAsSet) {
    EXPECT_EQ(SvgSize(), std::pair(783.0, 600.0));
    Call(Cmd::SetOption, AreaOption::ExportWidth, 300);
    EXPECT_EQ(SvgSize(), std::pair(783.0, 600.0));
    Call(Cmd::SetOption, AreaOption::ExportHeight, 200);
    EXPECT_EQ(SvgSize(), std::pair(300.0, 200.0));

    area = host.Call(Cmd::CreateOffscreenArea, 640, 480);
    EXPECT_EQ(SvgSize(), std::pair(640.0, 480.0));
}

// The headless build can make no bitmap.
TEST_F(RenderPassTest, AnExportThatCannotBeMadeIsAFailure) {
    for (const int32_t format : {0, ToNumber(ImageKind::Pdf), 11, ToNumber(ImageKind::Png)}) {
        EXPECT_TRUE(Call(Cmd::ExportPicture, format).undefined());
        EXPECT_EQ(TakeFailures(), std::vector{ResultCode::ExportFailed}) << format;
    }
    EXPECT_FALSE(Call(Cmd::ExportPicture, ImageKind::Emf).undefined());
    EXPECT_TRUE(TakeFailures().empty());
}

}  // namespace
}  // namespace velto::test

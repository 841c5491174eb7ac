// Making and freeing calendar areas, also from inside their own events.
#include "core/plugin_state.h"
#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

class AreaLife : public CalendarTest {
protected:
    // Leaves two linked appointments, so that removing the first calls the method.
    void UseEverything() {
        Call(Cmd::AddUser, 1, u"Ada");
        Call(Cmd::SetUserProperty, 1, 8, 0, u"Room 4");
        Add(1, {March(10), Time(9)}, {March(10), Time(10)}, 1);
        AddAllDay(2, March(11), March(12), 1);
        Call(Cmd::SetRecurrenceFrequency, 1, Frequency::Daily);
        Call(Cmd::SetStyledText, 3, 1, u"<SPAN STYLE=\"font-weight:bold\">Tip</SPAN>");
        Call(Cmd::SetAppointmentGradient, 1, Reals{0, 1});
        Call(Cmd::AddLink, 1, 1, 2, LinkType::FinishToStart);
        Call(Cmd::AddLink, 2, 1, 2, LinkType::StartToStart);
        Call(Cmd::AddGroup, Reals{1, 2});
        Call(Cmd::AddCalendar, 5);
        Call(Cmd::AddColumn, 1, 80, u"Cost", u"in euros");
        Call(Cmd::SetColumnCell, 1, 1, u"12");
        Call(Cmd::AddStyle, 1, u"Arial", 14);
        Call(Cmd::AssignStyle, 1, TextElement::Labels);
        Call(Cmd::AddPictureFromFile, 1, host.Call(Cmd::GetResourcesFolder).text() + u"check.png");
        Call(Cmd::SetMarkedDayText, March(12), u"Fair");
        Call(Cmd::AddTimeHighlight, Time(12), Time(13), Date{}, 1, 0, 0, 0, 50, u"Lunch");
        Call(Cmd::SetDayHeaderFormats, Texts{u"%A", u"%a"});
        Call(Cmd::SetLineDash, LineKind::MajorGrid, 0, Reals{1, 2});
        Call(Cmd::AddUndimmedAppointment, 1);
        Call(Cmd::SuppressEvent, AreaEvent::Click);
        Draw();
        EXPECT_EQ(TakeFailures(), std::vector<ResultCode>{});
    }
};

TEST_F(AreaLife, AnswersTheHostsQuestions) {
    const int32_t other = host.CreateArea({.rect = {10, 0, 210, 50}}, true);
    EXPECT_EQ(other, area + 1);
    EXPECT_EQ(host.Send(other, EventCode::HeightQuery).answer, 200);
    EXPECT_EQ(host.Send(other, EventCode::FocusQuery).answer, 101);
    EXPECT_EQ(host.Send(other, EventCode{44}).answer, 112);
    EXPECT_TRUE(host.WantsRedraw(other));

    host.Send(other, EventCode::Destroy);
    host.Send(other, EventCode::Destroy);
    EXPECT_EQ(host.Call(Cmd::AreaExists, other), 0);
    EXPECT_EQ(host.Send(other, EventCode::HeightQuery).answer, 0);
    EXPECT_EQ(host.Send(other, EventCode{44}).answer, 112);
}

TEST_F(AreaLife, AnOffscreenAreaNeedsASizeAndARunningPlugIn) {
    EXPECT_EQ(host.Call(Cmd::CreateOffscreenArea, 0, 10), 0);
    EXPECT_EQ(host.Call(Cmd::CreateOffscreenArea, 10, -1), 0);
    const int32_t offscreen = host.Call(Cmd::CreateOffscreenArea, 800, 600);
    EXPECT_EQ(host.Send(offscreen, EventCode::HeightQuery).answer, 600);
    EXPECT_FALSE(host.WantsRedraw(offscreen));

    host.Shutdown();
    EXPECT_EQ(host.Call(Cmd::CreateOffscreenArea, 800, 600), 0);
    EXPECT_EQ(host.CreateArea({}), 0);
}

TEST_F(AreaLife, LoadsItsPicturesAndWorksWithoutThem) {
    const AreaIcons& icons = Record().look.icons;
    for (const ImageRecord* icon : {&icons.arrowLeft, &icons.arrowRight, &icons.arrowUp, &icons.arrowDown,
                                    &icons.currentTime, &icons.currentTimeVertical, &icons.user}) {
        EXPECT_FALSE(icon->empty());
    }
    EXPECT_EQ(std::ranges::count_if(Record().pictures, [](auto& picture) { return !picture.image.empty(); }), 6);

    // The pictures are read once a run, so a run from elsewhere reads them there again.
    BundleSetModulePath(u"");
    host.Start();
    area = host.Call(Cmd::CreateOffscreenArea, 800, 600);
    EXPECT_TRUE(Record().look.icons.user.empty());
    EXPECT_TRUE(std::ranges::all_of(Record().pictures, [](auto& picture) { return picture.image.empty(); }));
    Call(Cmd::AddUser, 1);
    Call(Cmd::SetUserPicture, 1, kPictureCheck);
    EXPECT_EQ(Record().users.all[0].pictureId, kPictureCheck);
}

TEST_F(AreaLife, AFullyUsedAreaGivesBackEveryBuffer) {
    const int32_t before = LiveBuffers();
    area = host.CreateArea({.rect = {0, 0, 600, 800}});
    UseEverything();
    EXPECT_GT(LiveBuffers(), before);
    Call(Cmd::FreeArea);
    EXPECT_EQ(LiveBuffers(), before);
}

TEST_F(AreaLife, AMethodThatFreesItsAreaHearsNoMore) {
    UseEverything();
    react = [&](const host::MethodCall&) {
        Call(Cmd::FreeArea);
        EXPECT_EQ(Call(Cmd::RemoveAppointment, 2), ResultCode::NoSuchArea);
        return 0;
    };
    EXPECT_EQ(Call(Cmd::RemoveAppointment, 1), ResultCode::Ok);
    EXPECT_EQ(ValuesOf(AreaEvent::LinkDeleting), Longs{1});
    EXPECT_EQ(host.Call(Cmd::AreaExists, area), 0);
}

TEST_F(AreaLife, AMethodMayShutThePlugInDown) {
    UseEverything();
    react = [&](const host::MethodCall&) { return host.Shutdown(), 0; };
    Call(Cmd::RemoveAppointment, 1);
    EXPECT_EQ(ValuesOf(AreaEvent::LinkDeleting), Longs{1});
    EXPECT_EQ(LiveBuffers(), 0);
}

TEST_F(AreaLife, AfterASecondStartAnOldAreaDoesNotSpeakForTheOneThatTookItsId) {
    CalendarArea& old = Record();
    react = [&](const host::MethodCall&) {
        host.Start();
        EXPECT_EQ(host.CreateArea({}), area);
        AreaRequestRedraw(old, RedrawReason::AfterEvent);
        AreaFireEvent(old, AreaEvent::Click);
        return 0;
    };
    Call(Cmd::SetDisplayedDate, March(17));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(host.redrawRequests, 0);
}

}  // namespace
}  // namespace velto::test

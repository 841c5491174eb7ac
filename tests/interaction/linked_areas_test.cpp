// Areas that follow another's days load those days, as the area they follow does, and never without end.
#include "tests/interaction/input_test.h"

namespace velto::test {
namespace {

using enum ScrollRequest;
using headless::ClickScrollBar;

Date DaysLater(Date date, int32_t days) {
    const CalDate later = DateAddDays({date.day, date.month, date.year}, days);
    return {later.day, later.month, later.year};
}

class LinkedAreas : public InputTest {
protected:
    // An area on the same form, below the first one, that listens as it does.
    int32_t AddArea(int16_t width = 800) {
        const int32_t id = host.CreateArea({.rect = {600, 0, 900, width}});
        host.Call(Cmd::SetCallbackMethod, id, u"Listen");
        host.Call(Cmd::EnableEvent, id, AreaEvent::Reload, true);
        host.Call(Cmd::SetView, id, ViewKind::Gantt);
        return id;
    }
    void Wheel(PixelPoint point, int16_t steps) {
        PlayHover(host, area, point);
        host.Send(area, {.code = EventCode::Wheel, .wheelSteps = steps, .horizontal = true});
    }
    void Link(int32_t from, int32_t to) { host.Call(Cmd::SetOption, from, AreaOption::LinkedArea, to); }

    // The spans of the Reload events that one area heard.
    std::vector<Dates> ReloadsOf(int32_t id) const {
        std::vector<Dates> spans;
        for (const host::MethodCall& call : heard) {
            if (call.area == id && call.event == ToNumber(AreaEvent::Reload))
                spans.push_back({call.startDate, call.endDate});
        }
        return spans;
    }
    Dates DisplayedDays(int32_t id) {
        Date first, last;
        int32_t start = 0, end = 0;
        host.Call(Cmd::GetDisplayedRange, id, &first, &start, &last, &end);
        return {first, last};
    }
};

// A host that loads on the Reload event finds the follower's new days filled, whatever moved them, once for each move.
TEST_F(LinkedAreas, AFollowerLoadsTheDaysItIsMovedTo) {
    Show(ViewKind::UserRows);
    const int32_t follower = AddArea();
    int32_t key = 100;
    react = [&](const host::MethodCall& call) {
        if (call.area == follower && call.event == ToNumber(AreaEvent::Reload)) {
            host.Call(Cmd::AddAppointment, follower, ++key, u"Loaded", u"", true, call.endDate, 0, call.endDate, 0, 0);
        }
        return 0;
    };
    std::function<void()> drawFollower;
    const WindowHandle bar = Record().scroll.horizontalBar.window;
    const std::tuple<const char*, std::function<void()>, size_t> moves[] = {
        {"linking", [&] { Set(AreaOption::LinkedArea, follower); }, 1},
        {"the wheel",
         [&] {
             Wheel({400, 400}, -3);
         },
         0},
        // The host draws the follower while the zoom goes on; its days load once, at the release.
        {"a zoom that adds days",
         [&] {
             Play({{500, 5}, {{400, 5}, {340, 5}}}, drawFollower);
         },
         1},
        {"the displayed date", [&] { Call(Cmd::SetDisplayedDate, March(17)); }, 1},
        {"the day count", [&] { Call(Cmd::SetDayCount, 20); }, 1},
        {"the visible days", [&] { Call(Cmd::SetVisibleDays, 4); }, 0},
        {"going to a date", [&] { Call(Cmd::GotoDate, March(20)); }, 0},
        // Given days of its own, the follower is brought back by a scroll bar, which moves outside any call of the
        // host; it loads at its next event, before it draws.
        {"a scroll bar",
         [&] {
             host.Call(Cmd::SetDisplayedDate, follower, March(3));
             heard.clear();
             ClickScrollBar(bar, LineForward);
             EXPECT_TRUE(ReloadsOf(follower).empty());
             host.Send(follower, EventCode::Draw);
             EXPECT_FALSE(AreaFindById<CalendarArea>(follower)->marks.redraw) << "drawn with what it loaded";
         },
         1},
    };
    for (const auto& [name, move, reloads] : moves) {
        SCOPED_TRACE(name);
        heard.clear();
        drawFollower = [&] {
            host.Send(follower, EventCode::Draw);
            EXPECT_TRUE(ReloadsOf(follower).empty()) << "not while the mouse is held";
        };
        move();
        const Dates days = DisplayedDays(follower);
        EXPECT_EQ(DisplayedDays(area), days);
        EXPECT_EQ(host.Call(Cmd::GetVisibleDays, follower), Call(Cmd::GetVisibleDays));
        ASSERT_EQ(ReloadsOf(follower).size(), reloads);
        if (reloads == 0) continue;
        EXPECT_EQ(ReloadsOf(follower).back(), days);
        EXPECT_EQ(host.Call(Cmd::AppointmentExists, follower, key), 1) << "what it loaded stays";
        Draw();
    }
}

// The leader's method moves the leader's days while it loads them. Both areas load the days they end on; the follower
// hears of no others.
TEST_F(LinkedAreas, AFollowerLoadsTheDaysThatTheLeadersMethodMovedTo) {
    Show(ViewKind::UserRows);
    const int32_t follower = AddArea();
    Link(area, follower);
    bool moved = false;
    react = [&](const host::MethodCall& call) {
        if (call.area == area && call.event == ToNumber(AreaEvent::Reload) && !std::exchange(moved, true))
            Call(Cmd::SetDisplayedDate, DaysLater(call.startDate, 14));
        return 0;
    };
    const std::pair<const char*, std::function<void()>> reloads[] = {
        {"a reload", [&] { Call(Cmd::Reload); }},
        {"another date", [&] { Call(Cmd::SetDisplayedDate, March(3)); }},
    };
    for (const auto& [name, reload] : reloads) {
        SCOPED_TRACE(name);
        moved = false;
        heard.clear();
        reload();
        const Dates days = DisplayedDays(area);
        EXPECT_EQ(DisplayedDays(follower), days);
        ASSERT_EQ(ReloadsOf(area).size(), 2u);
        EXPECT_EQ(ReloadsOf(area).back(), days);
        EXPECT_EQ(ReloadsOf(follower), std::vector<Dates>{days});
        heard.clear();
        for (const int32_t id : {area, follower}) host.Send(id, EventCode::Draw);
        EXPECT_EQ(ValuesOf(AreaEvent::Reload), Longs{}) << "nothing is left to load";
    }
}

// Each area's method scrolls as it loads, and in the second round also moves its own days a day on, against its
// link. Following goes round the areas and ends, with nothing left to load; where only the first area's days move,
// each area hears one Reload.
TEST_F(LinkedAreas, FollowingEndsBetweenAreasLinkedBothWaysAndRoundAChain) {
    Show(ViewKind::UserRows);
    bool movesDays = false;
    react = [&](const host::MethodCall& call) {
        if (call.event == ToNumber(AreaEvent::Reload)) {
            if (movesDays) host.Call(Cmd::SetDisplayedDate, call.area, DaysLater(call.startDate, 1));
            host.Call(Cmd::GotoDate, call.area, DaysLater(call.startDate, 2));
        }
        return 0;
    };
    const int32_t second = AddArea();
    const int32_t third = AddArea();
    const std::pair<const char*, std::vector<int32_t>> linkings[] = {
        {"both ways", {area, second, area}},
        {"a chain", {area, second, third}},
        {"a ring", {area, second, third, area}},
    };
    Date date = March(10);
    for (const bool moves : {false, true}) {
        for (const auto& [name, chain] : linkings) {
            SCOPED_TRACE(testing::Message() << name << (moves ? ", moving days" : ""));
            movesDays = moves;
            for (const int32_t id : {area, second, third}) Link(id, 0);
            for (size_t link = 1; link < chain.size(); ++link) Link(chain[link - 1], chain[link]);
            heard.clear();
            date = DaysLater(date, 30);
            Call(Cmd::SetDisplayedDate, date);
            Wheel({400, 400}, -3);
            EXPECT_EQ(ReloadsOf(area).front().front(), date);
            for (const int32_t id : {area, second, third}) {
                if (!moves) EXPECT_EQ(ReloadsOf(id).size(), size_t{std::ranges::count(chain, id) > 0}) << id;
            }
            heard.clear();
            for (const int32_t id : {area, second, third}) host.Send(id, EventCode::Draw);
            EXPECT_EQ(ValuesOf(AreaEvent::Reload), Longs{}) << "nothing is left to load";
        }
    }
}

// A follower narrower than the area it follows has a scale of its own, and so it follows by time: whatever moves
// the leader, the follower shows from the same moment, before and after it is drawn.
TEST_F(LinkedAreas, AFollowerOfAnotherWidthShowsFromTheSameMoment) {
    Show(ViewKind::UserRows);
    Set(AreaOption::ReloadOnRangeChange, 0);
    Call(Cmd::SetDayCount, 28);
    Draw();
    const int32_t follower = AddArea(700);
    host.Call(Cmd::SetView, follower, ViewKind::UserRows);
    Link(area, follower);
    const WindowHandle bar = Record().scroll.horizontalBar.window;
    const RectF content = Record().layout.content;
    const PixelPoint meeting = On(kMeeting);
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"going to a date", [&] { Call(Cmd::GotoDate, March(17)); }},
        {"a page", [&] { ClickScrollBar(bar, PageForward); }},
        {"a line", [&] { ClickScrollBar(bar, LineBack); }},
        {"the thumb", [&] { ClickScrollBar(bar, ThumbTrack, 700); }},
        {"the wheel",
         [&] {
             Wheel({400, 400}, -3);
         }},
        {"a zoom in",
         [&] {
             Play({{500, 5}, {{560, 5}, {600, 5}}});
         }},
        {"a zoom out",
         [&] {
             Play({{300, 5}, {{260, 5}}});
         }},
        {"the visible days", [&] { Call(Cmd::SetVisibleDays, 3); }},
        {"an auto-scroll",
         [&] {
             Call(Cmd::GotoDate, March(11));
             Draw();
             Play({On(kMeeting), std::vector(5, PixelPoint{Truncate(content.right) + 20, meeting.y})});
         }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        const Timestamp before = InSight(area).start;
        move();
        Draw();
        EXPECT_NE(InSight(area).start, before) << "moves nothing";
        const float pixel = AreaFindById<CalendarArea>(follower)->options.secondsPerPixel;
        EXPECT_NEAR(InSight(follower).start, InSight(area).start, pixel);
        host.Send(follower, EventCode::Draw);
        EXPECT_NEAR(InSight(follower).start, InSight(area).start, pixel) << "after its own draw";
        EXPECT_EQ(DisplayedDays(follower), DisplayedDays(area));
    }
}

}  // namespace
}  // namespace velto::test

// Lanes, lane counts, row heights and the drawing order, against the plain method that compares every pair.
#include "views/lanes.h"

#include <map>
#include <random>
#include <set>

#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

// ---- The plain method ----

// Its appointments are not drawn, and take no room.
constexpr int32_t kHiddenCalendar = 5;

// One stretch of an entry's time in seconds, half-open: it covers its start but not its end. Lanes
// count from 1, so a segment that meets nothing stays in lane 1 of 1, and so do all segments in
// the views without lanes.
struct PlainSegment {
    Timestamp start = 0;
    Timestamp end = 0;
    int32_t lane = 1;
    int32_t laneCount = 1;
};

// `span` is what gets laid out and can differ from the appointment's own: a group's span replaces
// it, and one of no length may gain a second. Cut gives each entry at least one segment, so
// `segments[0]` can be read without a check.
struct PlainEntry {
    const Appointment* appt = nullptr;
    DateTimeSpan span;
    std::vector<PlainSegment> segments;
};

// The constructor does all the work and the tests only read the result: `entries` ends up in
// drawing order with the lanes in its segments, and `userLanes` tells how many lanes a user needs.
// The entries point at the area's appointments, so these must stay in place while this object is
// used.
struct PlainLanes {
    ViewKind kind;
    DateTimeSpan range;
    std::vector<PlainEntry> entries;
    std::map<int32_t, int32_t> userLanes;
    std::set<int32_t> drawnUsers;  // those that exist and are not hidden

    explicit PlainLanes(const CalendarArea& area) : kind(area.view.kind), range(area.layout.shown.range) {
        for (const AreaUser& user : area.users.all) {
            if (user.visible) drawnUsers.insert(user.id);
        }
        for (const Appointment* appt : area.appointments.all()) {
            if (appt->calendarId == kHiddenCalendar) continue;
            const AppointmentGroup* group = GroupFind(area, appt->groupId);
            // Members of a group all get the group's span, so they are cut into like segments
            // where they are drawn alike. Place relies on that when it copies the segments of one
            // member to another.
            entries.push_back({appt, group ? group->span : appt->span});
            // One of no length is drawn, and takes room, as one of a second, within its day.
            DateTimeSpan& span = entries.back().span;
            // At the last second of a day it stays empty, since one second more would end it on
            // the next day.
            if (!group && span.end == span.start && span.startSeconds < kLastSecondOfDay) ++span.end;
        }
        // Place looks only at earlier entries, so this order decides who gets the low lanes. The
        // sort is stable: those that start together keep the order of the record.
        std::ranges::stable_sort(entries, {}, [](const PlainEntry& entry) { return entry.span.start; });
        for (PlainEntry& entry : entries) Cut(entry);
        if (!ViewHasLanes(kind)) return;
        for (PlainEntry& entry : entries) Place(entry);
        // This needs a loop of its own after the last Place, because an entry may overlap one that
        // starts later and gets a higher lane.
        for (PlainEntry& entry : entries) Count(entry);
        // Within a lane, the stable sort keeps the order by start. It has to come last, as Place
        // and Count depend on the order by start alone.
        std::ranges::stable_sort(entries, {}, [](const PlainEntry& entry) { return entry.segments[0].lane; });
    }

    // In these two views an appointment is a single segment from start to end, however many days
    // it runs.
    bool CutsDays() const { return kind != ViewKind::UserRows && kind != ViewKind::MonthRows; }

    bool InAllDayBand(const PlainEntry& entry) const { return ViewIsTimeGrid(kind) && entry.appt->allDay; }

    // Where there are users, an appointment takes room only in the places of those that are drawn.
    bool IsDrawn(int32_t userId) const { return !ViewHasUsers(kind) || drawnUsers.contains(userId); }
    bool IsDrawnForAnyone(const PlainEntry& entry) const {
        return !ViewHasUsers(kind) || std::ranges::any_of(entry.appt->users, [&](const auto& user) {
            return drawnUsers.contains(user.userId);
        });
    }
    int32_t FirstDrawnUser(const Appointment& appt) const {
        for (const AppointmentUserEntry& user : appt.users) {
            if (IsDrawn(user.userId)) return user.userId;
        }
        // Count may then raise the lanes of user 0, which no test reads, as the users are numbered
        // from 1.
        return 0;
    }

    // A bar of the all-day band has one segment over the displayed days that it runs through.
    void Cut(PlainEntry& entry) const {
        if (InAllDayBand(entry)) {
            // A bar wholly outside the range gets an end at or before its start, at an edge of the
            // range or beyond it, and so meets no other bar.
            entry.segments.push_back({std::max(entry.span.start, range.start), std::min(entry.span.end, range.end)});
            return;
        }
        Timestamp start = entry.span.start;
        // From 10:30 on 10 March to 2:00 on 11 March gives 10:30 to 23:59:59 and 0:00 to 2:00. A
        // day's segment stops at the last second, not at midnight, so that its end still has the
        // date of that day, which ExpectSegments reads. An end at midnight leaves an empty last
        // segment, which meets nothing.
        for (CalDate day = entry.span.startDate; CutsDays() && day != entry.span.endDate; day = DateNextDay(day)) {
            entry.segments.push_back({start, DateToSeconds(day, kLastSecondOfDay)});
            start = DateToSeconds(day, kSecondsPerDay);
        }
        entry.segments.push_back({start, entry.span.end});
    }

    // Members of a group share lanes where they are drawn alike: in the band, or outside it.
    bool InOneGroup(const PlainEntry& a, const PlainEntry& b) const {
        return a.appt->groupId != 0 && a.appt->groupId == b.appt->groupId && InAllDayBand(a) == InAllDayBand(b);
    }

    // Visits the segments of the others that compete with one of the entry's.
    void ForRivals(std::span<const PlainEntry> others, const PlainEntry& entry, const PlainSegment& segment,
                   auto visit) const {
        for (const PlainEntry& other : others) {
            const auto isShared = [&](const auto& user) {
                return IsDrawn(user.userId) && ApptFindUser(*other.appt, user.userId) != nullptr;
            };
            // The entry is told from the others by its address, so callers must pass the element
            // of `entries` itself, not a copy.
            if (&other == &entry || InOneGroup(entry, other)) continue;
            if (ViewHasUsers(kind) && std::ranges::none_of(entry.appt->users, isShared)) continue;
            // The all-day band and the hours below it have lanes of their own.
            if (ViewIsTimeGrid(kind) && other.appt->allDay != entry.appt->allDay) continue;
            for (const PlainSegment& rival : other.segments) {
                // Touching is not overlapping: 9:00 to 10:00 and 10:00 to 11:00 do not meet, as
                // 10:00 is not less than 10:00.
                if (segment.start < rival.end && rival.start < segment.end) visit(other, rival);
            }
        }
    }

    void Place(PlainEntry& entry) const {
        // The elements before this one already have their lanes; those after it are still at lane
        // 1 and must not be looked at.
        const std::span<const PlainEntry> earlier(entries.data(), &entry);
        const auto leader = std::ranges::find_if(earlier, [&](const auto& other) { return InOneGroup(entry, other); });
        if (leader != earlier.end()) {
            // The first member found its lanes against its own rivals. Later members take them
            // over without a search, even if their users differ.
            entry.segments = leader->segments;
            return;
        }
        // Each segment takes the lowest free lane by itself, so an appointment can change lanes
        // from day to day. With lanes 1, 2 and 4 taken, it stops at lane 3 with a lane count of 3.
        for (PlainSegment& segment : entry.segments) {
            std::vector<int32_t> taken;
            ForRivals(earlier, entry, segment, [&](const auto&, const auto& rival) { taken.push_back(rival.lane); });
            while (std::ranges::count(taken, segment.lane) > 0) segment.laneCount = ++segment.lane;
        }
    }

    void Count(PlainEntry& entry) {
        const auto raise = [](int32_t& value, int32_t least) { value = std::max(value, least); };
        // Counts are raised in place, so an entry further on reads the counts already raised
        // before it. The order of the entries is therefore part of the result.
        for (PlainSegment& segment : entry.segments) {
            for (const auto& user : entry.appt->users) {
                if (IsDrawn(user.userId)) raise(userLanes[user.userId], segment.lane);
            }
            ForRivals(entries, entry, segment, [&](const PlainEntry& other, const PlainSegment& rival) {
                raise(segment.laneCount, rival.laneCount);
                // The rival's first drawn user gets room for the rival's whole lane count, not
                // just for its lane.
                raise(userLanes[FirstDrawnUser(*other.appt)], rival.laneCount);
            });
        }
    }
};

// ---- The tests ----

constexpr int32_t kUsers = 4;

class LanesTest : public CalendarTest {
protected:
    LanesTest() {
        Call(Cmd::SetOption, AreaOption::ReloadOnRangeChange, false);
        for (int32_t user = 1; user <= kUsers; ++user) Call(Cmd::AddUser, user, u"");
    }

    // On a coarse grid of times, so that many start together, touch, end at midnight or have no length.
    void FillAtRandom(uint32_t seed) {
        constexpr int32_t kGroups = 3;
        constexpr int32_t kStep = 4 * kSecondsPerHour;
        std::mt19937 random(seed);
        // A plain remainder gives the same appointments for a seed with any standard library,
        // which a standard distribution would not.
        const auto below = [&](int32_t limit) { return static_cast<int32_t>(random() % limit); };
        CalendarArea& record = Record();
        ApptClearAll(record);
        // Hidden for one seed in three, while one in two has groups, so any six seeds in a row go
        // through all four combinations.
        UserFind(record, kUsers)->visible = seed % 3 != 0;
        const bool grouped = seed % 2 == 0;
        ArrayClear(record.groups);
        if (grouped) record.groups = {{.id = 1}, {.id = 2}, {.id = kGroups}};
        record.calendars = {{.id = kDefaultCalendarId}, {.id = kHiddenCalendar, .visible = false}};
        const int32_t steps = 1 + below(120);
        for (int32_t key = 1 + below(40); key > 0; --key) {
            // With 120 steps the starts run from 10 days before 12 March to 236 hours after it;
            // with a single step all of them fall on its midnight.
            const Timestamp start = DateToSeconds({12, 3, 2025}, (below(steps) - steps / 2) * kStep);
            // Mostly 0 to 16 hours long, and up to 236 hours for about one in four. The end must
            // not come before the start, as Cut counts days upwards until it meets the end date.
            const Timestamp end = start + below(below(4) == 0 ? 60 : 5) * kStep;
            Appointment& appt = *ApptAdd(record, {.key = key,
                                                  .span = SpanFromTimes(start, end),
                                                  .allDay = below(4) == 0,
                                                  .calendarId = below(10) == 0 ? kHiddenCalendar : kDefaultCalendarId});
            // The last user is hidden now and then, and the one after it does not exist.
            for (int32_t users = below(4); users > 0; --users) ApptAddUser(appt, 1 + below(kUsers + 1));
            // Only ids of groups that exist are given out, because InOneGroup compares the ids
            // without looking the group up.
            if (grouped && below(3) == 0) appt.groupId = 1 + below(kGroups);
        }
    }

    // On every displayed day of each plain segment.
    void ExpectSegments(const PlainEntry& entry) {
        for (const PlainSegment& plain : entry.segments) {
            if (!SpanMeets(SpanFromTimes(plain.start, plain.end), LayoutDisplayedRange(Record()))) continue;
            const CalDate last = DateFromSeconds(plain.end).date;
            // A bar of the all-day band is one plain segment over several days, so its lane is
            // checked on each of them.
            for (CalDate day = DateFromSeconds(plain.start).date;; day = DateNextDay(day)) {
                const AppointmentSegment* segment = SegmentOnDate(entry.appt->segments, day);
                // This leaves only the helper; the caller goes on with its next entry.
                ASSERT_NE(segment, nullptr);
                EXPECT_EQ(std::pair(segment->lane, segment->laneCount), std::pair(plain.lane, plain.laneCount));
                if (day == last) break;
            }
        }
    }

    void ExpectAsByThePlainMethod() {
        const CalendarArea& record = Record();
        // Built after the layout has run, since it takes the shown range and the spans of the
        // groups from the record.
        PlainLanes plain(record);
        std::vector<const Appointment*> order;
        int32_t allDayRows = 0;
        for (const PlainEntry& entry : plain.entries) {
            SCOPED_TRACE(entry.appt->key);
            // The Gantt view also draws what lies outside the shown range.
            const bool inRange =
                plain.kind == ViewKind::Gantt || SpanMeets(entry.appt->span, record.layout.shown.range);
            const bool shown = inRange && entry.appt->calendarId != kHiddenCalendar;
            if (shown) order.push_back(entry.appt);
            // Views that do not cut days have their lanes compared even for appointments out of
            // range.
            if (shown || !plain.CutsDays()) EXPECT_EQ(ApptFirstLane(*entry.appt), entry.segments[0].lane);
            if (shown && plain.CutsDays() && ViewHasLanes(plain.kind)) ExpectSegments(entry);
            // Only bars drawn for some user, and within the range, can add rows to the band. In
            // the other views the count has to be 0.
            if (!shown || !entry.appt->allDay || !ViewIsTimeGrid(plain.kind) || !plain.IsDrawnForAnyone(entry))
                continue;
            for (const PlainSegment& segment : entry.segments) {
                if (SpanMeets(SpanFromTimes(segment.start, segment.end), record.layout.shown.range))
                    allDayRows = std::max(allDayRows, segment.lane);
            }
        }
        EXPECT_TRUE(std::ranges::equal(record.layout.drawIndex, order));
        EXPECT_EQ(record.layout.shown.allDayRows, allDayRows);
        if (plain.kind != ViewKind::UserRows) return;
        for (const AreaUser& user : record.users.all) EXPECT_EQ(user.laneCount, plain.userLanes[user.id]) << user.id;
    }

    const Appointment& LaidOut(int32_t key) {
        LayoutAssignLanes(Record());
        return *ApptFindByKey(Record(), key);
    }

    using LaneOfCount = std::pair<int32_t, int32_t>;

    // Without a segment on that day the answer is also lane 1 of 1, so this result alone does not
    // prove that a segment exists.
    LaneOfCount LaneOn(int32_t key, CalDate date) {
        const AppointmentSegment* segment = SegmentOnDate(LaidOut(key).segments, date);
        return segment ? LaneOfCount(segment->lane, segment->laneCount) : LaneOfCount(1, 1);
    }
};

TEST_F(LanesTest, AgreeWithThePlainMethodInEveryView) {
    Call(Cmd::SetDaysPerUser, 3);
    // A failure ends the run after its seed, but the remaining views of that seed are still
    // compared.
    for (uint32_t seed = 0; seed < 100 && !HasFailure(); ++seed) {
        FillAtRandom(seed);
        for (int32_t kind = 1; kind <= ToNumber(ViewKind::SplitDays); ++kind) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", view " << kind);
            Record().view.kind = ViewKind{kind};
            LayoutAssignLanes(Record());
            ExpectAsByThePlainMethod();
        }
    }
}

TEST_F(LanesTest, OverlapsShareTheWidthAndNeighboursDoNot) {
    Add(1, {March(10), Time(9)}, {March(10), Time(10)});
    Add(2, {March(10), Time(10)}, {March(10), Time(11)});
    Add(3, {March(10), Time(10, 30)}, {March(11), Time(2)});
    EXPECT_EQ(LaneOn(1, {10, 3, 2025}), LaneOfCount(1, 1));
    // Its neighbour ends at 10:00 and does not count; the third starts at 10:30, takes lane 2 and
    // raises this count to 2.
    EXPECT_EQ(LaneOn(2, {10, 3, 2025}), LaneOfCount(1, 2));
    EXPECT_EQ(LaneOn(3, {10, 3, 2025}), LaneOfCount(2, 2));
    EXPECT_EQ(LaneOn(3, {11, 3, 2025}), LaneOfCount(1, 1));
}

TEST_F(LanesTest, WhatHasNoLengthPushesAsideWhatStartsWithItOnly) {
    Add(1, {March(10), Time(8)}, {March(10), Time(9)});
    Add(2, {March(10), Time(9)}, {March(10), Time(9)});
    Add(3, {March(10), Time(9)}, {March(10), Time(10)});
    Add(4, {March(10), kLastSecondOfDay}, {March(10), kLastSecondOfDay});
    Add(5, {March(11), 0}, {March(11), Time(1)});
    EXPECT_EQ(LaneOn(1, {10, 3, 2025}), LaneOfCount(1, 1));
    // It counts as 9:00:00 to 9:00:01, which meets the third but not the first, whose end is 9:00.
    EXPECT_EQ(LaneOn(2, {10, 3, 2025}), LaneOfCount(1, 2));
    EXPECT_EQ(LaneOn(3, {10, 3, 2025}), LaneOfCount(2, 2));
    EXPECT_EQ(LaneOn(4, {10, 3, 2025}), LaneOfCount(1, 1));
    EXPECT_EQ(LaneOn(5, {11, 3, 2025}), LaneOfCount(1, 1));
}

TEST_F(LanesTest, WhatHasNoDateOrEndsBeforeItStartsTakesNoRoom) {
    Add(1, {March(10), Time(8)}, {March(10), Time(18)});
    // Both lie inside the first one's hours, which would get a lane count of 2 if either took
    // room.
    Add(2, {March(10), Time(12)}, {March(10), Time(11)});
    Add(3, {}, {March(10), Time(12)});
    for (const int32_t key : {1, 2, 3}) EXPECT_EQ(LaneOn(key, {10, 3, 2025}), LaneOfCount(1, 1)) << key;
}

TEST_F(LanesTest, TheIdOfAGroupThatIsGoneBindsNothing) {
    for (const int32_t key : {1, 2}) {
        Add(key, {March(10), Time(9)}, {March(10), Time(10)});
        // Set directly on the record, with no group 7 there. Were the two bound, they would share
        // lane 1.
        ApptFindByKey(Record(), key)->groupId = 7;
    }
    EXPECT_EQ(LaneOn(2, {10, 3, 2025}), LaneOfCount(2, 2));
}

TEST_F(LanesTest, CenturiesOverAllDisplayableDaysTakeAFewSegments) {
    Call(Cmd::SetDayCount, kMostDisplayedDays);
    Add(1, {{1, 1, 1980}}, {{1, 1, 2400}});
    Add(2, {{1, 1, 1990}}, {{1, 1, 2400}});
    Add(3, {{1, 1, 2040}, Time(9)}, {{1, 1, 2040}, Time(10)});
    // One up to the end of 2039, one for 1 January 2040, where the third makes three lanes, and
    // one for the rest: days alike share a segment instead of having one each for some 150,000
    // days.
    EXPECT_EQ(LaidOut(2).segments.count, 3);
    EXPECT_EQ(ApptFirstLane(LaidOut(2)), 2);
    EXPECT_EQ(LaneOn(2, {31, 12, 2039}), LaneOfCount(2, 2));
    EXPECT_EQ(LaneOn(2, {1, 1, 2040}), LaneOfCount(2, 3));
    EXPECT_EQ(LaneOn(2, {5, 6, 2050}), LaneOfCount(2, 2));
}

TEST_F(LanesTest, EveryUserOfAnAppointmentHasRoomForItsLane) {
    Call(Cmd::SetView, ViewKind::UserRows);
    Add(1, {March(10), Time(9)}, {March(10), Time(11)}, 1);
    Add(2, {March(10), Time(10)}, {March(10), Time(12)}, 1);
    // User 2 has this appointment only, but it stands in lane 2 because of the overlap at user 1,
    // so the row needs two lanes.
    ApptAddUser(*ApptFindByKey(Record(), 2), 2);
    Call(Cmd::SetOption, AreaOption::LineHeight, 30);
    Call(Cmd::SetOption, AreaOption::RowFreeSpace, 5);
    Call(Cmd::SetUserRowHeight, 4, 100);

    // For a single user the answer counts 20 a lane, not the line height of 30, and leaves out the
    // height set for user 4.
    EXPECT_EQ(Call(Cmd::GetUserRowHeight, 2), 2 * 20 + 5);
    EXPECT_EQ(Call(Cmd::GetUserRowHeight, 4), 20 + 5);
    // The sum for user 0 does use both: 2 * 30 + 5 for users 1 and 2, 30 + 5 for user 3, and the
    // 100 set for user 4.
    EXPECT_EQ(Call(Cmd::GetUserRowHeight, 0), 65 + 65 + 35 + 100);
    EXPECT_EQ(Call(Cmd::GetUserRowHeight, 9), 0);
    EXPECT_EQ(TakeFailures(), std::vector{ResultCode::NoSuchUser});
}

}  // namespace
}  // namespace velto::test

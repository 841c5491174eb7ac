// From points to moments and back, and the visible range.
#include "views/time_mapping.h"

#include "tests/views/grid_test.h"

namespace velto::test {
namespace {

Date DaysLater(Date date, int32_t days) {
    const CalDate later = DateAddDays({date.day, date.month, date.year}, days);
    return {later.day, later.month, later.year};
}

class TimeMapping : public GridTest {
protected:
    using DayAndTime = std::pair<int32_t, int32_t>;  // day 0 is no date

    // The point counts from the content's top-left corner.
    DayAndTime MomentAt(float x, float y) {
        const DateTime moment = LayoutPointToDateTime(Record(), {Content().left + x, Content().top + y});
        return {moment.date.day, moment.seconds};
    }

    std::pair<DayAndTime, DayAndTime> VisibleRange() {
        Date first, last;
        int32_t start = 0, end = 0;
        Call(Cmd::GetVisibleRange, &first, &start, &last, &end);
        return {{first.day, start}, {last.day, end}};
    }
};

TEST_F(TimeMapping, ATimeGridGivesATimeOnlyInItsContent) {
    Show(ViewKind::Days);
    EXPECT_EQ(MomentAt(250, 90), DayAndTime(12, Time(9, 30)));
    EXPECT_EQ(MomentAt(100, 0), DayAndTime(10, Time(8)));  // a border belongs to the earlier day
    EXPECT_EQ(MomentAt(250, -20), DayAndTime(12, 0));      // the all-day band
    EXPECT_EQ(MomentAt(250, -55), DayAndTime(12, 0));      // the header
    EXPECT_EQ(MomentAt(250, 5000), DayAndTime(12, 0));     // outside the area
    EXPECT_EQ(MomentAt(250, -3), DayAndTime(0, 0));        // the splitter
    EXPECT_EQ(MomentAt(-10, 90), DayAndTime(0, 0));        // the ruler
    EXPECT_EQ(TimeGridYOfTime(Record(), Time(9, 30)), Content().top + 90);
}

TEST_F(TimeMapping, UsersHaveTheirOwnDays) {
    AddUsers(2);
    Call(Cmd::SetUsersPerPage, 2);
    Call(Cmd::SetDaysPerUser, 2);
    Show(ViewKind::UserColumns);
    EXPECT_EQ(MomentAt(300, 60), DayAndTime(11, Time(9)));
    EXPECT_EQ(MomentAt(400, -20), DayAndTime(10, 0));
    Show(ViewKind::SplitDays);
    EXPECT_EQ(MomentAt(175, 60), DayAndTime(11, Time(9)));
}

TEST_F(TimeMapping, TheMonthGridGivesDates) {
    Show(ViewKind::Month);
    EXPECT_EQ(MomentAt(650, 130), DayAndTime(9, 0));
    EXPECT_EQ(MomentAt(650, -5), DayAndTime(0, 0));
}

TEST_F(TimeMapping, ATimelineGoesOnPastItsEdges) {
    Call(Cmd::SetDayCount, 14);
    Call(Cmd::SetVisibleDays, 7);
    Call(Cmd::SetExcludedPeriods, Dates{March(13)}, Longs{0}, Dates{March(13)}, Longs{Time(6)});
    Show(ViewKind::Gantt);
    Record().scroll.timeline.value = 150;
    Draw();
    EXPECT_EQ(VisibleRange(), std::pair(DayAndTime(11, Time(12)), DayAndTime(18, Time(18) - 1)));
    EXPECT_EQ(MomentAt(175, 10), DayAndTime(13, Time(12)));
    EXPECT_EQ(TimelineXOfTime(Record(), DateToSeconds({13, 3, 2025}, Time(12))), Content().left + 175);
    EXPECT_EQ(MomentAt(25, 5000), DayAndTime(11, Time(18)));
}

// From the first second in sight to the last, in every scale of the timelines: days over hours, weeks over days and
// months over weeks, where the header has no day cells. A day of 100 pixels holds 864 seconds a pixel.
TEST_F(TimeMapping, TheRangeInSightEndsWithItsLastSecond) {
    const Date april6{6, 4, 2025};
    const std::tuple<ViewKind, int32_t, int32_t, Date, std::pair<DayAndTime, DayAndTime>> cases[] = {
        {ViewKind::UserRows, 45, 0, March(10), {{10, 0}, {23, kSecondsPerDay - 1}}},  // to 23 April
        {ViewKind::UserRows, 14, 0, March(10), {{10, 0}, {23, kSecondsPerDay - 1}}},
        {ViewKind::Gantt, 7, 0, March(10), {{10, 0}, {16, kSecondsPerDay - 1}}},
        {ViewKind::UserRows, 28, 7, March(18), {{18, 0}, {24, kSecondsPerDay - 1}}},
        {ViewKind::Gantt, 28, 7, april6, {{31, 0}, {6, kSecondsPerDay - 1}}},  // as far as the scroll goes
        {ViewKind::UserRows, 1, 0, March(10), {{10, 0}, {10, kSecondsPerDay - 1}}},
        // Days of 233 or 116 pixels and a fraction, the last of whose seconds lie past the right edge
        {ViewKind::Gantt, 14, 3, March(12), {{12, 0}, {14, Time(23, 55) + 53}}},
        {ViewKind::UserRows, 14, 6, March(12), {{12, 0}, {17, Time(23, 55) + 53}}},
    };
    for (const auto& [kind, days, visible, first, range] : cases) {
        SCOPED_TRACE(testing::Message() << ToNumber(kind) << ", " << days << " days, " << visible << " in sight");
        Call(Cmd::SetDayCount, days);
        Call(Cmd::SetVisibleDays, visible);
        Show(kind);
        Call(Cmd::GotoDate, first);
        Draw();
        EXPECT_EQ(VisibleRange(), range);
    }
}

// On either timeline, however many days are in sight, GotoDate puts the start of the day within the first pixel, and
// the range runs from the first second drawn at the content's left edge, or from the start of a day drawn in that
// pixel, to the one before the first at its right edge, worked out here in whole numbers. Where a pixel starts on a
// whole second, as days do when they fill the width in whole pixels, that second it is exactly; elsewhere the float
// scale of the drawing may put a second on either side of a pixel's edge.
TEST_F(TimeMapping, ATimelineShowsTheSecondsDrawnAtEveryZoom) {
    constexpr int32_t kDays = 28;
    constexpr int64_t kWidth = static_cast<int64_t>(kContentWidth);
    const auto fromBase = [](Date date, int32_t seconds) {
        return DateToSeconds({date.day, date.month, date.year}, seconds) - DateToSeconds({10, 3, 2025}, 0);
    };
    Call(Cmd::SetDayCount, kDays);
    for (const ViewKind kind : {ViewKind::Gantt, ViewKind::UserRows}) {
        Show(kind);
        for (int32_t inSight = 1; inSight <= kDays; ++inSight) {
            Call(Cmd::SetVisibleDays, inSight);
            for (int32_t wanted = 0; wanted < kDays; ++wanted) {
                SCOPED_TRACE(testing::Message() << "view " << ToNumber(kind) << ", " << inSight
                                                << " days in sight, going to day " << wanted);
                Call(Cmd::GotoDate, DaysLater(March(10), wanted));
                Draw();
                const int64_t scroll = Record().scroll.timeline.value;
                const int64_t wantedAt = std::min<int64_t>(wanted * kWidth, (kDays - inSight) * kWidth);
                EXPECT_TRUE(scroll * inSight <= wantedAt && wantedAt < (scroll + 1) * inSight)
                    << "the day starts within the first pixel, " << scroll;

                // Seconds from the base date times the width, at the two edges.
                const int64_t left = scroll * kSecondsPerDay * inSight,
                              right = left + kWidth * kSecondsPerDay * inSight;
                const int64_t edge = (left + kWidth - 1) / kWidth;
                const int64_t nextPixel = (left + kSecondsPerDay * inSight + kWidth - 1) / kWidth;
                const int64_t nextDay = (edge + kSecondsPerDay - 1) / kSecondsPerDay * kSecondsPerDay;
                const bool dayInFirstPixel = nextDay < nextPixel;
                const int64_t first = dayInFirstPixel ? nextDay : edge;
                const int64_t last =
                    std::min<int64_t>((right + kWidth - 1) / kWidth - 1, int64_t{kDays} * kSecondsPerDay - 1);
                Date firstDate, lastDate;
                int32_t firstTime = 0, lastTime = 0;
                Call(Cmd::GetVisibleRange, &firstDate, &firstTime, &lastDate, &lastTime);
                const int64_t shownFirst = fromBase(firstDate, firstTime), shownLast = fromBase(lastDate, lastTime);
                if (left % kWidth == 0 || dayInFirstPixel) {
                    EXPECT_EQ(shownFirst, first);
                } else {
                    EXPECT_LE(std::abs(shownFirst - first), 1);
                }
                if (right % kWidth == 0 || last == int64_t{kDays} * kSecondsPerDay - 1) {
                    EXPECT_EQ(shownLast, last);
                } else {
                    EXPECT_LE(std::abs(shownLast - last), 1);
                }
            }
        }
    }
}

// The four views that draw time across, with the shape that each draws into, and lunch, the nights and all of
// Wednesday hidden on the timelines.
class TimeAcross : public TimeMapping {
protected:
    static constexpr ViewKind kKinds[] = {ViewKind::UserRows, ViewKind::Gantt, ViewKind::DayRows, ViewKind::MonthRows};

    TimeAcross() {
        AddUsers(1);
        Call(Cmd::SetUsersPerPage, 1);
        Dates starts, ends;
        Longs startTimes, endTimes;
        const auto exclude = [&](Moment start, Moment end) {
            starts.push_back(start.date);
            startTimes.push_back(start.time);
            ends.push_back(end.date);
            endTimes.push_back(end.time);
        };
        for (int16_t day = 10; day <= 16; ++day) {
            exclude({March(day), Time(12)}, {March(day), Time(13)});
            exclude({March(day), Time(18)}, {March(day + 1), Time(8)});
        }
        exclude({March(12)}, {March(13)});
        Call(Cmd::SetExcludedPeriods, starts, startTimes, ends, endTimes);
    }

    static int32_t UserOf(ViewKind kind) { return kind == ViewKind::UserRows || kind == ViewKind::DayRows; }

    static Timestamp At(Moment moment) {
        return DateToSeconds({moment.date.day, moment.date.month, moment.date.year}, moment.time);
    }

    Timestamp ReadAt(PointF point) {
        const DateTime moment = LayoutPointToDateTime(Record(), point);
        return DateIsSet(moment.date) ? DateToSeconds(moment.date, moment.seconds) : 0;
    }
};

TEST_F(TimeAcross, TheMiddleOfABarReadsTheMiddleOfItsTime) {
    const struct {
        Moment start, end;
    } appointments[] = {
        {{March(11), Time(14)}, {March(11), Time(15)}},     // after lunch
        {{March(13), Time(9)}, {March(13), Time(11)}},      // after a night and a whole day
        {{March(14), Time(11)}, {March(14), Time(15)}},     // over lunch
        {{March(15), Time(16)}, {March(15), Time(17, 30)}}  // after two periods on the same day
    };
    for (int32_t key = 1; key <= std::ssize(appointments); ++key) {
        Add(key, appointments[key - 1].start, appointments[key - 1].end, 1);
    }
    for (const ViewKind kind : kKinds) {
        Show(kind);
        for (int32_t key = 1; key <= std::ssize(appointments); ++key) {
            const auto& [start, end] = appointments[key - 1];
            const Timestamp from = At(start), to = At(end);
            // On a timeline the bar over lunch shows 11:00 to 12:00 and 13:00 to 15:00.
            const bool overLunch = key == 3 && ViewIsTimeline(kind);
            const Timestamp middle = overLunch ? At({March(14), Time(13, 30)}) : from + (to - from) / 2;
            const RectF box = ApptUserShape(Appt(key), UserOf(kind)).box.rects[0].rect;
            const Timestamp read = ReadAt({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
            EXPECT_NEAR(read, middle, Record().options.secondsPerPixel) << static_cast<int>(kind) << " " << key;
        }
    }
}

TEST_F(TimeAcross, WhatIsMadeWhereAPointReadsIsDrawnThere) {
    for (const ViewKind kind : kKinds) {
        Show(kind);
        int32_t key = 0;
        for (const float x : {3, 151, 222, 333, 498, 611, 690}) {
            const PointF point{Content().left + x, Content().top + 10};
            const DateTime moment = LayoutPointToDateTime(Record(), point);
            const Date date{moment.date.day, moment.date.month, moment.date.year};
            Add(++key, {date, moment.seconds}, {date, moment.seconds + Time(0, 10)}, 1);
            Draw();
            const Rects boxes = Boxes(key, UserOf(kind));
            EXPECT_EQ(boxes.empty() ? -1 : boxes[0].left, x) << static_cast<int>(kind) << " at " << x;
            Call(Cmd::RemoveAppointment, key);
        }
    }
}

TEST_F(TimeAcross, EveryPixelOfATimelineReadsATimeThatIsDrawnInIt) {
    Call(Cmd::SetDayCount, 14);
    Call(Cmd::SetVisibleDays, 6);
    for (const ViewKind kind : {ViewKind::UserRows, ViewKind::Gantt}) {
        Show(kind);
        for (const int32_t scroll : {0, 417}) {
            Record().scroll.timeline.value = scroll;
            Timestamp before = 0;
            for (float x = 0; x < kContentWidth; ++x) {
                const Timestamp read = ReadAt({Content().left + x, Content().top + 10});
                ASSERT_EQ(TimelineXOfTime(Record(), read), Content().left + x) << static_cast<int>(kind) << " " << x;
                ASSERT_GT(read, before);
                before = read;
            }
        }
    }
}

TEST_F(TimeMapping, DayRowsGiveTheTimeInAUsersBlock) {
    AddUsers(1);
    Call(Cmd::SetUsersPerPage, 2);
    Call(Cmd::SetVisibleSeconds, Time(7, 30));
    Show(ViewKind::DayRows);
    EXPECT_EQ(MomentAt(125, 30), DayAndTime(11, Time(10, 30)));
    EXPECT_EQ(MomentAt(500, 30), DayAndTime(11, 0));
    EXPECT_EQ(MomentAt(500, 400), DayAndTime(0, 0));
}

TEST_F(TimeMapping, MonthRowsGiveNothingPastTheEndOfAMonth) {
    Call(Cmd::SetDayCount, 40);
    Show(ViewKind::MonthRows);
    EXPECT_EQ(MomentAt(690, 10).first, 31);
    EXPECT_EQ(MomentAt(670, 30).first, 30);
    EXPECT_EQ(MomentAt(690, 30), DayAndTime(0, 0));
}

TEST_F(TimeMapping, TheVisibleDaysAreThoseWhoseColumnsReachIntoTheContent) {
    EXPECT_EQ(VisibleRange(), std::pair(DayAndTime(), DayAndTime()));
    Call(Cmd::SetDayCount, 14);
    Call(Cmd::SetVisibleDays, 7);
    Record().scroll.days.value = 250;
    Show(ViewKind::Days);
    EXPECT_EQ(VisibleRange(), std::pair(DayAndTime(12, 0), DayAndTime(19, kLastSecondOfDay)));
}

}  // namespace
}  // namespace velto::test

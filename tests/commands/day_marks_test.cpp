// Marked days and highlighted hours.
#include "commands/time_highlights.h"
#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using MarkedDays = CalendarTest;

TEST_F(MarkedDays, ADateHasOneMarkAndIdsAreNotReused) {
    // Writing a text to an unmarked date creates the mark, without a fill.
    Call(Cmd::SetMarkedDayText, March(12), u"Fair");
    EXPECT_EQ(Call(Cmd::GetMarkedDayText, March(12)).text(), u"Fair");
    EXPECT_FALSE(Record().markedDays[0].fill);
    // The date already has mark 1, so that id is answered again. The mark starts afresh, though:
    // its text is gone, and -1 gives it the default fill.
    EXPECT_EQ(Call(Cmd::AddMarkedDay, March(12), -1), 1);
    EXPECT_EQ(Call(Cmd::GetMarkedDayText, March(12)).text(), u"");
    EXPECT_EQ(Record().markedDays[0].fill, (Color16{60416, 62208, 64000}));

    // This call replaces all marks by one, which takes id 2. The mark of March 12 is therefore
    // gone when it is removed next, and the following mark gets 3.
    Call(Cmd::SetMarkedDay, March(13));
    Call(Cmd::RemoveMarkedDay, March(12));
    EXPECT_EQ(TakeFailures(), std::vector{ResultCode::NoSuchMarkedDay});
    EXPECT_EQ(Call(Cmd::AddMarkedDay, March(14)), 3);
    Call(Cmd::RemoveMarkedDay, March(13));
    EXPECT_EQ(Call(Cmd::GetMarkedDay).date(), March(14));
    Call(Cmd::ClearMarkedDays);
    EXPECT_EQ(Call(Cmd::GetMarkedDay).date(), Date{});
}

class Highlights : public CalendarTest {
protected:
    Highlights() { Call(Cmd::AddUser, 4); }

    Longs Daily() {
        Longs times{-1, -1};
        Call(Cmd::GetTimeHighlight, &times[0], &times[1]);
        return times;
    }
    // The array keeps its -7 when the user does not exist, so a refusal can be told from an empty
    // list.
    Longs IdsOf(int32_t user) {
        Longs ids{-7};
        Call(Cmd::GetTimeHighlightIds, user, &ids);
        return ids;
    }
    int32_t AddFor(int32_t user) { return Call(Cmd::AddTimeHighlight, 0, 60, March(10), user, 1, 2, 3, 50, u"Lunch"); }
};

TEST_F(Highlights, StayWithinTheDay) {
    EXPECT_EQ(Daily(), (Longs{Time(9), Time(18)}));
    // Times are cut to the day: -10 becomes 0, and 24:00 becomes 23:59:59.
    Call(Cmd::SetTimeHighlight, -10, Time(24));
    EXPECT_EQ(Daily(), (Longs{0, Time(23, 59, 59)}));
    // A start after the end is pulled back to the end, so 900 to 600 becomes 600 to 600.
    Call(Cmd::SetTimeHighlight, 900, 600);
    EXPECT_EQ(Daily(), (Longs{600, 600}));
}

TEST_F(Highlights, BelongToTheAreaOrToAUser) {
    // The area and its users share one sequence of ids, and 1 is the highlight a new area has. The
    // unknown user 99 is answered with 0, uses up no id and is not reported. Braces fix the order
    // of the three calls.
    EXPECT_EQ((Longs{AddFor(4), AddFor(99), AddFor(0)}), (Longs{2, 0, 3}));
    EXPECT_EQ(Record().highlights[1].fill, (Color16{1, 2, 3, 0.5f}));
    Call(Cmd::SetTimeHighlightText, 3, 2, Date{}, 0, u"Ignored");
    // Highlight 2 belongs to user 4 and cannot be reached by this command, which gives the first
    // failure below. The mode 2 above is ignored without one.
    Call(Cmd::SetTimeHighlightText, 2, HighlightMode::Text, Date{}, 0, u"A user's");
    Text text;
    Call(Cmd::GetTimeHighlightText, 3, HighlightMode::Text, Date{}, 0, &text);
    EXPECT_EQ(text, u"Lunch");
    EXPECT_EQ(IdsOf(99), Longs{-7});
    EXPECT_EQ(TakeFailures(), (std::vector{ResultCode::NoSuchTimeHighlight, ResultCode::NoSuchUser}));

    Call(Cmd::ClearTimeHighlights, 0);
    EXPECT_EQ(IdsOf(4), Longs{2});
    // The new highlight runs from 0 to 60 on March 10 only, so it does not count as the daily one,
    // which reads as 0 to 0.
    AddFor(0);
    EXPECT_EQ(Daily(), (Longs{0, 0}));
    // User 0 cleared only the area's own highlights; -1 clears those of every user as well.
    Call(Cmd::ClearTimeHighlights, -1);
    EXPECT_EQ(IdsOf(4), Longs{});
    EXPECT_EQ(IdsOf(0), Longs{});
}

TEST_F(Highlights, AreReplacedFromArraysOfOneSize) {
    const Longs times{1, 2, 3}, users{4, 99, 0}, channels{5, 5, 5};
    Call(Cmd::SetTimeHighlights, times, times, Dates(3), users, channels, Longs{5, 5}, channels);
    EXPECT_EQ(TakeFailures(), std::vector{ResultCode::ArraySizesDiffer});
    // One array is too short, so nothing is replaced and the original highlight 1 is still there.
    EXPECT_EQ(IdsOf(0), Longs{1});

    Call(Cmd::SetTimeHighlights, times, times, Dates(3), users, channels, channels, channels);
    // The entry for the unknown user 99 is skipped and takes no id, so the third entry gets 3.
    EXPECT_EQ(IdsOf(4), Longs{2});
    EXPECT_EQ(IdsOf(0), Longs{3});
    EXPECT_EQ(Record().highlights[0].fill->alpha, 1);
    // Unlike the other arrays, the opacities may be fewer. The first entry gets 25 percent and the
    // third, which has none, gets 0; without the array at all they are opaque.
    Call(Cmd::SetTimeHighlights, times, times, Dates(3), users, channels, channels, channels, Reals{25});
    EXPECT_EQ(Record().users.all[0].highlights[0].fill->alpha, 0.25f);
    EXPECT_EQ(Record().highlights[0].fill->alpha, 0);

    // Empty arrays clear the highlights of the area, but a user whom the arrays do not name keeps
    // his own.
    Call(Cmd::SetTimeHighlights, Longs{});
    EXPECT_EQ(IdsOf(0), Longs{});
    EXPECT_EQ(IdsOf(4), Longs{4});
}

}  // namespace
}  // namespace velto::test

// Recurrence commands, and the occurrences that a pass generates.
#include "model/recurrence.h"

#include "commands/styled_text.h"
#include "model/appointment_properties.h"
#include "model/area.h"
#include "model/color_slots.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

// The displayed week begins on 10 March, so a series from 3 March has earlier occurrences that are
// counted but not generated. A master has occurrence number 0, and its occurrences share its key
// and count up from 1.
struct Recurrence : CalendarTest {
    void AddSeries(int32_t key, Frequency frequency, Date date = March(3)) {
        Add(key, {date, Time(10)}, {date, Time(11)});
        Call(Cmd::SetRecurrenceFrequency, key, frequency);
    }

    // After a pass.
    std::vector<Appointment*> Occurrences(int32_t key) {
        // Occurrences are made while drawing, so changes to a rule show only after this. The
        // pointers collected belong to the record and may be replaced by a later pass, so callers
        // fetch them again.
        Draw();
        std::vector<Appointment*> found;
        for (Appointment* appt : Record().appointments.all()) {
            // The key alone would find the master as well.
            if (appt->key == key && appt->occurrence > 0) found.push_back(appt);
        }
        return found;
    }

    Longs Numbers(int32_t key) {
        Longs numbers;
        for (const Appointment* appt : Occurrences(key)) numbers.push_back(appt->occurrence);
        return numbers;
    }

    Longs List(Cmd command, int32_t key) {
        // Starts with a 99, so that a command which leaves the array untouched is told apart from
        // one that empties it.
        Longs values{99};
        Call(command, key, &values);
        return values;
    }

    // Start day and time, end day and time, and whether it is left out.
    Longs DatesOf(int32_t key, int32_t number) {
        Date start, end;
        // Start at -1, so that an output which is not written differs from one that is written as
        // 0.
        int32_t startTime = -1, endTime = -1, leftOut = -1;
        Call(Cmd::GetOccurrenceDates, key, number, &start, &startTime, &end, &endTime, &leftOut);
        return {start.day, startTime, end.day, endTime, leftOut};
    }

    // Series start at ten, so this is the start of the occurrence on that day, in the form that
    // exceptions take.
    int32_t AtTen(Date date) { return host.Call(Cmd::ToTimestamp, date, Time(10)); }
};

TEST_F(Recurrence, CountAndEndReplaceEachOtherAndAFrequencyStartsAfresh) {
    AddSeries(1, Frequency::Weekly);
    Call(Cmd::SetRecurrenceEnd, 1, March(20));
    // The 5 is taken, and the 0 and -1 after it are ignored for both the count and the interval.
    for (const int32_t value : {5, 0, -1}) {
        Call(Cmd::SetRecurrenceCount, 1, value);
        Call(Cmd::SetRecurrenceInterval, 1, value);
    }
    for (const int32_t frequency : {8, -1}) Call(Cmd::SetRecurrenceFrequency, 1, frequency);
    EXPECT_EQ(Call(Cmd::GetRecurrenceFrequency, 1), Frequency::Weekly);
    EXPECT_EQ(Call(Cmd::GetRecurrenceCount, 1), 5);
    EXPECT_EQ(Call(Cmd::GetRecurrenceInterval, 1), 5);
    // Setting the count has emptied the end date; the lines after this show the same in the other
    // direction.
    EXPECT_EQ(Call(Cmd::GetRecurrenceEnd, 1).date(), Date{});

    Call(Cmd::SetRecurrenceEnd, 1, March(20));
    EXPECT_EQ(Call(Cmd::GetRecurrenceCount, 1), 0);
    EXPECT_EQ(Call(Cmd::GetRecurrenceEnd, 1).date(), March(20));

    Call(Cmd::SetRecurrenceDays, 1, Longs{1});
    Call(Cmd::SetRecurrenceFrequency, 1, Frequency::Daily);
    // Going from weekly to daily has put the interval back from 5 to 1 and dropped the days.
    EXPECT_EQ(Call(Cmd::GetRecurrenceInterval, 1), 1);
    EXPECT_EQ(List(Cmd::GetRecurrenceDays, 1), Longs{});
    // There is no appointment 2: this getter answers 0 without reporting a failure, unlike
    // GetOccurrenceDates in a later test.
    EXPECT_EQ(Call(Cmd::GetRecurrenceInterval, 2), 0);
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(Recurrence, ListsTakeOnlyTheirKindsOfArray) {
    AddSeries(1, Frequency::Monthly);
    // Days come as integers or longints. Exceptions are timestamps and have to be longints, as the
    // refused Integers below show.
    Call(Cmd::SetRecurrenceDays, 1, Integers{-1, 5});
    Call(Cmd::SetRecurrenceExceptions, 1, Longs{INT32_MIN, 7});
    EXPECT_EQ(List(Cmd::GetRecurrenceDays, 1), (Longs{-1, 5}));
    EXPECT_EQ(List(Cmd::GetRecurrenceExceptions, 1), (Longs{INT32_MIN, 7}));
    Reals reals{1};
    Call(Cmd::GetRecurrenceDays, 1, &reals);
    EXPECT_EQ(reals, Reals{});

    // An array of another kind empties the list; the values set before do not stay.
    Call(Cmd::SetRecurrenceDays, 1, Reals{3});
    Call(Cmd::SetRecurrenceExceptions, 1, Integers{3});
    EXPECT_EQ(List(Cmd::GetRecurrenceDays, 1), Longs{});
    EXPECT_EQ(List(Cmd::GetRecurrenceExceptions, 1), Longs{});
}

TEST_F(Recurrence, AnswersTheDatesOfAnyOccurrence) {
    AddSeries(1, Frequency::Daily);
    // 5 March is occurrence 2 of a daily series from 3 March.
    Call(Cmd::SetRecurrenceExceptions, 1, Longs{AtTen(March(5))});
    EXPECT_EQ(DatesOf(1, 1), (Longs{4, Time(10), 4, Time(11), 0}));
    // An occurrence that is left out keeps its number and answers with empty dates and a 1 at the
    // end.
    EXPECT_EQ(DatesOf(1, 2), (Longs{0, 0, 0, 0, 1}));
    // Parentheses make five zeros: numbers that name no occurrence give empty dates, are not
    // marked as left out and report nothing.
    for (const int32_t number : {0, INT32_MIN, INT32_MAX}) EXPECT_EQ(DatesOf(1, number), Longs(5));
    EXPECT_EQ(DatesOf(2, 1), Longs(5));
    // Only the unknown appointment 2 has been reported.
    EXPECT_EQ(TakeFailures(), std::vector{ResultCode::NoSuchAppointment});
}

TEST_F(Recurrence, OccurrencesFollowTheRuleAndTheRangeEvenWithoutAReload) {
    AddSeries(1, Frequency::Daily);
    Call(Cmd::SetAppointmentUsers, 1, Longs{4, 5});
    Call(Cmd::SetRecurrenceInterval, 1, 2);
    // Every second day from 3 March gives 11, 13 and 15 March in this week. The numbers count from
    // the master, not from the start of the week.
    ASSERT_EQ(Numbers(1), (Longs{4, 5, 6}));
    const Appointment& occurrence = *Occurrences(1)[1];
    EXPECT_EQ(occurrence.span.start, static_cast<Timestamp>(AtTen(March(13))));
    EXPECT_EQ(occurrence.title.text, u"Meeting");
    EXPECT_EQ(occurrence.users.count, 2);

    EXPECT_TRUE(RecurAddException(Record(), occurrence.id));
    // An exception can be made from an occurrence, but not from the master itself.
    EXPECT_FALSE(RecurAddException(Record(), occurrence.masterId));
    Call(Cmd::SetRecurrenceCount, 1, 9);
    // Number 5 is gone, and 6 keeps its number rather than moving up.
    EXPECT_EQ(Numbers(1), (Longs{4, 6}));

    Call(Cmd::SetOption, AreaOption::ReloadOnRangeChange, false);
    Call(Cmd::SetDisplayedDate, March(17));
    // Numbers 7 and 8 fall on 17 and 19 March. Number 9, on 21 March, is missing because the count
    // of 9 includes the master, which leaves numbers 1 to 8.
    EXPECT_EQ(Numbers(1), (Longs{7, 8}));

    Call(Cmd::SetRecurrenceFrequency, 1, Frequency::None);
    EXPECT_EQ(Numbers(1), Longs{});
}

TEST_F(Recurrence, AnOccurrenceLooksLikeItsMaster) {
    using P = ApptProperty;
    AddSeries(1, Frequency::Daily);
    // Compared below one property at a time, so a property that an occurrence does not take over
    // is named in the failure.
    const std::pair<ApptProperty, double> looks[] = {
        {P::BoxStyle, 2},      {P::DailyWindow, 1},     {P::UseOwnGradient, 1},     {P::HorizontalAlign, 3},
        {P::Outlined, 1},      {P::VerticalAlign, 2},   {P::TitleLineSpacing, 1.5}, {P::TitleLeftInset, 2},
        {P::TitleTopInset, 3}, {P::TitleRightInset, 4}, {P::TitleBottomInset, 5},   {P::BodyLineSpacing, 6},
        {P::BodyLeftInset, 7}, {P::BodyTopInset, 8},    {P::BodyRightInset, 9},     {P::BodyBottomInset, 10},
        {P::BarHeight, 30},    {P::ShowHeader, 0},      {P::ShowTime, 0},           {P::Locked, 1},
        {P::Milestone, 1},     {P::Progress, 40}};
    for (const auto& [property, value] : looks) Call(Cmd::SetAppointmentProperty, 1, property, value);
    // The arrays run side by side, one entry for each stop: offset, red, green, blue and opacity.
    Call(Cmd::SetAppointmentGradient, 1, Reals{0, 1}, Reals{1, 2}, Reals{3, 4}, Reals{5, 6}, Reals{1, 1});
    Call(Cmd::SetColor, ColorSlot::Outline, 1, 10, 20, 30);
    Call(Cmd::SetStyledText, ApptText::Title, 1, u"<SPAN STYLE=\"font-weight:bold\">Stand</SPAN>-up");
    Call(Cmd::SetStyledText, ApptText::Description, 1, u"<SPAN STYLE=\"font-style:italic\">Daily</SPAN>");

    Appointment& master = *ApptFindByKey(Record(), 1);
    // Fetched after the changes above, as this is the call that draws and passes them on.
    Appointment& occurrence = *Occurrences(1).at(0);
    for (const auto& [property, value] : looks) {
        EXPECT_EQ(ApptGetProperty(occurrence, property).number, ApptGetProperty(master, property).number)
            << ToNumber(property);
    }
    const auto sameStop = [](const GradientStop& a, const GradientStop& b) {
        return a.offset == b.offset && a.color == b.color;
    };
    // Compares the range, the font flags and the colour of a run, but not the font's name or size.
    const auto sameRun = [](const StyleRun& a, const StyleRun& b) {
        return std::tie(a.start, a.end, a.font.flags, a.color) == std::tie(b.start, b.end, b.font.flags, b.color);
    };
    EXPECT_TRUE(std::ranges::equal(occurrence.gradient.stops, master.gradient.stops, sameStop));
    EXPECT_EQ(occurrence.colors.outline, (Color16{10, 20, 30, 1}));
    // Two empty lists would count as equal, so the styled text must first have given runs.
    ASSERT_GT(master.title.runs.count, 0);
    ASSERT_GT(master.description.runs.count, 0);
    EXPECT_TRUE(std::ranges::equal(occurrence.title.runs, master.title.runs, sameRun));
    EXPECT_TRUE(std::ranges::equal(occurrence.description.runs, master.description.runs, sameRun));

    // Later changes reach the occurrences that are there already.
    Call(Cmd::AddStyledRun, ApptText::Title, 1, 1, 2, u"Arial", 9, kFontItalic, 1, 2, 3, 100);
    Call(Cmd::ClearStyledText, ApptText::Description, 1);
    Call(Cmd::SetAppointmentGradient, 1, Reals{0.5}, Reals{7}, Reals{8}, Reals{9}, Reals{1});
    // Fetched again, because the pass may have replaced the occurrence looked at before.
    const Appointment& later = *Occurrences(1).at(0);
    EXPECT_TRUE(std::ranges::equal(later.title.runs, master.title.runs, sameRun));
    EXPECT_EQ(later.description.runs.count, 0);
    EXPECT_TRUE(std::ranges::equal(later.gradient.stops, master.gradient.stops, sameStop));
}

TEST_F(Recurrence, SelectedAndDraggedOccurrencesSurviveAChangeOfTheMaster) {
    AddSeries(1, Frequency::Daily);
    // The week holds numbers 7 to 13, so index 2 is number 9, on 12 March.
    Appointment* dragged = Occurrences(1)[2];
    const ApptId id = dragged->id;
    dragged->selected = dragged->dragging = true;
    Call(Cmd::SetAppointmentProperty, 1, ApptProperty::Title, 0.0, u"Renamed");
    // The same id means that the pass kept the dragged occurrence instead of making a new one, so
    // the pointer may still be used below.
    ASSERT_EQ(Occurrences(1)[2]->id, id);

    // Once the drag is over, the next pass brings in the new title, and the selection survives
    // that too.
    dragged->dragging = false;
    EXPECT_EQ(Occurrences(1)[2]->title.text, u"Renamed");
    Longs keys, numbers;
    Call(Cmd::GetSelectedOccurrences, &keys, &numbers);
    EXPECT_EQ(numbers, Longs{9});
}

TEST_F(Recurrence, WhenMemoryIsShortDenseSeriesGiveWayToOrdinaryOnes) {
    // A long text makes a few thousand occurrences as large as several full series.
    AddSeries(1, Frequency::Secondly);
    // At two bytes a character, each occurrence carries about 4,000,000 bytes of text.
    Call(Cmd::SetAppointmentProperty, 1, ApptProperty::Tip, 0.0, Text(2'000'000, u'x'));
    // Set by hand, since the expansion is called directly here and not through a drawing.
    Record().layout.displayed = LayoutDisplayedRange(Record());
    const Appointment& dense = *ApptFindByKey(Record(), 1);
    ApptExpandAllRecurrences(Record());
    EXPECT_GT(dense.occurrenceCount, 50);

    AddSeries(2, Frequency::Daily);
    Call(Cmd::SetAppointmentProperty, 2, ApptProperty::Tip, 0.0, Text(3'000'000, u'x'));
    ApptExpandAllRecurrences(Record());
    // The daily series gets its whole week, one for each day, although the dense one was there
    // first.
    EXPECT_EQ(ApptFindByKey(Record(), 2)->occurrenceCount, 7);
    EXPECT_GT(dense.occurrenceCount, 7);
    // Adds up the text of both series, 4,000,000 bytes for each dense occurrence and 6,000,000 for
    // each of the seven daily ones: the limit applies to them together.
    EXPECT_LT(dense.occurrenceCount * 4'000'000 + 7 * 6'000'000, kMostOccurrenceBytes);
}

}  // namespace
}  // namespace velto::test

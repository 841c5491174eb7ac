// Texts far longer than their boxes, and the commands that measure texts of any length.
#include "bench/figure.h"
#include "commands/styled_text.h"
#include "core/area_registry.h"
#include "model/appointment_properties.h"
#include "model/view_state.h"
#include "monthcal/drawing.h"
#include "monthcal/picker.h"
#include "render/text.h"
#include "render/text_kept_lines.h"

namespace velto::bench {
namespace {

// Times passes over views whose texts are much longer than their boxes can show, and the commands
// that measure such texts. Most functions fill a Week or a Bench before the loop and time only the
// repeated pass. Nothing changes between those passes, so they may draw on lines kept from an
// earlier one; FirstDrawsOfAlignedDescriptions drops the kept lines in each round to time the
// other case. The size is a number of characters, or of runs for TitleOfManyRuns.
constexpr std::array<int64_t, 3> kLengths{2'000, 20'000, 200'000};
constexpr std::array<int64_t, 3> kRuns{1'000, 10'000, 100'000};
constexpr int32_t kLongAppointments = 5;

// Words, as invitations and pasted notes are written.
host::Text Notes(int64_t length) {
    host::Text notes;
    // Each word takes six characters with its blank, so the loop can overshoot and the resize cuts
    // to the exact length: 2,000 takes 334 words, or 2,004 characters.
    for (int32_t word = 0; std::ssize(notes) < length; ++word) {
        notes += u"note" + host::Text(1, static_cast<char16_t>(u'a' + word % 26)) + u" ";
    }
    notes.resize(length);
    return notes;
}

// A week with one meeting a day from Monday to Friday.
struct Week : Bench {
    Week() {
        Call(Cmd::SetDisplayedDate, host::Date{10, 3, 2025});
        Call(Cmd::SetView, ViewKind::Days);
        for (int16_t key = 1; key <= kLongAppointments; ++key) {
            // Key 1 falls on 10 March and key 5 on 14 March. The casts are needed because 9 + key
            // is an int, which braces do not narrow silently.
            Call(Cmd::AddAppointment, key, u"Review", u"", false, host::Date{static_cast<int16_t>(9 + key), 3, 2025},
                 host::Time(9), host::Date{static_cast<int16_t>(9 + key), 3, 2025}, host::Time(11), 0);
        }
    }
};

void WeekOfLongDescriptions(benchmark::State& state) {
    Week week;
    for (int32_t key = 1; key <= kLongAppointments; ++key) {
        // The text of a property goes in the argument after its number, which stays 0 here.
        week.Call(Cmd::SetAppointmentProperty, key, ApptProperty::Description, 0.0, Notes(state.range(0)));
    }
    for (auto _ : state) week.Pass();
}

void TitleOfManyRuns(benchmark::State& state) {
    Week week;
    host::Text markup;
    for (int64_t run = 0; run < state.range(0); ++run) {
        // Styled and plain runs alternate, so no two neighbours share a style and could be joined.
        markup += run % 2 ? u"<SPAN STYLE=\"color:#FF0000;\">ab</SPAN>" : u"cd ";
    }
    week.Call(Cmd::SetStyledText, ApptText::Title, 1, markup);
    for (auto _ : state) week.Pass();
}

void PickerOfLongNames(benchmark::State& state) {
    Bench bench;
    const int32_t id = bench.host.CreateArea({.kind = Cmd::DatePicker, .rect = {0, 0, 500, 600}});
    // Goes through the host, as Bench::Call would put in the id of the offscreen area instead of
    // the picker's.
    bench.host.Call(Cmd::MonthCalSetMonthNames, id, host::Texts(12, Notes(state.range(0))));
    MonthCalendarArea& picker = *AreaFindById<MonthCalendarArea>(id);
    for (auto _ : state) {
        DrawContext context;
        DrawContextBindSvg(context, 600, 500);
        MonthCalDraw(picker, context);
    }
}

void MeasureLongText(benchmark::State& state) {
    Bench bench;
    const host::Text notes = Notes(state.range(0));
    host::Texts lines;
    for (auto _ : state) {
        // Neither command takes an area id, so both go past Bench::Call.
        bench.host.Call(Cmd::TextWidth, notes, u"Arial", 10, 0);
        bench.host.Call(Cmd::WrapTextLines, notes, &lines, 300, u"Arial", 10, 0);
    }
}

void WeekOfOneLineTitles(benchmark::State& state) {
    Week week;
    for (int32_t key = 1; key <= kLongAppointments; ++key) {
        // One unbroken word of wide letters leaves no blank to wrap at.
        week.Call(Cmd::SetAppointmentProperty, key, ApptProperty::Title, 0.0, host::Text(state.range(0), u'W'));
    }
    for (auto _ : state) week.Pass();
}

// The week, with each text aligned so.
template <HAlign horizontal, VAlign vertical>
void Aligned(Week& week) {
    for (int32_t key = 1; key <= kLongAppointments; ++key) {
        week.Call(Cmd::SetAppointmentProperty, key, ApptProperty::HorizontalAlign, static_cast<double>(horizontal));
        week.Call(Cmd::SetAppointmentProperty, key, ApptProperty::VerticalAlign, static_cast<double>(vertical));
    }
}

template <HAlign horizontal, VAlign vertical>
void WeekOfAlignedTitles(benchmark::State& state) {
    Week week;
    Aligned<horizontal, vertical>(week);
    for (int32_t key = 1; key <= kLongAppointments; ++key) {
        week.Call(Cmd::SetAppointmentProperty, key, ApptProperty::Title, 0.0, host::Text(state.range(0), u'W'));
    }
    for (auto _ : state) week.Pass();
}

// Each description of its own, as boxes of one text and width would share their lines.
template <HAlign horizontal, VAlign vertical>
void Describe(Week& week, int64_t length) {
    Aligned<horizontal, vertical>(week);
    for (int32_t key = 1; key <= kLongAppointments; ++key) {
        // The leading digit, 1 to 5, makes the texts differ from the first character on, and
        // length - 1 keeps the total at the size asked for.
        const host::Text own = host::Text(1, static_cast<char16_t>(u'0' + key)) + Notes(length - 1);
        week.Call(Cmd::SetAppointmentProperty, key, ApptProperty::Description, 0.0, own);
    }
}

// Redrawn: the lines of a text in the middle or at the bottom are kept from the first pass.
template <HAlign horizontal, VAlign vertical>
void WeekOfAlignedDescriptions(benchmark::State& state) {
    Week week;
    Describe<horizontal, vertical>(week, state.range(0));
    for (auto _ : state) week.Pass();
}

// Drawn with no lines kept, as after a change to each text.
template <HAlign horizontal, VAlign vertical>
void FirstDrawsOfAlignedDescriptions(benchmark::State& state) {
    Week week;
    Describe<horizontal, vertical>(week, state.range(0));
    for (auto _ : state) {
        // Has to come before each pass, as the pass before has kept its lines again. The freeing
        // is part of the time.
        TextKeptLinesFree();
        week.Pass();
    }
}

// Twelve rooms side by side in each day, with three bookings a day in ten of them: boxes a few pixels wide.
void SplitDaysOfDescriptions(benchmark::State& state) {
    Bench bench;
    bench.Call(Cmd::SetDisplayedDate, host::Date{10, 3, 2025});
    // Rooms 11 and 12 get no bookings below, but they still take their share of each day's width.
    for (int32_t user = 1; user <= 12; ++user) bench.Call(Cmd::AddUser, user, u"Room");
    int32_t key = 0;
    for (int16_t day = 10; day <= 14; ++day) {
        for (int32_t user = 1; user <= 10; ++user) {
            // Five days, ten rooms and three hours make 150 boxes. Each booking lasts two hours
            // and the next starts an hour later, so those of one room do not overlap.
            for (const int32_t hour : {9, 12, 15}) {
                bench.Call(Cmd::AddAppointment, ++key, u"Booked", u"", false, host::Date{day, 3, 2025},
                           host::Time(hour), host::Date{day, 3, 2025}, host::Time(hour + 2), user);
                bench.Call(Cmd::SetAppointmentProperty, key, ApptProperty::Description, 0.0, Notes(state.range(0)));
            }
        }
    }
    bench.Call(Cmd::SetView, ViewKind::SplitDays);
    for (auto _ : state) bench.Pass();
}

// A box every five minutes of a week, each a few pixels high: too low for a line of its title.
void WeekOfFiveMinuteBoxes(benchmark::State& state) {
    Bench bench;
    bench.Call(Cmd::SetDisplayedDate, host::Date{10, 3, 2025});
    bench.Call(Cmd::SetView, ViewKind::Days);
    const host::Text title(state.range(0), u'W');
    int32_t key = 0;
    for (int16_t day = 10; day <= 16; ++day) {
        // Makes 288 boxes a day and 2,016 in all. Times are in seconds: the last box of a day
        // starts at 86,100 and ends at 86,400, the end of that same date.
        for (int32_t minute = 0; minute < 24 * 60; minute += 5) {
            bench.Call(Cmd::AddAppointment, ++key, title, u"", false, host::Date{day, 3, 2025}, minute * 60,
                       host::Date{day, 3, 2025}, minute * 60 + 300, 0);
        }
    }
    for (auto _ : state) bench.Pass();
}

// Sizes are chosen for each row, so the growth from medium to large is not always tenfold. From
// 1,025 to 8,193 it is about eight, and the ratio column has to be read against that.
const Figure kFigures[] = {
    {"week of five long descriptions, characters", kLengths, 30, WeekOfLongDescriptions},
    {"five descriptions either side of 1,024, characters", {1'000, 1'025, 8'193}, 30, WeekOfLongDescriptions},
    {"five one-line titles, characters", {20, 2'000, 20'000}, 30, WeekOfOneLineTitles},
    {"five titles either side of 255, characters", {200, 300, 8'193}, 30, WeekOfOneLineTitles},
    {"five centred titles, characters", {20, 8'193, 20'000}, 30, WeekOfAlignedTitles<HAlign::Center, VAlign::Top>},
    {"five right-aligned titles, characters", {20, 8'193, 20'000}, 30, WeekOfAlignedTitles<HAlign::Right, VAlign::Top>},
    {"five titles at the bottom, characters",
     {20, 8'193, 20'000},
     30,
     WeekOfAlignedTitles<HAlign::Left, VAlign::Bottom>},
    {"five justified descriptions, characters", kLengths, 30,
     WeekOfAlignedDescriptions<HAlign::Justified, VAlign::Top>},
    {"five descriptions in the middle, characters", kLengths, 5,
     WeekOfAlignedDescriptions<HAlign::Left, VAlign::Center>},
    {"five descriptions at the bottom, characters", kLengths, 5,
     WeekOfAlignedDescriptions<HAlign::Right, VAlign::Bottom>},
    {"first draws of five in the middle, characters", kLengths, 30,
     FirstDrawsOfAlignedDescriptions<HAlign::Left, VAlign::Center>},
    {"first draws of five at the bottom, characters", kLengths, 30,
     FirstDrawsOfAlignedDescriptions<HAlign::Right, VAlign::Bottom>},
    {"split days, 150 narrow boxes, description characters", {100, 1'000, 10'000}, 60, SplitDaysOfDescriptions},
    {"2,016 boxes of five minutes, title characters", {0, 20, 2'000}, 60, WeekOfFiveMinuteBoxes},
    {"week with a title of styled runs, runs", kRuns, 30, TitleOfManyRuns},
    {"date picker with long month names, characters", kLengths, 30, PickerOfLongNames},
    {"measure and wrap a text, characters", kLengths, 400, MeasureLongText},
};

}  // namespace
}  // namespace velto::bench

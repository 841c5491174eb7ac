// The areas and the sample data that inputs start from.
#include "fuzz/commands/scene.h"

#include "commands/styled_text.h"
#include "commands/users.h"
#include "fuzz/commands/texts.h"
#include "fuzz/commands/values.h"
#include "model/appointment_properties.h"
#include "model/area.h"

namespace velto::fuzz {
namespace {

using host::Time;

// AddUsers numbers the users 1 to 6, while AddCrowd takes a key modulo this count and so gives
// users 0 to 5. Number 0 is none of the users added here.
constexpr int32_t kUserCount = 6;

struct Sample {
    int32_t firstDay;  // from today
    int32_t startHour;
    // Counted from today as well, not from firstDay: -3 and 9 make a sample that runs from three
    // days ago to nine days ahead.
    int32_t lastDay;
    int32_t endHour;
    int32_t user;
    bool allDay = false;
};

// Their keys count from 1.
constexpr Sample kSamples[] = {{0, 9, 0, 12, 1},  {0, 10, 0, 13, 1}, {0, 11, 1, 15, 2},     {1, 9, 3, 17, 3},
                               {0, 1, 0, 2, 2},   {0, 22, 0, 23, 0}, {0, 0, 0, 0, 1, true}, {-3, 0, 9, 0, 2, true},
                               {2, 14, 2, 14, 4}, {0, 15, 0, 16, 5}};

// An input decides for each whether it is turned the other way.
// clang-format off
constexpr AreaOption kSwitches[] = {
    AreaOption::MoveBetweenUsers, AreaOption::MoveAcrossAllDayBand, AreaOption::DragGhost, AreaOption::ReorderUsers,
    AreaOption::AllDaySplitterDraggable, AreaOption::TimeMarkerDraggable, AreaOption::ShowCurrentTime,
    AreaOption::UserRowLinks, AreaOption::UserTree, AreaOption::MoreIndicators, AreaOption::ShowWeekColumn,
    AreaOption::MonthListMode, AreaOption::RulerPerUser, AreaOption::UsersUnderBars, AreaOption::FixedScale,
    AreaOption::RowHeightMode, AreaOption::ExtraScaleRow, AreaOption::TextBesideBars, AreaOption::OverlapMode,
    AreaOption::DefaultDailyWindow, AreaOption::ContentCreatesAllDay, AreaOption::ScrollBarsOnDemand,
    AreaOption::WrapText, AreaOption::MinuteGrid};
// clang-format on

template <class... Arguments>
host::Result Call(Stage& stage, Cmd command, const Arguments&... arguments) {
    // The area is read from the stage at each call, so every command sent through here goes to the
    // calendar area, not to the picker. Most callers drop the result, so a command that fails does
    // not stop the steps after it.
    return stage.host.Call(command, stage.area, arguments...);
}

void SetProperty(Stage& stage, int32_t key, ApptProperty property, int32_t value) {
    Call(stage, Cmd::SetAppointmentProperty, key, property, value);
}

void AddUsers(Stage& stage) {
    for (int32_t user = 1; user <= kUserCount; ++user) Call(stage, Cmd::AddUser, user, u"Ada");
    // Comes after the loop, as both users have to exist before one can be put under the other.
    Call(stage, Cmd::SetUserProperty, 3, UserProperty::Parent, 2);
}

void AddAppointments(Stage& stage) {
    // The other steps name appointments by the keys given here, which are positions in kSamples. A
    // row inserted anywhere but at the end shifts what they refer to.
    int32_t key = 0;
    for (const Sample& sample : kSamples) {
        Call(stage, Cmd::AddAppointment, ++key, u"Meeting", u"About a few things", sample.allDay,
             DateNearToday(sample.firstDay), Time(sample.startHour), DateNearToday(sample.lastDay),
             Time(sample.endHour), sample.user);
        // The key was raised in the call above, so this is the same appointment. Keys 1, 2, 3 and
        // 4 get the styles 1, 2, 3 and 0, and so on in turn.
        SetProperty(stage, key, ApptProperty::BoxStyle, key % 4);
    }
    Call(stage, Cmd::SetAppointmentUsers, 3, host::Longs{2, 1, 4});
    Call(stage, Cmd::SetAppointmentProperty, 1, ApptProperty::Tip, 0, u"A tip");
    Call(stage, Cmd::SetStyledText, ApptText::Tip, 2, u"A <SPAN STYLE=\"font-weight:bold\">bold</SPAN> tip");
}

void AddPlan(Stage& stage) {
    // The link's number is also its first appointment and its type: 1 to 2, 2 to 3, 3 to 4 and 4
    // to 5, which makes one chain with four different types.
    for (int32_t link = 1; link <= 4; ++link) Call(stage, Cmd::AddLink, link, link, link + 1, LinkType{link});
    SetProperty(stage, 6, ApptProperty::Parent, 4);
    // With the line above this nests two levels deep: 9 under 6, and 6 under 4.
    SetProperty(stage, 9, ApptProperty::Parent, 6);
    // Sample 9 starts and ends at the same moment, 14 o'clock two days from now.
    SetProperty(stage, 9, ApptProperty::Milestone, 1);
    SetProperty(stage, 4, ApptProperty::Progress, 40);
}

void AddSeriesAndGroup(Stage& stage) {
    Call(stage, Cmd::SetRecurrenceFrequency, 10, Frequency::Daily);
    Call(stage, Cmd::SetRecurrenceFrequency, 5, Frequency::Monthly);
    Call(stage, Cmd::SetRecurrenceFrequency, 7, Frequency::Yearly);
    for (const int32_t key : {5, 7}) Call(stage, Cmd::SetRecurrenceDays, key, host::Longs{13, -1});
    // Unlike users, appointments and links, which get their numbers from here, a group is known by
    // the number that the command returns.
    const int32_t group = Call(stage, Cmd::AddGroup, host::Reals{1, 5});
    Call(stage, Cmd::SetGroupOption, group, 1, 1);
}

void AddDecoration(Stage& stage) {
    Call(stage, Cmd::AddColumn, 1, 80, u"Title", u"Second title");
    Call(stage, Cmd::SetColumnCell, 1, 1, u"A cell");
    Call(stage, Cmd::AddStyle, 1, u"Arial", 14);
    Call(stage, Cmd::SetTimeZone, u"Europe/Berlin");
    Call(stage, Cmd::AddMarkedDay, DateNearToday(0));
    SetProperty(stage, 1, ApptProperty::FirstPicture, kPictureCheck);
    const host::Reals stops{0, 1};
    Call(stage, Cmd::SetAppointmentGradient, 2, stops, stops, stops, stops, stops);
    // Set on the same appointment that has just been given its gradient.
    SetProperty(stage, 2, ApptProperty::UseOwnGradient, 1);
}

void AddNightsOff(Stage& stage) {
    // Four lists that belong together by position: first days, first times, last days, last times.
    // The two periods are today 18:00 to tomorrow 8:00, and tomorrow 18:00 to 8:00 the day after.
    Call(stage, Cmd::SetExcludedPeriods, host::Dates{DateNearToday(0), DateNearToday(1)},
         host::Longs{Time(18), Time(18)}, host::Dates{DateNearToday(1), DateNearToday(2)},
         host::Longs{Time(8), Time(8)});
}

// Enough for rows and lists to scroll.
void AddCrowd(Stage& stage) {
    // Thirty keys well above those of the samples, so that neither step touches the other's
    // appointments. All lie on the same day, and the eight keys that 4 divides are all-day ones.
    for (int32_t key = 100; key < 130; ++key) {
        Call(stage, Cmd::AddAppointment, key, u"Call", u"", key % 4 == 0, DateNearToday(0), Time(9), DateNearToday(0),
             Time(10), key % kUserCount);
    }
}

// Takes one byte for every eight switches, lowest bit first, so the 24 switches use three bytes. A
// byte of 0b101 turns the first and the third of its eight.
void FlipSwitches(Stage& stage, Choices& choices) {
    constexpr size_t kBitsPerByte = 8;
    uint8_t bits = 0;
    for (size_t index = 0; index < std::size(kSwitches); ++index, bits >>= 1) {
        if (index % kBitsPerByte == 0) bits = choices.Byte();
        // Reads the present value first: 0 becomes 1, and any other value becomes 0.
        if (bits & 1) Call(stage, Cmd::SetOption, kSwitches[index], Call(stage, Cmd::GetOption, kSwitches[index]) == 0);
    }
}

void Listen(Stage& stage) {
    Call(stage, Cmd::SetCallbackMethod, kMethodName);
    for (int32_t event = 1; event <= kAreaEventCount; ++event) Call(stage, Cmd::EnableEvent, event, true);
}

// The choices are drawn into locals one statement at a time, which fixes the order in which the
// input's bytes are used. Changing that order changes what a stored input means.
int32_t CreateOnForm(Stage& stage, Choices& choices, Cmd kind) {
    const host::Rect rect = ChooseRect(choices);
    const auto page = static_cast<int16_t>(choices.Below(3));
    // True for one byte value of 256, namely 127, so that nearly all areas are made with their
    // data.
    const bool withoutData = choices.Byte() == UINT8_MAX / 2;
    const Surfaces& surfaces = StageSurfaces();
    return stage.host.CreateArea(
        {.kind = kind, .rect = rect, .window = surfaces.window, .deviceContext = surfaces.screen, .page = page},
        withoutData);
}

}  // namespace

void CreateCalendar(Stage& stage, Choices& choices) {
    stage.area = CreateOnForm(stage, choices, Cmd::Calendar);
}

void CreatePicker(Stage& stage, Choices& choices) {
    stage.picker = CreateOnForm(stage, choices, Cmd::DatePicker);
}

void Populate(Stage& stage, Choices& choices) {
    // The position of a step is its bit in the byte that Populate reads, so reordering them
    // changes what existing inputs do. Steps that refer to appointments or users stand after those
    // that add them.
    constexpr void (*kSteps[])(Stage&) = {Listen,        AddUsers,     AddAppointments, AddPlan, AddSeriesAndGroup,
                                          AddDecoration, AddNightsOff, AddCrowd};
    constexpr uint8_t kUsualSteps = 0b0011'1111;
    Call(stage, Cmd::SetView, 1 + choices.Below(ToNumber(ViewKind::SplitDays)));
    // A set bit in the input departs from the usual choice. Byte 0 runs the first six steps;
    // 0b1000'0001 leaves out Listen and adds AddCrowd.
    uint8_t wanted = choices.Byte() ^ kUsualSteps;
    for (const auto step : kSteps) {
        if (wanted & 1) step(stage);
        wanted >>= 1;
    }
    FlipSwitches(stage, choices);
}

}  // namespace velto::fuzz

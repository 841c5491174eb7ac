// The colour slots.
#include "model/area.h"
#include "model/color_slots.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using S = ColorSlot;
// The loops below run from 1 to this slot, so a slot added after RulerLabels needs this constant
// moved.
constexpr int32_t kLastSlot = ToNumber(S::RulerLabels);

// Has one item of every kind, each named 1, and the cell of row 5.
class Colors : public CalendarTest {
protected:
    // No time highlight is added because a new area already has one with id 1, so the highlight
    // slots have an item as well.
    Colors() {
        AddAllDay(1, March(10), March(10));
        Call(Cmd::AddUser, 1);
        Call(Cmd::AddColumn, 1, 40);
        Call(Cmd::SetColumnCell, 1, 5);
        Call(Cmd::SetMarkedDayText, March(10));
    }

    // Channels start at -1, so an output the command leaves alone does not pass for a colour.
    // Opacity travels as a percentage and is stored as a fraction: 50 becomes 0.5.
    Color16 Get(ColorSlot slot, int32_t item = 1, int32_t row = 5) {
        int32_t red = -1, green = -1, blue = -1;
        double opacity = -1;
        Call(Cmd::GetColorWithOpacity, slot, item, row, &red, &green, &blue, &opacity);
        return ColorFromChannels(red, green, blue, static_cast<float>(opacity / 100));
    }
    // A single channel of -1 resets the whole colour; the two nines must have no effect.
    void Reset(ColorSlot slot) { Call(Cmd::SetKeyedColor, slot, 1, 5, 9, -1, 9); }
};

TEST_F(Colors, EverySlotKeepsItsOwn) {
    // The slot number serves as red, so two slots that shared storage would show up. All writes
    // come before the first read for the same reason. Slots 0 and one past the last are written
    // too and must disturb nothing.
    for (int32_t slot = 0; slot <= kLastSlot + 1; ++slot) Call(Cmd::SetColorWithOpacity, slot, 1, 5, slot, 1, 2, 50);
    for (int32_t slot = 1; slot <= kLastSlot; ++slot)
        EXPECT_EQ(Get(S{slot}), ColorFromChannels(slot, 1, 2, 0.5f)) << slot;
    EXPECT_EQ(Get(S{kLastSlot + 1}), kBlack);
    // A slot number out of range is passed over without a failure event.
    EXPECT_TRUE(heard.empty());
}

TEST_F(Colors, AResetMeansSomethingElseToEachKindOfSlot) {
    // Red again holds the slot number, so a colour read after a reset tells which slot it came
    // from. SecondBody, for instance, then reads with the number of DefaultBody.
    for (int32_t slot = 1; slot <= kLastSlot; ++slot) Call(Cmd::SetKeyedColor, slot, 1, 5, slot, 0, 0);
    const auto given = [](ColorSlot slot) { return ColorFromChannels(ToNumber(slot), 0, 0); };
    const std::pair<ColorSlot, Color16> kCases[] = {{S::SecondBody, given(S::DefaultBody)},
                                                    {S::Outline, given(S::DefaultOutline)},
                                                    {S::DefaultMain, {0, 0xA500, 0}},
                                                    {S::DaySeparator, PaletteGetColor(246)},
                                                    {S::UserBackground, kWhite},
                                                    {S::ColumnBackground, kBlack},
                                                    {S::CellText, given(S::CellText)},
                                                    {S::DayFill, kBlack}};
    for (const auto& [slot, color] : kCases) {
        Reset(slot);
        EXPECT_EQ(Get(slot), color) << ToNumber(slot);
    }
    // Resetting CellText clears only the flag. The colour itself stays in the cell, which is why
    // the read above still gives the old one.
    const ColumnCell& cell = Record().columns[1].cells[0];
    EXPECT_TRUE(cell.hasBackground && !cell.hasTextColor);
    EXPECT_FALSE(Record().users.all[0].background);
}

TEST_F(Colors, AMissingItemIsReportedAndReadsAsOpaqueBlack) {
    const std::pair<ColorSlot, ResultCode> kCases[] = {
        {S::Dot, ResultCode::NoSuchAppointment},         {S::UserName, ResultCode::NoSuchUser},
        {S::ColumnTitle, ResultCode::NoSuchColumn},      {S::CellText, ResultCode::NoSuchColumn},
        {S::DayHeaderFill, ResultCode::NoSuchMarkedDay}, {S::HighlightText, ResultCode::NoSuchTimeHighlight}};
    for (const auto& [slot, code] : kCases) {
        Call(Cmd::SetColor, slot, 99, 1, 2, 3);
        // Item 0 means every item in a write, but a read needs one particular item. This read
        // therefore fails like the write to 99 before it, giving two equal codes.
        EXPECT_EQ(Get(slot, 0), kBlack);
        EXPECT_EQ(TakeFailures(), (std::vector{code, code})) << ToNumber(slot);
    }
    Get(S::CellText, 1, 6);
    EXPECT_EQ(TakeFailures(), std::vector{ResultCode::NoSuchCell});
    // The failed read of row 6 must not create a cell for it.
    EXPECT_EQ(Record().columns[1].cells.count, 1);
    Call(Cmd::FreeArea);
    // Black needs red, green and blue of 0 and full opacity, so the command has to write all four
    // outputs even without an area.
    EXPECT_EQ(Get(S::Background), kBlack);
}

TEST_F(Colors, AWriteReachesASeriesOrEveryItem) {
    const Appointment& occurrence =
        *ApptAdd(Record(), {.key = 1, .masterId = ApptFindByKey(Record(), 1)->id, .occurrence = 1});
    Call(Cmd::SetColor, S::DefaultMain, 0, 7, 7, 7);
    // Appointment 2 comes after the default was set and gets no main colour of its own, so it
    // reads as 7, 7, 7. The write to key 1 reaches the master and its occurrence but not this one.
    AddAllDay(2, March(10), March(10));
    Call(Cmd::SetColor, S::Main, 1, 1, 2, 3);
    EXPECT_EQ(occurrence.colors.span.main, (Color16{1, 2, 3}));
    EXPECT_EQ(Get(S::Main, 2), (Color16{7, 7, 7}));

    // Opacity is held between 0 and 100 percent: -20 is stored as 0 and 150 as 1. Item 0 addresses
    // every appointment here and every column below, the first column included.
    Call(Cmd::SetColorWithOpacity, S::Body, 0, 0, 4, 5, 6, -20);
    Call(Cmd::SetColorWithOpacity, S::ColumnText, 0, 0, 4, 5, 6, 150);
    EXPECT_EQ(Get(S::Body, 2), (Color16{4, 5, 6, 0}));
    EXPECT_EQ(Get(S::ColumnText, kFirstColumnId), (Color16{4, 5, 6, 1}));
}

}  // namespace
}  // namespace velto::test

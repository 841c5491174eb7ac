// Both styles of the date picker, in real pixels.
#include "commands/date_picker.h"
#include "host/windows/surface.h"
#include "tests/support/plugin_test.h"

namespace velto::test {
namespace {

using DatePickerDrawing = PluginTest;

TEST_F(DatePickerDrawing, PaintsMarksAndTheSelectedDayInEitherStyle) {
    const host::Surface surface(230, 360);
    const int32_t picker =
        host.CreateArea({.kind = Cmd::DatePicker, .rect = {10, 10, 350, 220}, .deviceContext = surface.context()});
    host.Call(Cmd::MonthCalSetShownDate, picker, Date{1, 3, 2025});
    host.Call(Cmd::MonthCalSetSelectedDate, picker, Date{12, 3, 2025});
    host.Call(Cmd::MonthCalSetDayColor, picker, Date{20, 3, 2025}, 0xFFFF, 0xCCCC, 0);

    host.Send(picker, EventCode::Draw);
    EXPECT_EQ(surface.Pixel(114, 122), 0xFFCC00);
    EXPECT_EQ(surface.Pixel(33, 98), 0xC0C5CD);
    EXPECT_GT(surface.Pixel(87, 97) >> 16, (surface.Pixel(87, 114) >> 16) + 50);

    host.Call(Cmd::MonthCalSetStyle, picker, MonthCalStyle::Flat);
    host.Send(picker, EventCode::Draw);
    EXPECT_EQ(surface.Pixel(122, 113), 0xFFCC00);
    EXPECT_EQ(surface.Pixel(100, 93), 0x4DA2F0);
}

}  // namespace
}  // namespace velto::test

// Both styles of the date picker, in real pixels.
#include "commands/date_picker.h"
#include "host/windows/surface.h"
#include "tests/support/plugin_test.h"

namespace velto::test {
namespace {

using DatePickerDrawing = PluginTest;

TEST_F(DatePickerDrawing, PaintsMarksAndTheSelectedDayInEitherStyle) {
    const host::Surface surface(230, 360);
    // The rectangle is top, left, bottom, right, so the picker covers x 10 to 220 and y 10 to 350,
    // with ten pixels to spare on each side.
    const int32_t picker =
        host.CreateArea({.kind = Cmd::DatePicker, .rect = {10, 10, 350, 220}, .deviceContext = surface.context()});
    host.Call(Cmd::MonthCalSetShownDate, picker, Date{1, 3, 2025});
    host.Call(Cmd::MonthCalSetSelectedDate, picker, Date{12, 3, 2025});
    // Each channel has 16 bits: 0xFFFF, 0xCCCC and 0 become the pixel 0xFFCC00, which is looked
    // for in both styles.
    host.Call(Cmd::MonthCalSetDayColor, picker, Date{20, 3, 2025}, 0xFFFF, 0xCCCC, 0);

    host.Send(picker, EventCode::Draw);
    EXPECT_EQ(surface.Pixel(114, 122), 0xFFCC00);
    EXPECT_EQ(surface.Pixel(33, 98), 0xC0C5CD);
    // Shifting a pixel right by 16 leaves its red, which has to be at least 51 levels higher at y
    // 97 than at y 114.
    EXPECT_GT(surface.Pixel(87, 97) >> 16, (surface.Pixel(87, 114) >> 16) + 50);

    host.Call(Cmd::MonthCalSetStyle, picker, MonthCalStyle::Flat);
    host.Send(picker, EventCode::Draw);
    EXPECT_EQ(surface.Pixel(122, 113), 0xFFCC00);
    EXPECT_EQ(surface.Pixel(100, 93), 0x4DA2F0);
}

// A month's name far too long for its header shows as a name does that is just too long for it.
TEST_F(DatePickerDrawing, LongMonthNamesShowAsFarAsTheirHeaders) {
    const host::Surface surface(230, 360);
    const int32_t picker =
        host.CreateArea({.kind = Cmd::DatePicker, .rect = {10, 10, 350, 220}, .deviceContext = surface.context()});
    host.Call(Cmd::MonthCalSetShownDate, picker, Date{1, 3, 2025});
    // All twelve months get the name, so it shows whichever month is on view.
    const auto header = [&](const Text& name) {
        host.Call(Cmd::MonthCalSetMonthNames, picker, Texts(12, name));
        host.Send(picker, EventCode::Draw);
        std::vector<int32_t> pixels;
        for (int y = 10; y < 45; ++y) {
            for (int x = 10; x < 220; ++x) pixels.push_back(surface.Pixel(x, y));
        }
        return pixels;
    };
    Text name;
    while (name.size() < 200'000) name += u"March ";
    for (const MonthCalStyle style : {MonthCalStyle::Gradient, MonthCalStyle::Flat}) {
        SCOPED_TRACE(static_cast<int32_t>(style));
        host.Call(Cmd::MonthCalSetStyle, picker, style);
        const std::vector<int32_t> justTooLong = header(name.substr(0, 900));
        // An empty name gives the bare header. Without this check, two long names that both drew
        // nothing would pass as equal.
        EXPECT_NE(justTooLong, header(u""));
        if (style == MonthCalStyle::Gradient) {
            EXPECT_EQ(header(name), justTooLong);
        }
        EXPECT_NE(header(name), header(u""));
    }
}

}  // namespace
}  // namespace velto::test

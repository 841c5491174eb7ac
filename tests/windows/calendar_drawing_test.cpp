// A calendar area of the bundle paints real pixels, in its window, on a printer and in a picture.
#include "commands/styled_text.h"
#include "host/windows/surface.h"
#include "model/appointment_properties.h"
#include "model/color_slots.h"
#include "model/styles.h"
#include "render/graphics.h"
#include "render/image_codec.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

constexpr int16_t kSize = 300;

// With the test's own copy of the drawing code, not the bundle's.
void PaintPng(const std::string& png, const host::Surface& surface) {
    GraphicsInit();
    ImageRecord image;
    CodecDecodeBitmap(image, {reinterpret_cast<const uint8_t*>(png.data()), png.size()});
    DrawContext context;
    DrawContextBindHdc(context, surface.context(), {0, 0, kSize, kSize});
    DrawBeginDraw(context);
    DrawImage(context, image, ImageRectAt(image, {}));
    DrawEndDraw(context);
    GraphicsRelease();
}

// A base class, so that it is there before the area. It starts white.
template <int16_t width, int16_t height>
struct Window {
    Window() { PatBlt(surface.context(), 0, 0, width, height, WHITENESS); }
    host::Surface surface{width, height};
};

// One day from 8:00 to 20:00, at about 20 pixels an hour from y 60 on, in an area that fills the window.
template <int16_t width, int16_t height>
class OneDay : protected Window<width, height>, public CalendarTest {
protected:
    OneDay() : CalendarTest({.rect = {0, 0, height, width}, .deviceContext = this->surface.context()}) {
        Call(Cmd::SetView, ViewKind::Day);
        Call(Cmd::SetOption, AreaOption::NoVerticalScroll, true);
        Call(Cmd::SetColor, ColorSlot::Background, 0, 0, 0, 0xFFFF);
        Add(1, {March(10), Time(10)}, {March(10), Time(14)});
        AddAllDay(2, March(10), March(10));
    }

    // Of an area of 300 by 300 pixels whose top left corner is at x and y.
    static void ExpectTheDay(const host::Surface& pixels, int x = 0, int y = 0) {
        EXPECT_EQ(pixels.Pixel(x + 250, y + 108), 0x00A400) << "title strip";
        EXPECT_EQ(pixels.Pixel(x + 250, y + 150), 0x58C555) << "body";
        EXPECT_EQ(pixels.Pixel(x + 250, y + 25), 0x58C555) << "all-day bar";
        EXPECT_EQ(pixels.Pixel(x + 250, y + 285), 0x0000FF) << "background";
        EXPECT_EQ(pixels.Pixel(x + 250, y + 45), 0xFFFFFF) << "spare row";
    }
};

using CalendarDrawing = OneDay<kSize, kSize>;

TEST_F(CalendarDrawing, TheDrawEventAndAPngExportPaintTheView) {
    Draw();
    ExpectTheDay(surface);

    const host::Surface picture(kSize, kSize);
    PaintPng(Call(Cmd::ExportPicture, ImageKind::Png).picture().formats.at(0).bytes, picture);
    ExpectTheDay(picture);
}

// Wine has no Tahoma. A title in it, or in a family that no machine has, shows in the family that areas use by
// default, on screen, in a picture and in SVG, which still names the family asked for.
TEST_F(CalendarDrawing, ATitleInAFamilyThatTheMachineLacksShows) {
    const auto ink = [](const host::Surface& pixels) {
        int32_t count = 0;
        for (int y = 100; y < 117; ++y) {
            for (int x = 40; x < 240; ++x) count += pixels.Pixel(x, y) != 0x00A400;
        }
        return count;
    };
    const auto titleInk = [&](const Text& title) {
        Call(Cmd::SetAppointmentProperty, 1, ApptProperty::Title, 0.0, title);
        PatBlt(surface.context(), 0, 0, kSize, kSize, WHITENESS);
        Draw();
        const host::Surface picture(kSize, kSize);
        PaintPng(Call(Cmd::ExportPicture, ImageKind::Png).picture().formats.at(0).bytes, picture);
        EXPECT_EQ(ink(picture), ink(surface));
        return ink(surface);
    };
    Call(Cmd::AddStyle, 3, u"Arial", 14);
    Call(Cmd::AssignStyle, 3, TextElement::AppointmentTitle);
    const int32_t without = titleInk(u"");
    const int32_t inArial = titleInk(u"Meeting");
    EXPECT_GT(inArial - without, 100);
    for (const Text family : {u"Tahoma", u"No Such Family"}) {
        SCOPED_TRACE(host::ToUtf8(family));
        Call(Cmd::ModifyStyle, 3, family, 14);
        EXPECT_EQ(titleInk(u"Meeting"), inArial);
        const std::vector<host::XmlElement> drawn = Svg().children;
        EXPECT_TRUE(std::ranges::any_of(drawn, [&](const host::XmlElement& element) {
            return element.text == "10:00 Meeting" && element["font-family"] == host::ToUtf8(family);
        }));
    }
}

// However long a text is, as words, as one word or in many styled runs, it shows as far as its box goes, as a text
// does that is just too long for it.
TEST_F(CalendarDrawing, TextsOfAnyLengthShowAsFarAsTheirBoxes) {
    const auto ink = [&](int top, int bottom, int32_t background) {
        PatBlt(surface.context(), 0, 0, kSize, kSize, WHITENESS);
        Draw();
        int32_t count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 40; x < 240; ++x) count += surface.Pixel(x, y) != background;
        }
        return count;
    };
    const auto bodyInk = [&](const Text& description) {
        Call(Cmd::SetAppointmentProperty, 1, ApptProperty::Description, 0.0, description);
        return ink(120, 170, 0x58C555);
    };
    const auto titleInk = [&](int32_t runs) {
        Text markup;
        for (int32_t run = 0; run < runs; ++run)
            markup += run % 2 ? u"<SPAN STYLE=\"color:#FF0000;\">ab</SPAN>" : u"cd ";
        Call(Cmd::SetStyledText, ApptText::Title, 1, markup);
        return ink(100, 117, 0x00A400);
    };
    Text words;
    while (words.size() < 200'000) words += u"notes ";
    const int32_t justTooLong = bodyInk(words.substr(0, 900));
    EXPECT_GT(justTooLong, 500);
    EXPECT_EQ(bodyInk(words), justTooLong);
    EXPECT_GT(bodyInk(Text(200'000, u'n')), 100);

    const int32_t fewRuns = titleInk(300);
    EXPECT_GT(fewRuns, 200);
    EXPECT_EQ(titleInk(100'000), fewRuns);
}

TEST_F(CalendarDrawing, APrintIsInPoints) {
    const host::Surface paper(kSize * 4 / 3, kSize * 4 / 3);
    host.printerContext = paper.context();
    host.Send(area, EventCode::Print);
    EXPECT_EQ(paper.Pixel(333, 380), 0x0000FF);
}

TEST_F(CalendarDrawing, ABitmapGrowsWithItsResolution) {
    const auto widthAt = [&](int32_t dpiX, int32_t dpiY) {
        const std::string bmp = Call(Cmd::ExportPicture, ImageKind::Bmp, dpiX, dpiY).picture().formats.at(0).bytes;
        BITMAPINFOHEADER header;
        bmp.copy(reinterpret_cast<char*>(&header), sizeof header, sizeof(BITMAPFILEHEADER));
        return header.biWidth;
    };
    EXPECT_EQ(widthAt(192, 192), 2 * kSize);
    EXPECT_EQ(widthAt(192, -1), kSize);
    EXPECT_TRUE(Call(Cmd::ExportPicture, ImageKind::Png, INT32_MAX, INT32_MAX).undefined());
    EXPECT_EQ(TakeFailures(), std::vector{ResultCode::ExportFailed});
}

// Wider and higher than the screen of the tests, which is 1400 by 1000 pixels.
using LargeWindow = OneDay<1600, 1100>;

TEST_F(LargeWindow, AnAreaIsPaintedToItsLastPixelWhereverItLies) {
    constexpr int32_t kWhite = 0xFFFFFF, kBlue = 0x0000FF;
    Draw();
    EXPECT_EQ(surface.Pixel(1590, 1080), kBlue) << "the evening";
    EXPECT_NE(surface.Pixel(1599, 1099), kWhite) << "the corner";

    PatBlt(surface.context(), 0, 0, 1600, 1100, WHITENESS);
    host.Resize(area, {800, 1300, 1100, 1600});
    Draw();
    ExpectTheDay(surface, 1300, 800);
    EXPECT_EQ(surface.Pixel(1299, 1050), kWhite) << "left of the area";
    EXPECT_EQ(surface.Pixel(1450, 799), kWhite) << "above it";
}

}  // namespace
}  // namespace velto::test

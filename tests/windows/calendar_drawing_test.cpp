// A calendar area of the bundle paints real pixels, in its window, on a printer and in a picture.
#include "host/windows/surface.h"
#include "model/color_slots.h"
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
    DrawContextBindHdc(context, surface.context(), false);
    DrawBeginDraw(context);
    DrawImage(context, image, ImageRectAt(image, {}));
    DrawEndDraw(context);
    GraphicsRelease();
}

// A base class, so that it is there before the area.
struct Window {
    host::Surface surface{kSize, kSize};
};

class CalendarDrawing : protected Window, public CalendarTest {
protected:
    // One day from 8:00 to 20:00, at about 20 pixels an hour from y 60 on.
    CalendarDrawing() : CalendarTest({.rect = {0, 0, kSize, kSize}, .deviceContext = surface.context()}) {
        Call(Cmd::SetView, ViewKind::Day);
        Call(Cmd::SetOption, AreaOption::NoVerticalScroll, true);
        Call(Cmd::SetColor, ColorSlot::Background, 0, 0, 0, 0xFFFF);
        Add(1, {March(10), Time(10)}, {March(10), Time(14)});
        AddAllDay(2, March(10), March(10));
    }

    static void ExpectTheDay(const host::Surface& pixels) {
        EXPECT_EQ(pixels.Pixel(250, 108), 0x00A400) << "title strip";
        EXPECT_EQ(pixels.Pixel(250, 150), 0x58C555) << "body";
        EXPECT_EQ(pixels.Pixel(250, 25), 0x58C555) << "all-day bar";
        EXPECT_EQ(pixels.Pixel(250, 285), 0x0000FF) << "background";
        EXPECT_EQ(pixels.Pixel(250, 45), 0xFFFFFF) << "spare row";
    }
};

TEST_F(CalendarDrawing, TheDrawEventAndAPngExportPaintTheView) {
    Draw();
    ExpectTheDay(surface);

    const host::Surface picture(kSize, kSize);
    PaintPng(Call(Cmd::ExportPicture, ImageKind::Png).picture().formats.at(0).bytes, picture);
    ExpectTheDay(picture);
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

}  // namespace
}  // namespace velto::test

// A calendar area of the bundle paints real pixels, in its window, on a printer and in a picture.
#include <objbase.h>
#include <wincodec.h>
#include <wrl/client.h>

#include "commands/styled_text.h"
#include "host/windows/surface.h"
#include "model/appointment_properties.h"
#include "model/color_slots.h"
#include "model/styles.h"
#include "render/canvas.h"
#include "render/graphics.h"
#include "render/image_codec.h"
#include "render/shapes.h"
#include "render/target.h"
#include "tests/support/calendar_test.h"

// Windows has a macro of the same name as our function.
#undef DrawText
#include "render/text.h"
#include "render/text_engine.h"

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

// A Gantt chart of sixty tasks on a window of 1000 by 1000 pixels. Its rows keep their height whatever the area's, so
// an area taller than the window shows in it what one as tall as the window does.
class LargeArea : protected Window<1000, 1000>, public CalendarTest {
protected:
    static constexpr int kWindowSize = 1000;
    static constexpr host::Rect kUsual{0, 0, 1000, 800};
    static constexpr int kAboveTheEdge = 990;  // the grid's lines end on the area's last row

    LargeArea() : CalendarTest({.rect = kUsual, .deviceContext = surface.context()}) {
        Call(Cmd::SetView, ViewKind::Gantt);
        Call(Cmd::SetOption, AreaOption::NoVerticalScroll, true);
        Call(Cmd::SetOption, AreaOption::NoHorizontalScroll, true);
        Call(Cmd::SetDisplayedDate, March(1));
        for (int16_t key = 1; key <= 60; ++key) {
            const auto day = static_cast<int16_t>(1 + key % 20);
            Add(key, {March(day), Time(9)}, {March(static_cast<int16_t>(day + 2)), Time(17)});
        }
    }

    // The window's pixels after a draw of the area at the rectangle.
    const host::Surface& Drawn(host::Rect rect) {
        PatBlt(surface.context(), 0, 0, kWindowSize, kWindowSize, WHITENESS);
        host.Resize(area, rect);
        Draw();
        return surface;
    }

    // Every third pixel of every third row of a rectangle of the pixels, from (left, top) on.
    template <class Pixels>
    static std::vector<int32_t> Samples(const Pixels& pixels, int left, int top, int width, int height) {
        std::vector<int32_t> samples;
        for (int y = top; y < top + height; y += 3) {
            for (int x = left; x < left + width; x += 3) samples.push_back(pixels.Pixel(x, y));
        }
        return samples;
    }

    std::vector<int32_t> Shown(host::Rect rect) { return Samples(Drawn(rect), 0, 0, kWindowSize, kAboveTheEdge); }
};

TEST_F(LargeArea, AnAreaOfAnySizePaintsWhatTheWindowShowsOfIt) {
    constexpr int32_t kWhite = 0xFFFFFF;
    const std::vector<int32_t> usual = Shown(kUsual);
    ASSERT_GT(std::ranges::count_if(usual, [](int32_t pixel) { return pixel != kWhite; }), 1000) << "a chart is drawn";
    EXPECT_EQ(Shown({0, 0, 20000, 800}), usual) << "taller than any target";

    // The same wide area on a window that shows all of it, drawn in tiles, and on ours, at two places.
    host::Surface wide(20000, 600);
    PatBlt(wide.context(), 0, 0, 20000, 600, WHITENESS);
    host.areas.at(area).deviceContext = wide.context();
    host.Resize(area, {0, 0, 600, 20000});
    Draw();
    host.areas.at(area).deviceContext = surface.context();
    EXPECT_EQ(Samples(Drawn({0, 0, 600, 20000}), 0, 0, kWindowSize, 590), Samples(wide, 0, 0, kWindowSize, 590));
    EXPECT_EQ(Samples(Drawn({0, -3600, 600, 16400}), 0, 0, kWindowSize, 590), Samples(wide, 3600, 0, kWindowSize, 590))
        << "across the edge of two tiles";
    EXPECT_NE(wide.Pixel(19990, 300), 0x000000) << "the last tile";

    const std::vector<int32_t> white(usual.size(), kWhite);
    EXPECT_EQ(Shown({1200, 0, 2200, 800}), white) << "an area below the window draws nothing";
    EXPECT_EQ(Shown({-20000, -20000, -19000, -19000}), white) << "nor one above it";
    EXPECT_EQ(Shown(kUsual), usual);
}

// As 0xRRGGBB, row by row.
struct Picture {
    UINT width = 0;
    UINT height = 0;
    std::vector<uint32_t> pixels;

    int32_t Pixel(int x, int y) const { return static_cast<int32_t>(pixels.at(y * width + x) & 0xFFFFFF); }
};

// With the system's decoder, of any size.
Picture DecodePng(const std::string& png) {
    using Microsoft::WRL::ComPtr;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    Picture picture;
    const bool read =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(png.data())),
                                               static_cast<DWORD>(png.size()))) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                        WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->GetSize(&picture.width, &picture.height));
    if (!read) return {};
    picture.pixels.resize(size_t{picture.width} * picture.height);
    const UINT stride = picture.width * sizeof(uint32_t);
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * picture.height,
                                     reinterpret_cast<BYTE*>(picture.pixels.data())))) {
        return {};
    }
    return picture;
}

TEST_F(LargeArea, APictureLargerThanAnyTargetIsDrawnWhole) {
    const std::vector<int32_t> onScreen = Samples(Drawn(kUsual), 0, 0, 800, kAboveTheEdge);

    Call(Cmd::SetOption, AreaOption::ExportWidth, 800);
    Call(Cmd::SetOption, AreaOption::ExportHeight, 20000);
    const Picture picture = DecodePng(Call(Cmd::ExportPicture, ImageKind::Png).picture().formats.at(0).bytes);
    ASSERT_EQ(picture.width, 800u);
    ASSERT_EQ(picture.height, 20000u);
    EXPECT_EQ(Samples(picture, 0, 0, 800, kAboveTheEdge), onScreen);
    // Below the task rows there are only the days' columns, in every tile.
    const std::vector<int32_t> lastTile = Samples(picture, 0, 19000, 800, kAboveTheEdge);
    EXPECT_EQ(lastTile, Samples(picture, 0, 9000, 800, kAboveTheEdge));
    EXPECT_EQ(std::ranges::count(lastTile, 0x000000), 0) << "no black";

    // At one and a half times the resolution the tiles meet within a unit.
    Call(Cmd::SetOption, AreaOption::ExportWidth, 3000);
    Call(Cmd::SetOption, AreaOption::ExportHeight, 300);
    const Picture sharp = DecodePng(Call(Cmd::ExportPicture, ImageKind::Png, 144, 144).picture().formats.at(0).bytes);
    ASSERT_EQ(sharp.width, 4500u);
    const std::vector<int32_t> seam = Samples(sharp, 3900, 0, 600, 440);
    EXPECT_LT(std::ranges::count(seam, 0x000000), std::ssize(seam) / 100) << "black, where nothing was drawn";
}

}  // namespace
}  // namespace velto::test

namespace velto::test {
namespace {

// A white picture of that size with a drawing on it, made by the test's own copy of the drawing code.
template <class Draw>
Picture DrawnPicture(int32_t width, int32_t height, Draw draw) {
    CoInitialize(nullptr);  // as a host does
    GraphicsInit();
    DrawContext context;
    Picture picture;
    if (DrawContextBindBitmap(context, width, height, 0, 0)) {
        DrawBeginDraw(context);
        DrawFillRect(context, context.bounds, kWhite);
        draw(context);
        DrawEndDraw(context);
        const ByteArray png = ImageFromDrawContext(context, ImageKind::Png).bytes;
        picture = DecodePng({png.begin(), png.end()});
    }
    GraphicsRelease();
    return picture;
}

// A line of text drawn at `left` on a picture of that width.
Picture LineOfText(int32_t width, float left) {
    return DrawnPicture(width, 40, [&](DrawContext& context) {
        DrawTextBox(context, u"MWmwAVav MWmwAVav", {5, left, left + 300, 35}, FontInitArial(14), kBlack);
    });
}

// The pixels of a rectangle that differ between two pictures.
int32_t Differing(const Picture& one, const Picture& other, const RectF& rect) {
    int32_t count = 0;
    for (auto y = static_cast<int>(rect.top); y < rect.bottom; ++y) {
        for (auto x = static_cast<int>(rect.left); x < rect.right; ++x) count += one.Pixel(x, y) != other.Pixel(x, y);
    }
    return count;
}

Text Words(size_t length) {
    Text words;
    for (int32_t word = 0; words.size() < length; ++word) words += u"word" + Text(1, u'a' + word % 26) + u" ";
    words.resize(length);
    return words;
}

// Of a text that a clip cuts, only what shows is laid out and drawn: with any alignment, wrapped or not, its pixels
// there are those of the same text drawn whole.
TEST(ClippedText, WhatAClipShowsOfATextIsDrawnAsTheWholeText) {
    const FontSpec font = FontInitArial(12);
    const std::vector kEveryWay{VAlign::Top, VAlign::Center, VAlign::Bottom};
    const struct {
        Text text;
        bool wrap;
        RectF box;    // which shows all of it
        RectF shown;  // and the clip, within what every alignment fills
        std::vector<HAlign> horizontal;
        std::vector<VAlign> vertical;
    } cases[] = {
        {Words(1'000), true, {0, 10, 190, 500}, {300, 20, 170, 420}, {HAlign::Left, HAlign::Justified}, kEveryWay},
        {Words(2'000), true, {0, 10, 190, 1000}, {600, 10, 190, 700}, {HAlign::Right}, kEveryWay},
        {Text(3'000, u'W'), false, {0, 10, 190, 1000}, {0, 10, 60, 30}, {HAlign::Left, HAlign::Right}, {VAlign::Top}},
        {Words(300) + u"\r" + Words(2'000), false, {0, 10, 190, 1000}, {0, 10, 80, 60}, {HAlign::Left}, {VAlign::Top}},
        {Text(20'000, u'W'), false, {0, 10, 190, 60}, {0, 30, 120, 60}, {HAlign::Center, HAlign::Right}, kEveryWay},
        {Words(3'000), false, {0, 10, 190, 60}, {0, 60, 190, 60}, {HAlign::Center, HAlign::Right}, kEveryWay},
        {Words(200'000),
         true,
         {0, 10, 190, 1000},
         {400, 20, 170, 620},
         {HAlign::Left, HAlign::Justified},
         {VAlign::Center, VAlign::Bottom}},
    };
    const Picture blank = DrawnPicture(200, 1000, [](DrawContext&) {});
    for (const auto& text : cases) {
        for (const HAlign horizontal : text.horizontal) {
            for (const VAlign vertical : text.vertical) {
                SCOPED_TRACE(testing::Message() << text.text.size() << " units, aligned " << ToNumber(horizontal)
                                                << " and " << ToNumber(vertical));
                const TextOptions options{.horizontal = horizontal, .vertical = vertical, .wrap = text.wrap};
                const auto drawn = [&](const RectF& clip) {
                    return DrawnPicture(200, 1000, [&](DrawContext& context) {
                        DrawClipRect(context, clip);
                        DrawTextBox(context, text.text, text.box, font, kBlack, options);
                    });
                };
                const Picture part = drawn(text.shown), whole = drawn(text.box);
                EXPECT_EQ(Differing(part, whole, text.shown), 0);
                EXPECT_GT(Differing(whole, blank, text.shown), 100) << "the text shows there";
            }
        }
    }
}

// What a clip shows of a text is what one layout of all of it shows, drawn whole: in every alignment, wrapped or not,
// with lines longer and texts higher than the box, and for a wrapped text too long for one layout of ours, whose lines
// are found in pieces. (Wine draws nothing of a layout whose line is some 17,000 pixels wide, so longer lines are
// compared with themselves drawn whole, above.)
TEST(ClippedText, WhatAClipShowsOfATextIsWhatOneLayoutOfItShows) {
    const FontSpec font = FontInitArial(12);
    Text lines;
    for (int32_t line = 0; line < 40; ++line) lines += Words(150 + line * 7) + u"\r";
    Text paragraphs;
    for (int32_t paragraph = 0; paragraph < 40; ++paragraph) paragraphs += Words(200 + paragraph * 11) + u"\r";
    const struct {
        Text text;
        bool wrap;
        RectF box;
        RectF shown;  // the clip
    } cases[] = {
        {Text(300, u'W'), false, {20, 10, 190, 60}, {20, 60, 130, 60}},
        {lines, false, {20, 10, 190, 220}, {60, 40, 150, 180}},
        {Words(4'000), true, {20, 10, 190, 320}, {120, 20, 170, 260}},
        // More than one layout of the engine holds, in paragraphs whose lines break where each starts.
        {paragraphs, true, {20, 10, 190, 320}, {40, 20, 170, 300}},
    };
    const Picture blank = DrawnPicture(200, 340, [](DrawContext&) {});
    for (const auto& text : cases) {
        for (const HAlign horizontal : {HAlign::Left, HAlign::Center, HAlign::Right}) {
            for (const VAlign vertical : {VAlign::Top, VAlign::Center, VAlign::Bottom}) {
                SCOPED_TRACE(testing::Message() << text.text.size() << " units, aligned " << ToNumber(horizontal)
                                                << " and " << ToNumber(vertical));
                const Picture part = DrawnPicture(200, 340, [&](DrawContext& context) {
                    DrawClipRect(context, text.shown);
                    DrawTextBox(context, text.text, text.box, font, kBlack,
                                {.horizontal = horizontal,
                                 .vertical = vertical,
                                 .wrap = text.wrap,
                                 .clipToBox = true,
                                 .ellipsis = false});
                });
                const Picture whole = DrawnPicture(200, 340, [&](DrawContext& context) {
                    const TextRequest request{text.text, font, text.box.width(), text.wrap, horizontal};
                    const TextLayout layout = TextEngineLayOut(request);
                    const float share = vertical == VAlign::Center ? 0.5f : vertical == VAlign::Bottom ? 1.0f : 0.0f;
                    const PointF origin{text.box.left, text.box.top + (text.box.height() - layout.size.height) * share};
                    TargetDraw(context, TextShape{request, layout, origin, kWithinReach, kBlack, true}, kWithinReach,
                               text.box);
                });
                EXPECT_EQ(Differing(part, whole, text.shown), 0);
                EXPECT_GT(Differing(whole, blank, text.shown), 100) << "the text shows there";
            }
        }
    }
}

// A glyph that crosses the edge between two tiles of a picture is drawn as on a picture of one tile, wherever
// within a pixel the text starts.
TEST(WidePicture, AGlyphAcrossTheEdgeOfTwoTilesIsDrawnAsOnOneTarget) {
    constexpr int32_t kEdge = kLargestCanvas, kShift = kEdge - 100;
    for (const float within : {0.0f, 0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(within);
        const Picture one = LineOfText(400, 30 + within);
        const Picture tiled = LineOfText(kEdge + 300, kShift + 30 + within);
        ASSERT_EQ(one.height, tiled.height);
        int32_t differing = 0, ink = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 400; ++x) {
                differing += one.Pixel(x, y) != tiled.Pixel(x + kShift, y);
                ink += one.Pixel(x, y) != 0xFFFFFF;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(ink, 200) << "the text is drawn";
    }
}

// So is one on a window so wide that it is drawn in tiles.
TEST(WidePicture, AGlyphAcrossTheEdgeOfTwoTilesOfAWindowIsDrawnAsOnOneTarget) {
    constexpr int32_t kEdge = kLargestCanvas, kShift = kEdge - 100;
    const auto drawn = [](int32_t width, float left) {
        auto surface = std::make_unique<host::Surface>(width, 40);
        CoInitialize(nullptr);  // as a host does
        GraphicsInit();
        DrawContext context;
        DrawContextBindHdc(context, surface->context(), {0, 0, static_cast<float>(width), 40});
        DrawBeginDraw(context);
        DrawFillRect(context, context.bounds, kWhite);
        DrawTextBox(context, u"MWmwAVav MWmwAVav", {5, left, left + 300, 35}, FontInitArial(14), kBlack);
        DrawEndDraw(context);
        GraphicsRelease();
        return surface;
    };
    for (const float within : {0.0f, 0.25f, 0.5f, 0.75f}) {
        SCOPED_TRACE(within);
        const auto one = drawn(400, 30 + within);
        const auto tiled = drawn(kEdge + 300, kShift + 30 + within);
        int32_t differing = 0, ink = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 400; ++x) {
                differing += one->Pixel(x, y) != tiled->Pixel(x + kShift, y);
                ink += one->Pixel(x, y) != 0xFFFFFF;
            }
        }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(ink, 200) << "the text is drawn";
    }
}

}  // namespace
}  // namespace velto::test

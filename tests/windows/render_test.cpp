// Direct2D, DirectWrite and WIC behind the drawing context. The plug-in's code is linked in, to reach the primitives.
#include <objbase.h>

#include <fstream>

#include "host/windows/surface.h"
#include "plugin/entry.h"
#include "tests/support/plugin_test.h"
#include "tests/support/test_drawing.h"

// Windows has a macro of the same name as our function.
#undef DrawText
#include "render/graphics.h"
#include "render/shapes.h"
#include "render/text.h"

namespace velto::test {
namespace {

// In the form 0xRRGGBB that Surface::Pixel returns, so a shift by 16 leaves red and a mask of 0xFF
// leaves blue.
constexpr int32_t kRedRgb = 0xFF0000, kBlueRgb = 0x0000FF, kWhiteRgb = 0xFFFFFF;

// Evaluated as the argument of the base class constructor, so COM is ready before the fixture
// starts the plug-in. WIC cannot be used without it.
host::EntryPoint LinkedEntryPoint() {
    CoInitialize(nullptr);
    return FourDPackex;
}

std::string Bytes(const ByteArray& bytes) {
    return {bytes.begin(), bytes.end()};
}

template <class Draw>
void Pass(DrawContext& context, Draw draw) {
    DrawBeginDraw(context);
    draw(context);
    DrawEndDraw(context);
}

// Tests draw through the linked-in primitives onto one surface and then read its pixels. The
// surface outlives each drawing context, so later passes paint over earlier ones.
class Direct2d : public PluginTest {
protected:
    Direct2d() : PluginTest(LinkedEntryPoint()) {}

    // 16 units square: red on the left and blue on the right.
    static ImageRecord Flag(ImageKind kind, int32_t dpi = 0) {
        // Rectangles are top, left, bottom, right: {0, 8, 16, 16} repaints columns 8 to 15 of the
        // red square in blue. The size is in units of 1/96 inch, so 192 dpi makes 32 pixels of the
        // 16 units.
        DrawContext context;
        EXPECT_TRUE(DrawContextBindBitmap(context, 16, 16, dpi, dpi));
        Pass(context, [](DrawContext& bitmap) {
            DrawFillRect(bitmap, bitmap.bounds, kRed);
            DrawFillRect(bitmap, {0, 8, 16, 16}, kBlue);
        });
        // Taken only after Pass has ended the drawing, when the bitmap is complete.
        return ImageFromDrawContext(context, kind);
    }

    template <class Draw>
    void DrawOnSurface(Draw draw, bool printing = false) {
        DrawContext context;
        // A printer context is bound without a rectangle and measures in points, as PrintsInPoints
        // checks.
        if (printing) {
            DrawContextBindPrinter(context, surface.context());
        } else {
            DrawContextBindHdc(context, surface.context(), {0, 0, kDrawingWidth, kDrawingHeight});
        }
        Pass(context, draw);
    }

    // How many pixels of a rectangle are not white.
    int32_t Ink(host::Rect rect) const {
        // Right and bottom are exclusive: {232, 130, 252, 250} covers 20 rows of 120 pixels, 2,400
        // in all.
        int32_t count = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x) count += surface.Pixel(x, y) != kWhiteRgb;
        }
        return count;
    }

    host::Surface surface{kDrawingWidth, kDrawingHeight};
};

// Leaves the drawing in the build folder as PNG and as SVG, to be compared by eye.
TEST_F(Direct2d, DrawsEveryPrimitive) {
    const ImageRecord picture = Flag(ImageKind::Png);
    DrawOnSurface([&](DrawContext& context) { DrawEveryPrimitive(context, picture); });
    DrawContext svg;
    DrawContextBindSvg(svg, kDrawingWidth, kDrawingHeight);
    // The same calls as on the surface, so the two files should show the same drawing.
    DrawEveryPrimitive(svg, picture);
    std::ofstream("every_primitive.svg", std::ios::binary) << Bytes(DrawContextExportSvg(svg));
    EXPECT_TRUE(surface.SavePng("every_primitive.png"));

    // Points are x before y, unlike the rectangles, which start with the top. Each lies where a
    // particular mistake would change the colour, such as inside a hole or just past a clip.
    const struct {
        const char* what;
        int x, y;
        int32_t rgb;
    } probes[] = {
        {"rectangle", 30, 30, kRedRgb},
        {"rounded corner", 60, 10, kWhiteRgb},
        {"ellipse", 265, 30, kBlueRgb},
        {"path", 325, 30, kRedRgb},
        {"region", 15, 65, kBlueRgb},
        {"hole of the region", 25, 75, kWhiteRgb},
        {"outline of the hole", 90, 80, kRedRgb},
        {"no outline where two rectangles overlap", 120, 80, kWhiteRgb},
        {"inside a region clip", 155, 80, kRedRgb},
        {"hole of the region clip", 165, 80, kWhiteRgb},
        {"outside a clip", 245, 80, kWhiteRgb},
        {"stretched picture", 115, 145, kBlueRgb},
        {"last tile", 419, 150, kRedRgb},
        {"picture cut to its rectangle", 441, 120, kWhiteRgb},
    };
    for (const auto& probe : probes) EXPECT_EQ(surface.Pixel(probe.x, probe.y), probe.rgb) << probe.what;
    // The red channel halfway between the two ends, with a tolerance of 8 for the exact place of
    // the pixel.
    EXPECT_NEAR(surface.Pixel(140, 30) >> 16, 0x80, 8) << "middle of the gradient";
    // 0xBF is three quarters of 0xFF, what a quarter of black leaves of white.
    EXPECT_NEAR(surface.Pixel(222, 30) >> 16, 0xBF, 1) << "shadow";
    EXPECT_NEAR(surface.Pixel(453, 120) & 0xFF, 0x80, 1) << "half opaque picture";
    EXPECT_GT(Ink({232, 130, 252, 250}), 300) << "text";
    // Both strips lie just outside the box of a text, so a single pixel of ink means that the text
    // was not cut.
    EXPECT_EQ(Ink({165, 233, 215, 246}), 0) << "text cut at the right of its box";
    EXPECT_EQ(Ink({215, 246, 225, 351}), 0) << "text cut at the bottom of its box";
}

TEST_F(Direct2d, PrintsInPoints) {
    DrawOnSurface([](DrawContext& context) { DrawFillRect(context, {0, 0, 30, 30}, kRed); }, true);
    // 30 points are 30 * 96 / 72 = 40 pixels, so pixel 39 is the last red one and 40 the first
    // beyond.
    EXPECT_EQ(surface.Pixel(39, 39), kRedRgb);
    EXPECT_NE(surface.Pixel(40, 40), kRedRgb);
}

TEST_F(Direct2d, EncodedPicturesDecodeAgain) {
    for (const ImageKind kind : {ImageKind::Jpeg, ImageKind::Png, ImageKind::Bmp, ImageKind::Gif, ImageKind::Tiff}) {
        SCOPED_TRACE(ToNumber(kind));
        const std::string bytes = Bytes(Flag(kind, 192).bytes);
        const ImageRecord decoded = Decode(host, {{{Text(ImageMimeType(kind)), bytes}}});
        // 16 units at 192 dpi are 16 * 192 / 96 = 32 pixels.
        EXPECT_EQ(decoded.width, 32);

        // The extension says nothing about the format, so the loader has to find the kind from the
        // content.
        std::ofstream("flag.tmp", std::ios::binary) << bytes;
        const ImageRecord loaded = ImageLoadFile(u"flag.tmp");
        // Windows refuses to delete a file that is held open without delete sharing, so this also
        // notices a loader that keeps its handle.
        EXPECT_TRUE(DeleteFileW(L"flag.tmp"));
        EXPECT_EQ(loaded.kind, kind);
        DrawOnSurface([&](DrawContext& context) { DrawImage(context, loaded, context.bounds); });
        // A threshold and not an exact colour, since JPEG is lossy.
        EXPECT_GT(surface.Pixel(4, 28) >> 16, 0xF0);
        EXPECT_GT(surface.Pixel(28, 28) & 0xFF, 0xF0);
    }
}

TEST_F(Direct2d, WhatCannotBeMadeFailsSoftly) {
    const std::string png = Bytes(Flag(ImageKind::Png).bytes);
    // The PNG signature and header chunk take 8 + 25 = 33 bytes, so 45 keep a valid header but
    // lose the pixels. Decoding has to fail late, not at the first look.
    EXPECT_TRUE(Decode(host, {{{u"image/png", png.substr(0, 45)}}}).empty());
    EXPECT_TRUE(Decode(host, {{{u"image/gif", "no picture"}}}).empty());
    // The bytes are a valid PNG, but the type they come under is refused.
    EXPECT_TRUE(Decode(host, {{{u"image/x-emf", png}}}).empty());
    EXPECT_TRUE(ImageLoadFile(u"C:\\no such file.png").empty());
    EXPECT_TRUE(Flag(ImageKind::Emf).bytes.empty());

    DrawContext context;
    EXPECT_FALSE(DrawContextBindBitmap(context, 0, 16, 0, 0));
    // 32,767 pixels squared at four bytes each come to nearly 4 GiB.
    EXPECT_FALSE(DrawContextBindBitmap(context, INT16_MAX, INT16_MAX, 0, 0));
    // The size is harmless and only the resolution is not: 16 units would become some 358 million
    // pixels a side.
    EXPECT_FALSE(DrawContextBindBitmap(context, 16, 16, INT32_MAX, INT32_MAX));
}

TEST_F(Direct2d, SurvivesOddNumbers) {
    const ImageRecord picture = Flag(ImageKind::Png);
    DrawOnSurface([&](DrawContext& context) {
        for (const float number : kOddNumbers) DrawWithOddNumber(context, picture, number);
        // After all the odd numbers the same context must still clip and fill, which the blue
        // pixel below proves.
        DrawClipRect(context, context.bounds);
        DrawFillRect(context, context.bounds, kBlue);
    });
    EXPECT_EQ(surface.Pixel(9, 9), kBlueRgb);
}

TEST_F(Direct2d, SurvivesTheReleaseOfTheGraphicsInAPass) {
    // Made before the release, because afterwards no bitmap can be bound and Flag would fail.
    const ImageRecord picture = Flag(ImageKind::Png);
    const FontSpec font = FontInitArial(12);
    DrawOnSurface([&](DrawContext& context) {
        DrawText(context, u"Before", {0, 20}, font, kBlack);
        // The pass under way has to go on with what it holds: the text and primitives that follow
        // are still drawn, as the red pixel shows.
        GraphicsRelease();
        DrawText(context, u"After", {0, 20}, font, kBlack);
        DrawEveryPrimitive(context, picture);
    });
    EXPECT_EQ(surface.Pixel(30, 30), kRedRgb);

    DrawContext context;
    // After the release nothing new is made: binding fails and a measured width is 0, both without
    // a crash.
    EXPECT_FALSE(DrawContextBindBitmap(context, 16, 16, 0, 0));
    EXPECT_EQ(FontMeasureText(FontInitArial(12), u"None"), 0);
}

using BundleRendering = PluginTest;

TEST_F(BundleRendering, MeasuresAndWrapsText) {
    const auto width = [&](const Text& text, const Text& family, int32_t flags = kFontPlain) -> int32_t {
        return host.Call(Cmd::TextWidth, text, family, 100, flags);
    };
    // Blanks at the end do not count: 228 is the width of the bare word, as the test of missing
    // families also expects.
    EXPECT_EQ(width(u"Hello  ", u"Arial"), 228);
    EXPECT_EQ(width(u"Hello", u"Arial", kFontBold), 244);
    // The family is already heavy, so the bold flag must not widen it further.
    EXPECT_EQ(width(u"Hello", u"Arial Black"), width(u"Hello", u"Arial Black", kFontBold));
    EXPECT_GT(width(u"Hello", u"Arial Black"), 228);
    EXPECT_EQ(host.Call(Cmd::TextWidth, u"Hello", u"Arial", -1, 0), 0);

    Texts lines;
    host.Call(Cmd::WrapTextLines, u"one two\r\n\r\nsix", &lines, 30, u"Arial", 12, 0);
    // The blank at a wrap is dropped, while the empty line between the two line breaks is kept.
    EXPECT_EQ(lines, (Texts{u"one", u"two", u"", u"six"}));
}

// Longer than the system takes in one layout, which ends the process under Wine. The widths of the pieces of a text
// add up to its own, and its lines join up to it again.
TEST_F(BundleRendering, MeasuresAndWrapsTextsOfAnyLength) {
    // The piece ends up 10,000 characters long with an x at both ends. A blank at its end would be
    // left out of its own width but counted inside the joined text, and the sum would no longer
    // match.
    Text piece = u"x";
    while (piece.size() < 9'999) piece += u"Lorem ipsum, dolor sit amet. ";
    piece.resize(9'999);
    piece += u'x';
    const Text letters(200'000, u'a');
    const auto width = [&](const Text& text) -> int32_t { return host.Call(Cmd::TextWidth, text, u"Arial", 10, 0); };
    for (const int32_t pieces : {7, 20}) {
        SCOPED_TRACE(pieces);
        Text words;
        for (int32_t count = 0; count < pieces; ++count) words += piece;
        const int32_t sum = pieces * width(piece);
        EXPECT_NEAR(width(words), sum, sum / 1000);

        Texts lines;
        host.Call(Cmd::WrapTextLines, words, &lines, 300, u"Arial", 10, 0);
        Text joined;
        // Wrapping drops the single blank at each break, so one is put back before every line but
        // the first.
        for (const Text& line : lines) joined += (joined.empty() ? u"" : u" ") + line;
        // Compared inside EXPECT_TRUE, so a failure prints the number of lines instead of two huge
        // texts.
        EXPECT_TRUE(joined == words) << lines.size() << " lines";
    }
    const int32_t tenth = width(letters.substr(0, 20'000));
    // A hundredth of a tenth, which is a thousandth of the whole as above.
    EXPECT_NEAR(width(letters), 10 * tenth, tenth / 100);

    // A word longer than a piece breaks where its line is full.
    Texts lines;
    host.Call(Cmd::WrapTextLines, letters, &lines, 300, u"Arial", 10, 0);
    Text joined;
    // Joined without blanks, since a break inside a word drops no character.
    for (const Text& line : lines) joined += line;
    EXPECT_TRUE(joined == letters) << lines.size() << " lines";
    // An assertion that ends the test, because the next checks read lines[1].
    ASSERT_GT(lines.size(), 2u);
    // A full line fits, but not with two more letters. At about 5.56 for each letter, 53 take 295
    // and 55 take 306. The second line is used because the last one may be short.
    EXPECT_LE(width(lines[1]), 300);
    EXPECT_GT(width(lines[1] + u"aa"), 300);

    // Nor inside a pair of surrogates.
    Text faces;
    while (faces.size() < 200'000) faces += u"\U0001F600";
    // Each face is two UTF-16 units, so the even cut at 20,000 leaves 10,000 whole pairs.
    EXPECT_NEAR(width(faces), 10 * width(faces.substr(0, 20'000)), width(faces) / 1000);
    host.Call(Cmd::WrapTextLines, faces, &lines, 300, u"Arial", 10, 0);
    joined.clear();
    for (const Text& line : lines) {
        // A unit from 0xDC00 to 0xDFFF is the second half of a pair. A line that starts with one
        // would have split a face.
        EXPECT_FALSE(line.empty() || (line[0] >= 0xDC00 && line[0] <= 0xDFFF));
        joined += line;
    }
    EXPECT_TRUE(joined == faces) << lines.size() << " lines";
    EXPECT_GT(lines.size(), 100u);

    // With practically no limit, even a text of 20,000 letters must stay a single line, with no
    // break where it was divided for measuring.
    host.Call(Cmd::WrapTextLines, letters.substr(0, 20'000), &lines, INT32_MAX, u"Arial", 10, 0);
    EXPECT_TRUE(lines == Texts{letters.substr(0, 20'000)}) << lines.size() << " lines";
}

// Wine has no Tahoma: such a family is measured and drawn in the default one.
TEST_F(BundleRendering, MeasuresAFamilyThatTheSystemLacks) {
    for (const Text family : {u"Tahoma", u"No Such Family"}) {
        SCOPED_TRACE(host::ToUtf8(family));
        // The same 228 as in Arial, so the default family has the same widths for this word.
        EXPECT_EQ(host.Call(Cmd::TextWidth, u"Hello", family, 100, 0), 228);
        Texts lines;
        host.Call(Cmd::WrapTextLines, u"one two", &lines, 30, family, 12, kFontBold);
        EXPECT_EQ(lines, (Texts{u"one", u"two"}));
    }
}

TEST_F(BundleRendering, PaintsTheDesignPlaceholder) {
    constexpr int64_t kDrawn = 102;
    const host::Surface surface(320, 260);
    // Top 10, left 10, bottom 250, right 310, so the pixel at x 300, y 20 lies just inside the
    // upper right corner.
    const int32_t area = host.CreateArea({.rect = {10, 10, 250, 310}, .deviceContext = surface.context()});
    EXPECT_EQ(host.Send(area, EventCode::DesignDraw).answer, kDrawn);
    EXPECT_TRUE(surface.SavePng("placeholder.png"));
    EXPECT_EQ(surface.Pixel(300, 20), 0x1C2E89);
    EXPECT_EQ(surface.Pixel(40, 100), kWhiteRgb) << "the logo";
    // The event may come without its data, and the answer must be the same.
    EXPECT_EQ(host.Send(area, {.code = EventCode::DesignDraw, .withoutData = true}).answer, kDrawn);
}

// Far taller than any target: each paints what the window shows of it, where black would show a failed target.
TEST_F(BundleRendering, ThePlaceholderAndTheDatePickerOfAnyHeightPaintWhatTheWindowShows) {
    const host::Surface surface(400, 400);
    // Every fourth pixel each way gives 100 * 75 = 7,500 samples. A target left black would fill
    // nearly all of them, while text and lines stay below 100.
    const auto blackPixels = [&] {
        int32_t count = 0;
        for (int y = 0; y < 400; y += 4) {
            for (int x = 0; x < 300; x += 4) count += surface.Pixel(x, y) == 0;
        }
        return count;
    };
    const host::Rect tall{0, 0, 20000, 300};
    host.Send(host.CreateArea({.rect = tall, .deviceContext = surface.context()}), EventCode::DesignDraw);
    // Close to the lower edge of the surface, yet near the top of an area 20,000 high.
    EXPECT_EQ(surface.Pixel(200, 390), 0x1C2E89);

    const int32_t picker = host.CreateArea({.kind = Cmd::DatePicker, .rect = tall, .deviceContext = surface.context()});
    host.Send(picker, EventCode::Draw);
    EXPECT_LT(blackPixels(), 100);
}

}  // namespace
}  // namespace velto::test

// The test drawings.
#include "tests/support/test_drawing.h"

#include "render/shapes.h"
#include "render/text.h"

namespace velto::test {
namespace {

// Draws two test scenes through the render calls and turns host pictures into image records.
// DrawEveryPrimitive paints the background and then shapes, regions, pictures and texts, in rows
// that go down the drawing. DrawWithOddNumber instead puts one number into styles, pens and
// rectangles, and runs the calls over three rectangles. Both scenes build on the same small
// helpers for rectangles and paths, and both leave their result only in the context that they are
// given.
constexpr Color16 kPale = ColorFromRgb(0xE0E8F0);

// RectF takes its sides as top, left, right, bottom, so At(10, 20, 30, 40) becomes {20, 10, 40,
// 60}.
RectF At(float left, float top, float width, float height) {
    return {top, left, left + width, top + height};
}

PathData Drop(float x, float y) {
    return {{SegmentKind::Move, {x + 20, y}},
            {SegmentKind::Line, {x + 40, y + 25}},
            {SegmentKind::Cubic, {x + 10, y + 35}, {x + 40, y + 45}, {x + 20, y + 45}},
            {SegmentKind::Quadratic, {x + 20, y}, {x - 5, y + 20}},
            {SegmentKind::Close}};
}

// A ring with a tail.
RectRegion Ring(float x, float y) {
    // The flag on the second rectangle cuts it out of the first. The tail starts at the hole's
    // right side, x + 30, and ends at x + 55, 15 past the ring's own edge.
    return {{{At(x, y, 40, 40)}, {At(x + 10, y + 10, 20, 20), true}, {At(x + 30, y + 15, 25, 10)}}};
}

void DrawShapes(DrawContext& context) {
    // The calls below take the gradient and the dashes by address, so both must outlive them.
    const GradientSpec gradient{.end = {100, 0}, .mode = GradientMode::Percent, .stops = {{0, kRed}, {1, kBlue}}};
    const DashPattern dashes{0, {5, 2}};
    DrawFillRect(context, At(10, 10, 40, 40), kRed);
    DrawRect(context, At(60, 10, 40, 40),
             {.fill = ColorWithAlpha(kBlue, 0.5f), .stroke = Pen{kBlack, 2}, .corner = 16});
    DrawRect(context, At(110, 10, 60, 40), {.fill = kBlack, .gradient = &gradient});
    DrawShadowRect(context, At(180, 10, 40, 36), 8, kRed, {4, 4});
    DrawEllipse(context, At(235, 10, 60, 40), {.fill = kBlue, .stroke = Pen{kRed, 3}});
    DrawPath(context, Drop(305, 10), {.fill = kRed, .stroke = Pen{kBlack}});
    DrawLine(context, {360, 10}, {400, 50}, {kBlack, 2}, Edges::Antialiased);
    // A line is a rectangle without height or without width: the first runs from 410 to 470
    // across, the second from 20 to 50 down.
    DrawLines(context, {{At(410, 10, 60, 0), At(410, 20, 0, 30)}}, {kBlue, 0.5f});
    DrawLine(context, {420, 35}, {470, 35}, {kBlack, 2, &dashes});
}

void DrawRegions(DrawContext& context) {
    DrawFillRegion(context, Ring(10, 60), kBlue);
    DrawStrokeRegion(context, Ring(80, 60), {kRed, 2});
    DrawClipRegion(context, Ring(150, 60));
    DrawEllipse(context, At(145, 55, 55, 55), {.fill = kRed});
    // Has to replace the clip before it, not narrow it: Ring(150, 60) ends at 205, so nothing
    // would be left of a rectangle that starts at 220.
    DrawClipRect(context, At(220, 60, 20, 40));
    DrawEllipse(context, At(220, 60, 40, 40), {.fill = kBlue});
    // Opens the clip to the whole target again, or the pictures and texts that follow would be cut
    // to a strip of 20 by 40.
    DrawClipRect(context, context.bounds);
}

// The record comes by value because its fit is changed for each drawing, while the caller's stays
// as it was.
void DrawPictures(DrawContext& context, ImageRecord picture) {
    for (int32_t fit = ToNumber(ImageFit::Centered); fit <= ToNumber(ImageFit::Tiled); ++fit) {
        // Places 50 wide with 10 between them: fit 1 starts at 10, fit 2 at 70.
        const RectF rect = At(static_cast<float>(fit * 60 - 50), 115, 50, 36);
        picture.fit = ImageFit{fit};
        DrawFillRect(context, rect, kPale);
        DrawImage(context, picture, rect);
    }
    picture.fit = ImageFit::TopLeft;
    // Only 8 wide, so a picture 16 pixels square does not fit across.
    DrawImage(context, picture, At(430, 115, 8, 36));
    DrawImage(context, picture, At(450, 115, 16, 16), 50);
}

void DrawTexts(DrawContext& context) {
    const FontSpec font = FontInitArial(12);
    float left = 10, top = 165;
    // Moves `left` on after each box, 105 wide and 13 apart, so four boxes start at 10, 128, 246
    // and 364 and the last ends at 469.
    const auto draw = [&](TextView text, const TextOptions& options) {
        DrawFillRect(context, At(left, top, 105, 50), kPale);
        DrawTextBox(context, text, At(left, top, 105, 50), font, kBlack, options);
        left += 118;
    };
    constexpr TextView kLong = u"Words that fill more than one line of their box, and then run on a little";
    draw(kLong, {});
    draw(kLong, {.vertical = VAlign::Center, .ellipsis = false});
    draw(kLong, {.horizontal = HAlign::Center, .wrap = true, .clipToBox = true});
    draw(u"Two  lines\rspaced", {.horizontal = HAlign::Right, .vertical = VAlign::Bottom, .lineSpacing = 6});

    // Four boxes have moved `left` to 482, beyond the drawing's width of 480, so the second row
    // has to start over.
    left = 10, top = 225;
    StyledText styled;
    StyledTextParse(styled,
                    u"Plain <SPAN STYLE=\"font-size:15pt;font-weight:bold;color:#FF0000\">big and red</SPAN> &amp; "
                    u"<SPAN STYLE=\"font-style:italic;text-decoration:underline\">slanted</SPAN>",
                    font, kBlue);
    // The runs belong to the parsed text, not to the marked-up source, so the two go together.
    draw(styled.text, {.wrap = true, .runs = styled.runs});
    DrawText(context, u"On a baseline", {130, 250}, FontInitArial(20, kFontUnderline | kFontStrikethrough), kBlue);
}

}  // namespace

void DrawEveryPrimitive(DrawContext& context, const ImageRecord& picture) {
    DrawFillRect(context, context.bounds, kWhite);
    DrawShapes(context);
    DrawRegions(context);
    DrawPictures(context, picture);
    DrawTexts(context);
}

void DrawWithOddNumber(DrawContext& context, const ImageRecord& picture, float number) {
    const Color16 color = ColorWithAlpha(kRed, number);
    const DashPattern dashes{number, {number, number}};
    const Pen pen{color, number, &dashes};
    const GradientSpec gradient{{number, 0},
                                {number, number},
                                number,
                                true,
                                GradientMode::Absolute,
                                {number},
                                {{number, color}, {number, kBlue}}};
    const ShapeStyle style{color, &gradient, pen, number};
    // The ranges reach far outside the eight characters of "Odd runs" and come out of order. In 32
    // bits, shifting them by 1 would pass one of the int32_t limits, whichever way the shift goes.
    const StyleRun runs[] = {{FontInitArial(number), color, {}, 3, INT32_MAX}, {.start = INT32_MIN, .end = 1}};

    // An ordinary rectangle, one with an odd right and bottom, and one with an odd top and left.
    // With 0 the second has its right side at 0, left of its left side at 5.
    for (const RectF& rect : {At(5, 5, 50, 50), RectF{5, 5, number, number}, RectF{number, number, 50, 50}}) {
        const RectRegion region{{{At(0, 0, 40, 40)}, {rect, true}, {RectOffset(rect, 9, 9)}}};
        DrawClipRect(context, rect);
        DrawLines(context, {&rect, 1}, pen);
        DrawRect(context, rect, style);
        DrawEllipse(context, rect, style);
        DrawPath(context, Drop(rect.left, rect.bottom), style);
        DrawClipRegion(context, region);
        DrawShadowRect(context, rect, number, color, {number, number});
        DrawFillRegion(context, region, color);
        DrawStrokeRegion(context, region, pen);
        DrawImage(context, picture, rect, Truncate(number));
        DrawText(context, u"Odd", {rect.left, rect.bottom}, FontInitArial(number), color);
        DrawTextBox(context, u"Odd", rect, FontInitArial(number), color);
        DrawTextBox(context, u"Odd runs", rect, FontInitArial(12), color,
                    {.wrap = true, .lineSpacing = number, .runs = runs, .runShift = 1});
    }
}

ImageRecord Decode(host::Host& host, const host::Picture& picture) {
    const host::Id id = host.memory.NewPicture(picture);
    ImageRecord image = ImageDecodeHostPicture(HostPicture{id});
    // The host's picture is gone before the record is returned, so decoding has to finish with it
    // here.
    host.memory.DisposePicture(id);
    return image;
}

}  // namespace velto::test

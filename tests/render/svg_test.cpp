// What the primitives write as SVG. Text has the fixed metrics of the headless build.
#include "render/placeholder.h"
#include "render/shapes.h"
#include "render/text.h"
#include "tests/support/plugin_test.h"
#include "tests/support/test_drawing.h"

namespace velto::test {
namespace {

using Lines = std::vector<std::string>;

// A PNG of 20 by 10 pixels, as far as its header.
const std::string kPng("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x14\0\0\0\x0A", 24);

// As name(attribute=value ...)text{children}, with only the attributes asked for, or else all.
std::string Describe(const host::XmlElement& element, const Lines& only) {
    std::string attributes;
    for (const auto& [name, value] : element.attributes) {
        if (!only.empty() && std::ranges::count(only, name) == 0) continue;
        attributes += (attributes.empty() ? "" : " ") + name + '=' + value;
    }
    std::string text = element.name + '(' + attributes + ')' + element.text;
    // The same filter holds at each depth, so a child whose attributes are all filtered out still
    // shows its name and text.
    for (const host::XmlElement& child : element.children) text += '{' + Describe(child, only) + '}';
    return text;
}

// Binds a drawing context to an SVG document and reads back what the primitives wrote. Each read
// exports the document again. The first child of the root holds the definitions, and the drawn
// elements follow it in order. Tests draw, then ask for the new elements, and look at the
// definitions last.
class Svg : public PluginTest {
protected:
    Svg() { DrawContextBindSvg(context, kDrawingWidth, kDrawingHeight); }

    // The reference is to the host's last export, so another export replaces what it shows.
    const host::XmlElement& Root() {
        DrawContextExportSvg(context);
        return host.xml.lastExported;
    }
    Lines Definitions() { return DescribeAll(Root().children.at(0).children, {}); }
    // What has been drawn since the last call.
    Lines Drawn(const Lines& only = {}) {
        const auto& all = Root().children;
        // The exchange hands over the old count and stores the new one, so the next call starts
        // after these elements. This relies on each export holding the earlier elements as well.
        return DescribeAll(std::span(all).subspan(std::exchange(seen_, all.size())), only);
    }
    ImageRecord Picture() { return Decode(host, {{{u"image/png", kPng}}}); }

    DrawContext context;
    const FontSpec font = FontInitArial(16);  // characters 8 wide, lines 18 high, the baseline at 14

private:
    static Lines DescribeAll(std::span<const host::XmlElement> elements, const Lines& only) {
        Lines lines;
        for (const host::XmlElement& element : elements) lines.push_back(Describe(element, only));
        return lines;
    }

    // Starts at 1 to pass over the definitions, which are the root's first child.
    size_t seen_ = 1;
};

// Rectangles are given as top, left, right, bottom, so {10, 20, 50, 30} comes out at x 20, y 10,
// 30 wide and 20 high. Points are x, then y.
TEST_F(Svg, WritesShapes) {
    const DashPattern dashes{1, {5, 2}};
    // The id goes on the elements drawn while this object lives, here all but the region's path.
    const SvgIdScope id(context, 7);
    // A pen of 0.5 is written with a width of 1.
    DrawLine(context, {1, 2}, {30, 2}, {kBlue, 0.5f});
    // Dash lengths and offset count in pen widths: with a pen of 2, {5, 2} becomes "10 4" and the
    // offset of 1 becomes 2.
    DrawLine(context, {2, 2}, {30, 9}, {kBlue, 2, &dashes}, Edges::Antialiased);
    // The shadow is written first so that it lies below, moved by 2 and 3 to x 22 and y 13. The
    // corner size of 6 gives radii of 3.
    DrawShadowRect(context, {10, 20, 50, 30}, 6, ColorFromRgb(0x0AFF00), {2, 3});
    DrawEllipse(context, {10, 20, 50, 30}, {.stroke = Pen{kRed}});
    // The second rectangle is taken away from the first, which leaves x from 0 to 5.
    DrawFillRegion(context, {{{{0, 0, 9, 9}}, {{0, 5, 9, 9}, true}}}, kRed);
    EXPECT_EQ(
        Drawn(),
        (Lines{
            "line(id=7 x1=1 y1=2 x2=30 y2=2 stroke=#0000FF stroke-width=1 shape-rendering=crispEdges)",
            "line(id=7 x1=2 y1=2 x2=30 y2=9 stroke=#0000FF stroke-width=2 stroke-dasharray=10 4 stroke-dashoffset=2)",
            "rect(id=7 x=22 y=13 width=30 height=20 rx=3 ry=3 fill=#000000 fill-opacity=0.25)",
            "rect(id=7 x=20 y=10 width=30 height=20 rx=3 ry=3 fill=#0AFF00)",
            "ellipse(id=7 cx=35 cy=20 rx=15 ry=10 fill=none stroke=#FF0000 stroke-width=1)",
            "path(d=M0 0 L5 0 L5 9 L0 9 Z fill-rule=evenodd fill=#FF0000 shape-rendering=crispEdges)"}));
}

TEST_F(Svg, DefinesAGradientForEachFill) {
    // The stops are out of order on purpose; the definition must list them by rising offset.
    const GradientSpec percent{.end = {0, 12.5f}, .mode = GradientMode::Percent, .stops = {{1, kRed}, {0.5f, kBlue}}};
    // The second point is the focus. Its x is written as fx=7, while its zero y is left out.
    const GradientSpec radial{{5, 6}, {7, 0}, 8, false, GradientMode::Absolute, {2, 0, 0, 2, 10, 0.5f}, {{1, kRed}}};
    // Without stops there is nothing to blend, so the fill falls back to the plain colour and no
    // definition is made.
    const GradientSpec withoutStops{.mode = GradientMode::Absolute};
    for (const GradientSpec* gradient : {&percent, &radial, &withoutStops})
        DrawRect(context, {0, 0, 9, 9}, {kBlack, gradient});
    EXPECT_EQ(Drawn({"fill"}),
              (Lines{"rect(fill=url(#gradient1))", "rect(fill=url(#gradient2))", "rect(fill=#000000)"}));
    EXPECT_EQ(Definitions(),
              (Lines{"linearGradient(id=gradient1 x1=0% y1=0% x2=0% y2=12.5%)"
                     "{stop(offset=50% stop-color=#0000FF)}{stop(offset=100% stop-color=#FF0000)}",
                     "radialGradient(id=gradient2 cx=5 cy=6 r=8 fx=7 gradientTransform=matrix(2 0 0 2 10 0.5) "
                     "gradientUnits=userSpaceOnUse){stop(offset=1 stop-color=#FF0000)}"}));
}

TEST_F(Svg, DefinesAClipOnceAndOnlyForWhatItCuts) {
    // Nothing is drawn under this clip before it is replaced, so it must not take up an id.
    DrawClipRect(context, {1, 1, 2, 2});
    // The second round sets the same clips again and must get the same ids back, with no further
    // definitions.
    for (int round = 0; round < 2; ++round) {
        // Position and size are each cut to whole numbers: left 10.9 becomes 10, and the width of
        // 30.5 - 10.9 = 19.6 becomes 19.
        DrawClipRect(context, {20.2f, 10.9f, 30.5f, 40.7f});
        // The three fills lie inside the clip, outside it and across its edge. The first needs no
        // clip path, the second is not written, and only the third refers to the clip.
        DrawFillRect(context, {25, 15, 20, 30}, kRed);
        DrawFillRect(context, {25, 40, 50, 30}, kRed);
        DrawFillRect(context, {25, 16, 50, 30}, kRed);
        EXPECT_EQ(Drawn({"x", "clip-path"}), (Lines{"rect(x=15)", "rect(x=16 clip-path=url(#clip1))"}));
        // The region has a hole from 10 to 20. The fill from 11 to 19 lies wholly in the hole and
        // is left out, while the one from 5 to 25 crosses it and is clipped.
        DrawClipRegion(context, {{{{0, 0, 30, 30}}, {{10, 10, 20, 20}, true}}});
        DrawFillRect(context, {11, 11, 19, 19}, kRed);
        DrawFillRect(context, {5, 5, 25, 25}, kRed);
        EXPECT_EQ(Drawn({"x", "clip-path"}), Lines{"rect(x=5 clip-path=url(#clip2))"});
    }
    EXPECT_EQ(
        Definitions(),
        (Lines{
            "clipPath(id=clip1){rect(x=10 y=20 width=19 height=20)}",
            "clipPath(id=clip2){path(d=M0 0 L30 0 L30 30 L0 30 Z M10 10 L20 10 L20 20 L10 20 Z clip-rule=evenodd)}"}));
}

// The box is 80 wide and 40 high, which holds ten characters a line. Centred, one line has its
// baseline at 10 + (40 - 18) / 2 + 14 = 35. At the bottom, the last of four lines has it at 50 -
// 18 + 14 = 46, and "a" falls above the box and is left out. Without wrapping, the long text is
// shortened to nine characters and an ellipsis, unless the ellipsis is off.
TEST_F(Svg, PlacesTextInItsBox) {
    const struct {
        TextView text;
        TextOptions options;
        Lines lines;
    } cases[] = {
        {u"one", {HAlign::Center, VAlign::Center}, {"text(text-anchor=middle x=50 y=35)one"}},
        {u"a\r\r\rb", {HAlign::Right, VAlign::Bottom}, {"text(text-anchor=end x=90 y=46 clip-path=url(#clip1))b"}},
        {u"a\r\nb\x01", {.lineSpacing = 2}, {"text(x=10 y=24.4)a", "text(x=10 y=44.4)b "}},
        {u"one two six ten", {.wrap = true}, {"text(x=10 y=24)one two", "text(x=10 y=42)six ten"}},
        {u"one two six ten", {.clipToBox = true}, {"text(x=10 y=24 clip-path=url(#clip1))one two s\u2026"}},
        {u"one two six ten", {.ellipsis = false}, {"text(x=10 y=24 clip-path=url(#clip2))one two six ten"}},
    };
    for (const auto& test : cases) {
        DrawTextBox(context, test.text, {10, 10, 90, 50}, font, kBlack, test.options);
        EXPECT_EQ(Drawn({"text-anchor", "x", "y", "clip-path"}), test.lines);
    }
    // Cases with the same clip share clip1. The text without an ellipsis gets a clip of its own,
    // as wide as the box but 18, one line, higher.
    EXPECT_EQ(Definitions(), (Lines{"clipPath(id=clip1){rect(x=10 y=10 width=80 height=40)}",
                                    "clipPath(id=clip2){rect(x=10 y=10 width=80 height=58)}"}));
}

TEST_F(Svg, WritesTheFontsAndColoursOfRuns) {
    const StyleRun runs[] = {{FontInit(32, kFontBold, u"Symbol"), kRed, {}, 1, 5},
                             {FontInitArial(16, kFontUnderline), kBlue, {}, 5, 5}};
    DrawTextBox(context, u"9 one two", {0, 0, 70, 99}, font, kBlack, {.wrap = true, .runs = runs, .runShift = 2});
    EXPECT_EQ(
        Drawn({"y", "font-family", "font-size", "font-weight", "text-decoration", "fill"}),
        (Lines{
            "text(y=28){tspan(font-family=Arial font-size=16 fill=#000000)9 }"
            "{tspan(font-family=Symbol font-size=32 font-weight=bold fill=#FF0000)one}",
            "text(y=50){tspan(font-family=Arial font-size=16 font-weight=bold text-decoration=underline fill=#0000FF)t}"
            "{tspan(font-family=Arial font-size=16 fill=#000000)wo}"}));
}

TEST_F(Svg, PlacesPicturesByTheirFit) {
    // The picture is 20 by 10 and the box 30 by 40. Centred, it starts at x (30 - 20) / 2 = 5 and
    // y (40 - 10) / 2 = 15. Scaled, it is 30 by 15, and its y of 12.5 is written as 12.
    const std::pair<ImageFit, Lines> cases[] = {
        {ImageFit::Centered, {"image(x=5 y=15 width=20)"}},
        {ImageFit::Stretched, {"image(x=0 y=0 width=30 preserveAspectRatio=none)"}},
        {ImageFit::TopLeft, {"image(x=0 y=0 width=20)"}},
        {ImageFit::ScaledCentered, {"image(x=0 y=12 width=30)"}},
    };
    ImageRecord picture = Picture();
    for (const auto& [fit, lines] : cases) {
        picture.fit = fit;
        DrawImage(context, picture, {0, 0, 30, 40});
        EXPECT_EQ(Drawn({"x", "y", "width", "preserveAspectRatio", "opacity", "clip-path"}), lines);
    }
    picture.fit = ImageFit::Tiled;
    // Tiles start at the box's left of -90 and repeat every 20. Only those at -10 and 10 touch the
    // drawing, so the others are not written. The last one would reach 30, past the box's right of
    // 20, hence the clip.
    DrawImage(context, picture, {0, -90, 20, 10}, 50);
    EXPECT_EQ(Drawn({"x", "opacity", "clip-path"}), (Lines{"image(x=-10 opacity=0.5 clip-path=url(#clip1))",
                                                           "image(x=10 opacity=0.5 clip-path=url(#clip1))"}));
    EXPECT_EQ(Root().children.back()["xlink:href"], "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAABQAAAAK");
}

TEST_F(Svg, AHostPictureIsReadFromItsFirstKnownFormatWithData) {
    // Text is no picture format and the GIF has no data, so the third entry is taken, although its
    // name lists two forms of the format.
    const ImageRecord png = Decode(host, {{{u"text/plain", "x"}, {u"image/gif", ""}, {u".png;image/png", kPng}}});
    EXPECT_EQ(std::tuple(png.kind, png.width, png.height), std::tuple(ImageKind::Png, 20, 10));
    // The kind comes from the format's name, as these bytes are no JPEG.
    EXPECT_EQ(Decode(host, {{{u"image/jpeg", "x"}}}).kind, ImageKind::Jpeg);
    // A PDF keeps its bytes in full, yet drawing it writes nothing to the SVG.
    const ImageRecord pdf = Decode(host, {{{u"application/pdf", kPng}}});
    EXPECT_EQ(pdf.bytes.count, std::ssize(kPng));
    DrawImage(context, pdf, context.bounds);
    EXPECT_EQ(Drawn(), Lines{});
}

TEST_F(Svg, ThePlaceholderTellsTheSizeBelowTheLogo) {
    host.Call(Cmd::GetVersion);  // the first command loads the logo
    DrawPlaceholder(context, {10, 20, 470, 310}, u"Mine");
    const Lines drawn = Drawn({"x", "y"});
    // Checked first, because the comparison below leaves out the last element, and that needs a
    // list that is not empty.
    ASSERT_EQ(drawn.size(), 7);
    EXPECT_EQ(
        Lines(drawn.begin(), drawn.end() - 1),
        (Lines{"rect(x=20 y=10)", "image(x=20 y=10)", "text(x=37 y=149)Mine", "text(x=37 y=164)Width: 450",
               "text(x=37 y=179)Height: 300", "text(x=37 y=199)Version 8.0.0 (DirectX Graphics, Software, x64)"}));
}

TEST_F(Svg, OddNumbersNeverReachTheDocument) {
    DrawEveryPrimitive(context, Picture());
    for (const float number : kOddNumbers) DrawWithOddNumber(context, Picture(), number);
    // All attributes are described, so an odd number shows wherever it went. The searches are for
    // parts of words: "width=-" also finds a negative stroke-width, and "e+3" finds exponents from
    // 30 to 39.
    const std::string document = Describe(Root(), {});
    for (const char* odd : {"nan", "inf", "e+3", "width=-", "opacity=-"})
        EXPECT_EQ(document.find(odd), std::string::npos) << odd;
}

}  // namespace
}  // namespace velto::test

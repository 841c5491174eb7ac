// The placeholder: the logo and a few lines about the area and the plug-in, on dark blue.
#include "render/placeholder.h"

#include "core/host_bridge.h"
#include "core/host_event.h"
#include "core/version.h"
#include "render/graphics.h"
#include "render/image.h"
#include "render/shapes.h"
#include "render/text.h"

namespace velto {
namespace {

// Draws a framed background, the logo if there is one, and lines with the area's size and the
// version. DrawDesignPlaceholder wraps this for a host event by binding a context to the event's
// device context, while DrawPlaceholder draws into a context the caller has begun. Both rely on
// the logo that PlaceholderLoadLogo keeps until it is released or replaced.
constexpr Color16 kBackground{0x1C00, 0x2E00, 0x8A00};
// Measured from the logo's top-left corner: in an area at (0, 0) the text starts at x = 12 + 5 =
// 17, with its first baseline at y = 128 + 11 = 139.
constexpr PointF kTextBelowLogo{12, 128};
constexpr float kTextIndent = 5;
constexpr float kFontSize = 12;

// No static object: a host that never shuts us down may have unloaded the picture's library when those are destroyed.
const ImageRecord* gLogo = nullptr;

UString SizeLine(TextView label, float pixels) {
    UString line(label);
    UStringAppendInt(line, Truncate(pixels));
    return line;
}

UString VersionLine() {
    UString line(u"Version ");
    UStringAppendText(line, kVersionText);
    UStringAppendText(line, u" (DirectX Graphics, ");
    UStringAppendText(line, GraphicsIsHardware() ? u"Hardware" : u"Software");
    UStringAppendText(line, u", x64)");
    return line;
}

void DrawDesignPlaceholderText(DrawContext& context, PointF origin, const RectF& area, TextView firstLine) {
    const struct {
        float baseline;
        UString text;
    } lines[] = {{11, firstLine},
                 {26, SizeLine(u"Width: ", area.width())},
                 {41, SizeLine(u"Height: ", area.height())},
                 {61, VersionLine()},
                 {81, u"Velto: calendars and scheduling for 4D"}};
    const FontSpec font = FontInitArial(kFontSize);
    for (const auto& [baseline, text] : lines) {
        DrawText(context, text, {origin.x + kTextIndent, origin.y + baseline}, font, kWhite);
    }
}

}  // namespace

void PlaceholderLoadLogo(TextView resourcesFolder) {
    PlaceholderReleaseLogo();
    // A failed load still leaves a record here, only an empty one, which is why DrawPlaceholder
    // tests both the pointer and the picture.
    gLogo = new ImageRecord(ImageLoadNamed(u"designlogo.png", resourcesFolder));
}

void PlaceholderReleaseLogo() {
    // The pointer is null afterwards, so a second release does nothing and later drawing goes on
    // without the logo.
    delete std::exchange(gLogo, nullptr);
}

void DrawDesignPlaceholder(const HostParams& params) {
    void* deviceContext = HostGetDesignContext(HostGetAreaEventData(params));
    HostAnswerEvent(params, HostAnswer::DesignDrawn);

    const RectF area = RectFromHost(HostEventRect(params));
    DrawContext context;
    DrawContextBindHdc(context, deviceContext, area);
    DrawBeginDraw(context);
    DrawPlaceholder(context, area, HostEventDesignText(params));
    DrawEndDraw(context);
}

void DrawPlaceholder(DrawContext& context, const RectF& area, TextView firstLine) {
    DrawClipRect(context, area);
    // The outline runs one pixel inside the right and bottom edges, as a line on the edge itself
    // would fall outside the clip: an area from 0 to 100 gets its last line at 99.
    DrawRect(context, {area.top, area.left, area.right - 1, area.bottom - 1},
             {.fill = kBackground, .stroke = Pen{kBlack}, .edges = Edges::Aliased});
    PointF origin{area.left, area.top};
    if (gLogo && !gLogo->empty()) {
        DrawImage(context, *gLogo, ImageRectAt(*gLogo, origin));
        origin = {origin.x + kTextBelowLogo.x, origin.y + kTextBelowLogo.y};
    }
    DrawDesignPlaceholderText(context, origin, area, firstLine);
}

}  // namespace velto

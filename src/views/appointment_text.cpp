// The title, description and icons inside an appointment's box or bar.
#include <cmath>

#include "render/shapes.h"
#include "views/appointment_box.h"
#include "views/labels.h"

namespace velto {
namespace {

// Draws an appointment's description, title and icons, and measures the text that serves as its
// caption. ApptBoxDrawText handles the body first and then the title; each goes through
// ClipAndIndent, which sets the clip and leaves room for the icons, and then to the function that
// takes off the insets and draws. The icons themselves are drawn by a separate call, so both sides
// must agree on their width. A clip set here is not put back, so the caller finds the last one
// still in force.
constexpr float kBodyIndent = 4;
constexpr float kTitleIndent = 2;
constexpr float kGapAfterIcons = 2;

// One of an appointment's two texts, with how it is set.
struct BoxText {
    // The text and its format are references into the appointment, so a BoxText is for use within
    // a call and must not outlive it.
    const StyledText& styled;
    const TextFormat& format;
    const FontSpec& font;
};

BoxText TitleOf(const CalendarArea& area, const Appointment& appt) {
    return {appt.title, appt.titleFormat, StyleResolve(area, TextElement::AppointmentTitle, appt.titleFormat.styleId)};
}

BoxText BodyOf(const CalendarArea& area, const Appointment& appt) {
    return {appt.description, appt.bodyFormat,
            StyleResolve(area, TextElement::AppointmentText, appt.bodyFormat.styleId)};
}

// `insets` is no rectangle but four distances, one for each side.
RectF InsideInsets(const RectF& rect, const RectF& insets) {
    return {rect.top + insets.top, rect.left + insets.left, rect.right - insets.right, rect.bottom - insets.bottom};
}

// A text with runs always wraps, and spaces its lines by its own fonts.
TextOptions OptionsFor(const Appointment& appt, const BoxText& text, bool wrap) {
    const bool hasRuns = !text.styled.runs.empty();
    return {.horizontal = appt.horizontalAlign,
            .vertical = appt.verticalAlign,
            .wrap = wrap || hasRuns,
            .lineSpacing = hasRuns ? 0 : text.format.lineSpacing,
            .runs = text.styled.runs,
            .ellipsis = false};
}

// Clips for the text of `rect` and moves its left edge in. Empty, with the clip as it was, when none of it shows.
RectF ClipAndIndent(const CalendarArea& area, DrawContext& context, const Appointment& appt, const BoxTexts& texts,
                    RectF rect, float indent) {
    // An all-day bar in a time grid lies in the band above the hours, so the content's rectangle
    // would cut it away.
    const bool inBand = appt.allDay && ViewIsTimeGrid(area.view.kind);
    // Taken before the indent, so the clip spans the whole rectangle, icons included. A clip from
    // the caller is used as it is, without being cut to the content.
    const RectF clip = texts.clip.value_or(RectIntersect(rect, inBand ? area.layout.allDayBand : area.layout.content));
    rect.left += indent;
    // The indent alone can use up the rectangle: icons 20 wide leave no room for a title in a bar
    // of 15.
    if (clip.empty() || rect.empty()) return {};
    DrawClipRect(context, clip);
    return rect;
}

void DrawBody(const CalendarArea& area, DrawContext& context, const Appointment& appt, const BoxTexts& texts,
              float iconsWidth) {
    // The icons stand in the first line, so they push the body aside only when there is no title
    // to take that line: 4 + 20 = 24 without one, 4 with one.
    const float indent = kBodyIndent + (texts.title ? 0 : iconsWidth);
    const RectF rect = ClipAndIndent(area, context, appt, texts, *texts.body, indent);
    if (rect.empty()) return;
    ApptBoxDrawBodyText(area, context, appt, rect,
                        texts.secondSpan ? appt.colors.secondSpan.text : ApptTextColor(area, appt));
}

void DrawTitle(const CalendarArea& area, DrawContext& context, const Appointment& appt, const BoxTexts& texts,
               float iconsWidth) {
    // The gap counts only when there are icons: 2 + 20 + 2 = 24 with icons 20 wide, else just 2.
    const float indent = kTitleIndent + (iconsWidth > 0 ? iconsWidth + kGapAfterIcons : 0);
    const RectF rect = ClipAndIndent(area, context, appt, texts, *texts.title, indent);
    if (rect.empty()) return;

    const AreaOptions& options = area.options;
    // A bar never shows the start time before its title, and a title that is not on a bar is not
    // asked to wrap here.
    const bool isBar = appt.allDay || area.view.kind == ViewKind::UserRows;
    // The area's option and the appointment's own flag must both allow the time, and the caller
    // must have given one.
    const bool timed = !isBar && texts.startTime && options.timePrefix && appt.showTime;
    const UString prefix = timed ? ViewFormatTimeOfDay(area, *texts.startTime) : UString();
    const Color16 color = texts.secondSpan ? appt.colors.secondSpan.title : ApptTitleColor(area, appt);
    ApptBoxDrawTitleText(area, context, appt, rect, color, prefix, isBar && AreaWrapsBarTitles(area));
}

int32_t PictureInSet(int32_t id, IconSet set) {
    // Only these two built-in pictures have a twin; other ids stay the same in both sets.
    if (set == IconSet::Black && id == kPictureReminderWhite) return kPictureReminderBlack;
    if (set == IconSet::Black && id == kPictureRepeatWhite) return kPictureRepeatBlack;
    return id;
}

}  // namespace

void ApptBoxDrawText(const CalendarArea& area, DrawContext& context, const Appointment& appt, const BoxTexts& texts) {
    // Whole pixels only: icons 18.7 wide move the text by 18.
    const float iconsWidth = std::trunc(PictureWidthSum(area, appt));
    if (texts.body && !appt.description.text.empty()) DrawBody(area, context, appt, texts, iconsWidth);
    // An empty title still goes on, because the start time may stand there alone.
    if (texts.title) DrawTitle(area, context, appt, texts, iconsWidth);
}

void ApptBoxDrawBodyText(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& rect,
                         Color16 color) {
    const BoxText body = BodyOf(area, appt);
    DrawTextBox(context, body.styled.text, InsideInsets(rect, body.format.insets), body.font, color,
                OptionsFor(appt, body, true));
}

void ApptBoxDrawTitleText(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& rect,
                          Color16 color, TextView prefix, bool wrap) {
    const BoxText title = TitleOf(area, appt);
    UString text = prefix;
    // The space only parts two texts, so neither a lone time nor a lone title gets one.
    if (!text.empty() && !title.styled.text.empty()) UStringAppendChar(text, u' ');
    TextOptions options = OptionsFor(appt, title, wrap);
    // The runs count from the start of the title, so the shift must be taken after the prefix and
    // its space but before the title is added: "09:30" and a space give 6.
    options.runShift = text.length();
    UStringAppendText(text, title.styled.text);
    DrawTextBox(context, text, InsideInsets(rect, title.format.insets), title.font, color, options);
}

void ApptBoxDrawCaption(const CalendarArea& area, DrawContext& context, const Appointment& appt, const RectF& rect,
                        Color16 color, bool wrap) {
    if (area.options.showTitles) {
        ApptBoxDrawTitleText(area, context, appt, rect, color, {}, wrap);
    } else {
        ApptBoxDrawBodyText(area, context, appt, rect, color);
    }
}

float ApptBoxMeasureCaptionHeight(const CalendarArea& area, const Appointment& appt, float width, float enough) {
    const BoxText caption = area.options.showTitles ? TitleOf(area, appt) : BodyOf(area, appt);
    // Written as a negation so that a width that is not a number gives 0 as well.
    if (caption.styled.text.empty() || !(width > 0)) return 0;
    const RectF& insets = caption.format.insets;
    // The text is measured without the insets, which are added back to the result: a width of 100
    // with 4 on each side measures at 92, and a height of 30 with 2 above and below returns 34.
    // The limit is reduced in the same way.
    const TextSize size = TextMeasure(caption.styled.text, caption.font, width - insets.left - insets.right,
                                      enough - insets.top - insets.bottom);
    return size.height + insets.top + insets.bottom;
}

void ApptBoxDrawIcons(const CalendarArea& area, DrawContext& context, const Appointment& appt, PointF corner,
                      std::optional<RectF> clip, IconSet set) {
    for (const int32_t id : appt.pictureIds) {
        // An id of 0 or one without a picture is passed over and leaves no gap in the row.
        const AreaPicture* picture = id != 0 ? PictureFind(area, PictureInSet(id, set)) : nullptr;
        if (!picture) continue;
        const RectF rect = ImageRectAt(picture->image, corner);
        // Set only once a picture is found, so an appointment without icons leaves the clip alone.
        if (clip) DrawClipRect(context, *clip);
        DrawImage(context, picture->image, rect);
        // The next picture starts where this one ends.
        corner.x = rect.right;
    }
}

}  // namespace velto

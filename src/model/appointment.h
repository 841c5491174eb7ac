// The record of an appointment, a task or an occurrence of a series.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "model/options.h"
#include "model/recurrence_rule.h"
#include "render/paint.h"
#include "render/region.h"
#include "render/text.h"

namespace velto {

// Given by the area and never reused; 0 is none. The host knows only keys, which it chooses itself.
enum class ApptId : int32_t { None = 0 };

constexpr int32_t kDefaultCalendarId = -1;

// What the last pass drew, for hit tests.
struct AppointmentShape {
    RectRegion secondSpan;
    RectRegion box;
    RectF startHandle;
    RectF endHandle;
};

struct AppointmentUserEntry {
    int32_t userId = 0;
    AppointmentShape shape{};
};

// The part of an appointment that lies in one displayed day, or in a run of days on which nothing starts or ends.
struct AppointmentSegment {
    DateTimeSpan span;
    int32_t lane = 1;       // from 1
    int32_t laneCount = 1;  // into how many lanes its stretch of time is divided
};

struct SpanColors {
    Color16 main;  // edge and title band
    Color16 body;
    Color16 title;
    Color16 text;
};

struct AppointmentColors {
    SpanColors span;
    SpanColors secondSpan;
    Color16 selectedTitle;  // on a selected frame that is filled
    Color16 selectedText;
    Color16 outline;
    std::optional<Color16> dot;  // of an entry in the month grid
};

// How one of the two texts of a box is set, in pixels.
struct TextFormat {
    int32_t styleId = 0;
    float lineSpacing = 0;
    RectF insets;
};

// An appointment as it was when a drag began.
struct AppointmentGhost {
    DateTimeSpan span;
    DynArray<AppointmentUserEntry> users;
    DynArray<AppointmentSegment> segments;
};

// The height that the texts in a task's row need, kept until they, their fonts or their widths change.
struct MeasuredRow {
    uint64_t fingerprint = 0;
    int32_t height = 0;
};

struct Appointment {
    // What scans of the whole list read comes first, to share a cache line.
    ApptId id = ApptId::None;
    int32_t key = 0;                 // shared by a series; change it only through ApptSetKey
    ApptId masterId = ApptId::None;  // of an occurrence
    int32_t occurrence = 0;          // 1 is the first repetition; 0 for what is no occurrence
    int32_t calendarId = kDefaultCalendarId;
    int32_t groupId = 0;
    ApptId parentId = ApptId::None;  // change it only through ApptSetParent
    DateTimeSpan span;
    bool allDay = false;
    bool selected = false;
    bool expansionPending = false;  // set through ApptMarkForExpansion
    bool visible = true;            // as of the last pass: in a shown calendar, and no exception of its own rule
    bool hasChildren = false;       // set when the Gantt rows are built
    bool expanded = true;
    bool milestone = false;
    bool excludedFromScheduling = false;

    // Kept by the list
    int32_t rank = 0;             // grows with the place in the list
    int32_t occurrenceCount = 0;  // those that exist now
    int32_t childCount = 0;       // of those that name it as parent
    bool removed = false;         // found by nothing any more, and freed when the list next closes its gaps

    DynArray<AppointmentUserEntry> users;   // each user once
    DynArray<AppointmentSegment> segments;  // by date; none where time runs on without days
    int32_t firstLane = 1;                  // on the day that it starts
    RecurrenceRule rule;

    bool editable = true;
    bool dailyWindow = false;  // takes the same hours on each of its days
    int32_t progress = 0;      // percent
    bool showSecondSpan = false;
    DateTimeSpan secondSpan;

    StyledText title;
    StyledText description;
    StyledText tip;
    UString location;
    UString method;
    UString uid;
    UString url;
    UString extraText;
    int32_t priority = 0;  // 1 to 9; 0 for none
    int32_t sequence = 1;

    BoxStyle boxStyle = BoxStyle::Filled;
    AppointmentColors colors;
    std::array<int32_t, 3> pictureIds{};  // 0 for none
    TextFormat titleFormat;
    TextFormat bodyFormat;
    HAlign horizontalAlign = HAlign::Default;
    VAlign verticalAlign = VAlign::Top;
    int32_t barHeight = 0;  // 0 for the area's
    bool showHeader = true;
    bool showTime = true;
    bool outlined = false;
    bool useOwnGradient = false;
    GradientSpec gradient;

    AppointmentShape shape;   // where it is drawn apart from any user
    RectF bounds;             // around its bar in the last pass
    int32_t rowPosition = 0;  // in the Gantt rows; 0 without a row
    MeasuredRow measuredRow;

    bool dragging = false;
    bool justCreated = false;  // by the press that is dragging it, so it has no old place to show
    AppointmentGhost ghost;
};

// Null when the appointment does not belong to the user.
const AppointmentUserEntry* ApptFindUser(const Appointment& appt, int32_t userId);
void ApptAddUser(Appointment& appt, int32_t userId);
bool ApptRemoveUser(Appointment& appt, int32_t userId);
// A repeated id counts once.
void ApptSetUsers(Appointment& appt, std::span<const int32_t> userIds);
DynArray<int32_t> ApptUserIds(const DynArray<AppointmentUserEntry>& users);
// 0 when it has none.
int32_t ApptFirstUserId(const Appointment& appt);
// The first instance of a series, which holds its rule; none of its occurrences.
bool ApptIsSeries(const Appointment& appt);

// The shape in the user's column or row; the appointment's own for user 0 or a user it does not belong to.
AppointmentShape& ApptUserShape(Appointment& appt, int32_t userId);
void ApptShapeClear(AppointmentShape& shape);
// Forgets everything that was drawn for it.
void ApptClearShapes(Appointment& appt);

// These look at the own shape and at every user's.
bool ApptHitTest(const Appointment& appt, PointF point);
bool ApptHitSecondSpan(const Appointment& appt, PointF point);
bool ApptHitStartHandle(const Appointment& appt, PointF point);
bool ApptHitEndHandle(const Appointment& appt, PointF point);
// Cuts its boxes out of the region.
void ApptCollectRects(const Appointment& appt, RectRegion& region);

}  // namespace velto

// An appointment's users, and the shapes that were drawn for it.
#include "model/appointment.h"

#include <unordered_set>

namespace velto {
namespace {

// Works on a const and on a mutable list alike, so ApptFindUser gets a read-only entry and
// ApptUserShape one that it can change.
template <class Users>
auto* FindEntry(Users& users, int32_t userId) {
    return ArrayFindIf(users, [userId](const AppointmentUserEntry& entry) { return entry.userId == userId; });
}

// Asks the own shape first and goes through the users only if that fails. The projection hands the
// predicate each entry's shape, so one predicate serves both.
template <class Predicate>
bool AnyShape(const Appointment& appt, Predicate matches) {
    return matches(appt.shape) || std::ranges::any_of(appt.users, matches, &AppointmentUserEntry::shape);
}

// A box can consist of several rectangles, and each has to be cut out.
void ExcludeBox(RectRegion& region, const AppointmentShape& shape) {
    for (const RegionRect& piece : shape.box.rects) RegionExclude(region, piece.rect);
}

}  // namespace

const AppointmentUserEntry* ApptFindUser(const Appointment& appt, int32_t userId) {
    return FindEntry(appt.users, userId);
}

void ApptAddUser(Appointment& appt, int32_t userId) {
    if (!ApptFindUser(appt, userId)) ArrayAppend(appt.users, {userId});
}

bool ApptRemoveUser(Appointment& appt, int32_t userId) {
    // The entry is turned into a position in the list, where 0 stands for a user that was not
    // there.
    const int32_t position = ArrayPositionOf(appt.users, ApptFindUser(appt, userId));
    ArrayRemoveAt(appt.users, position);
    return position != 0;
}

void ApptSetUsers(Appointment& appt, std::span<const int32_t> userIds) {
    // Clearing drops the old entries together with their shapes, even for users that are named
    // again.
    ArrayClear(appt.users);
    std::unordered_set<int32_t> seen;
    for (const int32_t userId : userIds) {
        // The insertion succeeds only for the first mention, so 4, 7, 4 gives 4, 7. The order
        // counts, because ApptFirstUserId reads the front entry.
        if (seen.insert(userId).second) ArrayAppend(appt.users, {userId});
    }
}

// Takes the list instead of the appointment, so the users kept in a ghost can be read too.
DynArray<int32_t> ApptUserIds(const DynArray<AppointmentUserEntry>& users) {
    DynArray<int32_t> ids;
    for (const AppointmentUserEntry& entry : users) ArrayAppend(ids, entry.userId);
    return ids;
}

int32_t ApptFirstUserId(const Appointment& appt) {
    return appt.users.empty() ? 0 : appt.users[0].userId;
}

bool ApptIsSeries(const Appointment& appt) {
    return appt.masterId == ApptId::None && appt.rule.frequency != Frequency::None;
}

// The reference can point into the list of users, so do not hold it while users are added or
// removed.
AppointmentShape& ApptUserShape(Appointment& appt, int32_t userId) {
    AppointmentUserEntry* entry = userId != 0 ? FindEntry(appt.users, userId) : nullptr;
    return entry ? entry->shape : appt.shape;
}

void ApptShapeClear(AppointmentShape& shape) {
    RegionClear(shape.secondSpan);
    RegionClear(shape.box);
    shape.startHandle = shape.endHandle = {};
}

void ApptClearShapes(Appointment& appt) {
    ApptShapeClear(appt.shape);
    for (AppointmentUserEntry& entry : appt.users) ApptShapeClear(entry.shape);
    // With empty bounds, ApptSelectInRect passes over the appointment until bounds are set again.
    appt.bounds = {};
}

bool ApptHitTest(const Appointment& appt, PointF point) {
    return AnyShape(appt, [point](const AppointmentShape& shape) { return RegionHitTest(shape.box, point); });
}

bool ApptHitSecondSpan(const Appointment& appt, PointF point) {
    return AnyShape(appt, [point](const AppointmentShape& shape) { return RegionHitTest(shape.secondSpan, point); });
}

bool ApptHitStartHandle(const Appointment& appt, PointF point) {
    return AnyShape(appt, [point](const AppointmentShape& shape) { return RectIsHit(shape.startHandle, point); });
}

bool ApptHitEndHandle(const Appointment& appt, PointF point) {
    return AnyShape(appt, [point](const AppointmentShape& shape) { return RectIsHit(shape.endHandle, point); });
}

void ApptCollectRects(const Appointment& appt, RectRegion& region) {
    ExcludeBox(region, appt.shape);
    for (const AppointmentUserEntry& entry : appt.users) ExcludeBox(region, entry.shape);
}

}  // namespace velto

// The table of appointment properties, and the few that are more than a field.
#include "model/appointment_properties.h"

#include "model/area.h"

namespace velto {
namespace {

// Reads, checks and writes an appointment's properties by number. Most numbers lead through one
// table to a Field: a pointer into the appointment, the marks that a write leaves on the area and,
// for some, a pair of limits. Key, Locked, Parent, HasChildren and User are handled apart from it.
// A write takes three steps in a fixed order: the check against the area, the store, and the
// refilling of the span whose part was written. The store relies on the check having passed.
constexpr int kRearrange = kRedraw | kRelayout;

// The Field points into the appointment, so it is good only while that appointment stays where it
// is. Reads and writes share this table, which is why the appointment comes in as non-const even
// for a read. The first span's days and times ask for a relayout as well as a redraw, those of the
// second span for a redraw alone.
Field PropertyField(Appointment& appt, ApptProperty property) {
    using P = ApptProperty;
    // clang-format off
    switch (property) {
        case P::Calendar:               return {&appt.calendarId, kRearrange};
        case P::Title:                  return {&appt.title.text, kRedraw};
        case P::Description:            return {&appt.description.text, kRedraw};
        case P::Tip:                    return {&appt.tip.text};
        case P::AllDay:                 return {&appt.allDay, kRearrange};
        case P::StartDate:              return {&appt.span.startDate, kRearrange};
        case P::EndDate:                return {&appt.span.endDate, kRearrange};
        case P::StartTime:              return {&appt.span.startSeconds, kRearrange};
        case P::EndTime:                return {&appt.span.endSeconds, kRearrange};
        case P::BoxStyle:               return {&appt.boxStyle, kRedraw, {0, 3}};
        case P::Progress:               return {&appt.progress, kRedraw, {0, 100}};
        case P::Milestone:              return {&appt.milestone, kRedraw};
        case P::FirstPicture:           return {&appt.pictureIds[0], kRedraw};
        case P::ShowHeader:             return {&appt.showHeader, kRedrawOnChange};
        case P::ShowTime:               return {&appt.showTime, kRedrawOnChange};
        case P::ShowSecondSpan:         return {&appt.showSecondSpan, kRedrawOnChange};
        case P::SecondStartDate:        return {&appt.secondSpan.startDate, kRedraw};
        case P::SecondEndDate:          return {&appt.secondSpan.endDate, kRedraw};
        case P::SecondStartTime:        return {&appt.secondSpan.startSeconds, kRedraw};
        case P::SecondEndTime:          return {&appt.secondSpan.endSeconds, kRedraw};
        case P::Location:               return {&appt.location};
        case P::Expanded:               return {&appt.expanded, kRearrange};
        // The limits are the third value, so the marks before them have to be written out even
        // where a change needs none.
        case P::Priority:               return {&appt.priority, kNoMark, {0, 9}};
        case P::Uid:                    return {&appt.uid};
        case P::Url:                    return {&appt.url};
        case P::ExcludedFromScheduling: return {&appt.excludedFromScheduling};
        case P::DailyWindow:            return {&appt.dailyWindow, kRedrawOnChange | kRelayout};
        case P::SecondPicture:          return {&appt.pictureIds[1], kRedraw};
        case P::ThirdPicture:           return {&appt.pictureIds[2], kRedraw};
        case P::UseOwnGradient:         return {&appt.useOwnGradient, kRedraw};
        case P::Sequence:               return {&appt.sequence};
        case P::Method:                 return {&appt.method};
        case P::HorizontalAlign:        return {&appt.horizontalAlign, kRedraw, {1, 5}};
        case P::Outlined:               return {&appt.outlined, kRedraw};
        case P::ExtraText:              return {&appt.extraText};
        case P::Group:                  return {&appt.groupId, kRearrange};
        case P::VerticalAlign:          return {&appt.verticalAlign, kRedraw, {1, 3}};
        case P::TitleLineSpacing:       return {&appt.titleFormat.lineSpacing, kRedraw};
        case P::TitleLeftInset:         return {&appt.titleFormat.insets.left, kRedraw};
        case P::TitleTopInset:          return {&appt.titleFormat.insets.top, kRedraw};
        case P::TitleRightInset:        return {&appt.titleFormat.insets.right, kRedraw};
        case P::TitleBottomInset:       return {&appt.titleFormat.insets.bottom, kRedraw};
        case P::BodyLineSpacing:        return {&appt.bodyFormat.lineSpacing, kRedraw};
        case P::BodyLeftInset:          return {&appt.bodyFormat.insets.left, kRedraw};
        case P::BodyTopInset:           return {&appt.bodyFormat.insets.top, kRedraw};
        case P::BodyRightInset:         return {&appt.bodyFormat.insets.right, kRedraw};
        case P::BodyBottomInset:        return {&appt.bodyFormat.insets.bottom, kRedraw};
        case P::BarHeight:              return {&appt.barHeight, kRedraw};
        // The five properties kept out of the table and all unknown numbers end here. For
        // HasChildren this is what makes it read only: a write passes the check, finds no target
        // and still returns Ok.
        default:                        return {};
    }
    // clang-format on
}

// Whether the task is the candidate or one of its ancestors. The walk ends even on a tree that has a cycle.
bool IsAncestorOrSelf(const CalendarArea& area, const Appointment& task, const Appointment* candidate) {
    // A chain of parents without a cycle holds at most as many tasks as the area has, so count + 1
    // looks are enough: with 3 appointments the fourth look is the last. On a cycle that does not
    // include the task, this bound ends the walk and the answer is false.
    for (int32_t steps = 0; candidate && steps <= area.appointments.all().count; ++steps) {
        if (candidate == &task) return true;
        candidate = ApptFindById(area, candidate->parentId);
    }
    return false;
}

// A task under itself would leave the tree of rows: it and all below it would lose their rows.
ResultCode CheckParent(const CalendarArea& area, const Appointment& appt, int32_t key) {
    // Key 0 takes the task out from under its parent, so nothing has to exist.
    if (key == 0) return ResultCode::Ok;
    const Appointment* parent = ApptFindByKey(area, key);
    if (!parent) return ResultCode::NoSuchAppointment;
    // The walk climbs from the new parent. If B lies under A, putting A under B starts at B,
    // reaches A and gives ParentCycle; a task named as its own parent is caught at the first look.
    return IsAncestorOrSelf(area, appt, parent) ? ResultCode::ParentCycle : ResultCode::Ok;
}

// The properties that name something else of the area need it to exist.
ResultCode CheckReference(const CalendarArea& area, const Appointment& appt, ApptProperty property, int32_t id) {
    switch (property) {
        case ApptProperty::FirstPicture:
        case ApptProperty::SecondPicture:
        case ApptProperty::ThirdPicture:
            return id == 0 || PictureFind(area, id) ? ResultCode::Ok : ResultCode::NoSuchPicture;
        case ApptProperty::Parent:
            return CheckParent(area, appt, id);
        case ApptProperty::Group:
            // 0 is not let through here as it is for pictures and parents: GroupFind decides about
            // it as about any other id.
            return GroupFind(area, id) ? ResultCode::Ok : ResultCode::NoSuchGroup;
        default:
            return ResultCode::Ok;
    }
}

// A new day or time for one end of a span must leave that end where timestamps can lie, as the span's dates must
// when the appointment is added.
bool CheckSpan(const Appointment& appt, ApptProperty property, const FieldValue& value) {
    const DateTimeSpan& first = appt.span;
    const DateTimeSpan& second = appt.secondSpan;
    // Only the four time cases use this; the date cases take value.date.
    const int32_t seconds = Truncate(value.number);
    // clang-format off
    switch (property) {
        // The written half is joined with the stored half of the same end, as only together do
        // they give a moment: a start time of 90000 is 01:00 on the day after startDate. When both
        // halves are to change, the first write is therefore judged with the old other half.
        case ApptProperty::StartDate:       return SpanStartFits(value.date, first.startSeconds);
        case ApptProperty::EndDate:         return SpanEndFits(value.date, first.endSeconds);
        case ApptProperty::StartTime:       return SpanStartFits(first.startDate, seconds);
        case ApptProperty::EndTime:         return SpanEndFits(first.endDate, seconds);
        case ApptProperty::SecondStartDate: return SpanStartFits(value.date, second.startSeconds);
        case ApptProperty::SecondEndDate:   return SpanEndFits(value.date, second.endSeconds);
        case ApptProperty::SecondStartTime: return SpanStartFits(second.startDate, seconds);
        case ApptProperty::SecondEndTime:   return SpanEndFits(second.endDate, seconds);
        default:                            return true;
    }
    // clang-format on
}

void StoreProperty(CalendarArea& area, Appointment& appt, ApptProperty property, const FieldValue& value) {
    const int32_t number = Truncate(value.number);
    const bool isId = property == ApptProperty::Key || property == ApptProperty::User;
    // A key or user id cut down to 32 bits could name another one, so the write is dropped;
    // ApptSetProperty still answers Ok.
    if (isId && !FitsIn<int32_t>(value.number)) return;  // FieldWrite ignores it for the other fields
    switch (property) {
        case ApptProperty::Key:
            // Combining with the old mark keeps a redraw that is already due when the key stays
            // the same.
            area.marks.redraw |= appt.key != number;  // the side table finds its cells by key
            return ApptSetKey(area, appt, number);
        case ApptProperty::Locked:
            // Stored the other way round: Locked 1 makes editable false. The number is compared as
            // it came, not truncated.
            appt.editable = value.number == 0;
            return;
        case ApptProperty::Parent:
            // The host names the parent by key, but the appointment keeps its internal id.
            // CheckParent has already found this key, so the result is used without a null test.
            ApptSetParent(area, appt, number == 0 ? ApptId::None : ApptFindByKey(area, number)->id);
            // AreaRequestRelayout leaves the redraw mark alone, so it is set here.
            area.marks.redraw = true;
            return AreaRequestRelayout(area);
        case ApptProperty::User:
            // Replaces the whole list: 5 written over the users 2, 3 and 4 leaves just 5.
            appt.users = {{number}};
            area.marks.redraw = true;
            return AreaRequestRelayout(area);
        default:
            return FieldWrite(area, PropertyField(appt, property), value);
    }
}

}  // namespace

FieldValue ApptGetProperty(Appointment& appt, ApptProperty property) {
    FieldValue value;
    // clang-format off
    switch (property) {
        case ApptProperty::Key:         value.number = appt.key; break;
        case ApptProperty::Locked:      value.number = !appt.editable; break;
        // Gives the internal id although a write takes a key, so what is read here is not a value
        // to write back.
        case ApptProperty::Parent:      value.number = ToNumber(appt.parentId); break;
        case ApptProperty::HasChildren: value.number = appt.hasChildren; break;
        case ApptProperty::User:        value.number = ApptFirstUserId(appt); break;
        default:                        FieldRead(PropertyField(appt, property), value);
    }
    // clang-format on
    return value;
}

ResultCode ApptCheckProperty(const CalendarArea& area, const Appointment& appt, ApptProperty property,
                             const FieldValue& value) {
    // No property has a case in both checks, so at most one of them can refuse, and their order
    // does not change the answer.
    if (!CheckSpan(appt, property, value)) return ResultCode::DateOutOfRange;
    return CheckReference(area, appt, property, Truncate(value.number));
}

ResultCode ApptSetProperty(CalendarArea& area, Appointment& appt, ApptProperty property, const FieldValue& value) {
    const ResultCode code = ApptCheckProperty(area, appt, property, value);
    if (code != ResultCode::Ok) return code;
    StoreProperty(area, appt, property, value);
    // Covers the numbers 7 to 10 and relies on them standing in a row in the enum, as the next
    // line does with 20 to 23. It has to follow the store, to work from the new part. AllDay, 6,
    // lies outside.
    if (InRange(property, ApptProperty::StartDate, ApptProperty::EndTime)) SpanFillTimes(appt.span);
    if (InRange(property, ApptProperty::SecondStartDate, ApptProperty::SecondEndTime)) SpanFillTimes(appt.secondSpan);
    return ResultCode::Ok;
}

}  // namespace velto

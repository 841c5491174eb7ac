// The list of appointments against a plain one, and what removal takes along.
#include <random>

#include "model/appointment_properties.h"
#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

// Checks the area's list of appointments against a plain vector that takes the same changes, then
// what a removal does to links, child tasks and selection. ChangeBoth draws one random change and
// applies it to both lists; the tests then compare ids in order, the count and the lookup by key.
// The plain list is simple enough to be the measure, so a change to the order or removal rules of
// the real one has to be made here too. Later tests use small fixed sets whose results can be
// followed by hand.
struct PlainRecord {
    ApptId id;
    int32_t key;
    ApptId master;
};

// Every operation is a scan.
struct PlainList {
    std::vector<PlainRecord> records;

    // Gives the end of the vector for an id that is gone, so callers that dereference it must know
    // the record is there.
    auto Find(ApptId id) { return std::ranges::find(records, id, &PlainRecord::id); }
    ApptId FindByKey(int32_t key) const {
        for (const PlainRecord& record : records) {
            // Occurrences carry the key of their series and are passed over. With repeated keys
            // the first in list order wins.
            if (record.key == key && record.master == ApptId::None) return record.id;
        }
        return ApptId::None;
    }
    void RemoveOccurrences(ApptId id) {
        std::erase_if(records, [id](const PlainRecord& record) { return record.master == id; });
    }
    void Remove(ApptId id) {
        // The record may be gone already: a pair can name the same id twice, or a series and then
        // its own occurrence, which went with the series.
        if (Find(id) != records.end()) records.erase(Find(id));
        RemoveOccurrences(id);
    }
    void MoveAfter(ApptId id, ApptId target) {
        if (id == target) return;
        // Copied first, as the erase destroys the record. The target is looked up after the erase
        // because its place may have moved up by one. Moving a record after itself is caught
        // above, since the target would no longer be found.
        const PlainRecord moved = *Find(id);
        records.erase(Find(id));
        records.insert(Find(target) + 1, moved);
    }
};

// Few keys, so that they soon repeat and the lookup by key has to choose among several.
constexpr int32_t kKeys = 6;

void ChangeBoth(CalendarArea& area, PlainList& plain, std::mt19937& random) {
    const int32_t key = static_cast<int32_t>(random() % kKeys);
    // A third of the changes add an appointment, as does any change to an empty list, which has
    // nothing to pick from below. New ones go to the end in both lists.
    if (plain.records.empty() || random() % 3 == 0) return plain.records.push_back({ApptAdd(area, {key})->id, key});
    // A copy, not a reference: the cases below erase from the vector and append to it.
    const PlainRecord one = plain.records[random() % plain.records.size()];
    // The second pick is independent of the first, so both may be the same record, or one an
    // occurrence of the other.
    const ApptId both[] = {one.id, plain.records[random() % plain.records.size()].id};
    switch (random() % 10) {
        case 0:
            ApptRemove(area, one.id);
            return plain.Remove(one.id);
        case 1:
            ApptRemoveMany(area, both);
            for (const ApptId id : both) plain.Remove(id);
            return;
        case 2:
            ApptRemoveOccurrences(area, both);
            for (const ApptId id : both) plain.RemoveOccurrences(id);
            return;
        case 3:
            ApptMoveBefore(area, both[0], both[1]);
            // The first of the pair is expected to end up directly behind the second.
            return plain.MoveAfter(both[0], both[1]);
        case 4:
            ApptSetKey(area, *ApptFindById(area, one.id), key);
            plain.Find(one.id)->key = key;
            return;
        default:
            // An occurrence cannot have occurrences of its own. Five of the ten draws come here,
            // which keeps enough series in the list for the removals to work on.
            if (one.master != ApptId::None) return;
            const Appointment* added = ApptAdd(area, {.key = one.key, .masterId = one.id, .occurrence = 1});
            plain.records.push_back({added->id, one.key, one.id});
    }
}

using AppointmentLists = CalendarTest;

TEST_F(AppointmentLists, AgreeWithAPlainListWhenKeysRepeat) {
    // The fixed seed gives the same run of changes every time, so a failing round can be repeated.
    std::mt19937 random(1);
    PlainList plain;
    for (int round = 0; round < 1500; ++round) {
        ChangeBoth(Record(), plain, random);
        ASSERT_TRUE(
            std::ranges::equal(Record().appointments.all(), plain.records, {}, &Appointment::id, &PlainRecord::id));
        // The count leaves occurrences out, hence the plain records without a master.
        ASSERT_EQ(Call(Cmd::CountAppointments), std::ranges::count(plain.records, ApptId::None, &PlainRecord::master));
        for (int32_t key = 0; key < kKeys; ++key) {
            const Appointment* found = ApptFindByKey(Record(), key);
            ASSERT_EQ(found ? found->id : ApptId::None, plain.FindByKey(key));
        }
    }
}

// Removals leave gaps that the next look at the list closes, so several changes go by between two looks.
TEST_F(AppointmentLists, AgreeWithAPlainListAfterChangesThatNothingLookedAt) {
    std::mt19937 random(2);
    PlainList plain;
    for (int round = 0; round < 400; ++round) {
        // One to six changes, as the loop also runs for 0.
        for (int change = random() % 6; change >= 0; --change) ChangeBoth(Record(), plain, random);
        // Asked before the list is read, the other way round than in the test above, so the count
        // has to be right straight after changes not yet looked at.
        ASSERT_EQ(Call(Cmd::CountAppointments), std::ranges::count(plain.records, ApptId::None, &PlainRecord::master));
        ASSERT_TRUE(
            std::ranges::equal(Record().appointments.all(), plain.records, {}, &Appointment::id, &PlainRecord::id));
    }
}

TEST_F(AppointmentLists, RemovalTakesExactlyTheLinksThatTouchIt) {
    for (const int32_t key : {1, 2, 3}) AddAllDay(key, March(10), March(10));
    const auto link = [&](int32_t id, int32_t from, int32_t to) {
        LinkAdd(Record(), id, ApptFindByKey(Record(), from)->id, ApptFindByKey(Record(), to)->id, {});
    };
    link(5, 2, 3);
    // Two links share the id 5. Only the one from 1 to 2 touches the removed appointment, so a
    // removal that went by id would take the wrong one or both.
    link(5, 1, 2);
    link(-4, 3, 1);
    // Adds ten links during each deletion event, so a removal that kept a pointer or an index into
    // the links across the event would go astray.
    react = [&](const host::MethodCall&) {
        for (int32_t id = 100; id < 110; ++id) link(id, 3, 2);  // moves the list
        return 1;
    };
    EXPECT_EQ(Call(Cmd::RemoveAppointment, 1), ResultCode::Ok);
    EXPECT_EQ(ValuesOf(AreaEvent::LinkDeleting), (Longs{5, -4}));
    // One of the three links stays, and two events with ten new links each make it 21.
    EXPECT_EQ(Record().links.count, 21);
    EXPECT_EQ(LinkFind(Record(), 5)->to, ApptFindByKey(Record(), 3)->id);
}

// Each row as the key of its task and its depth.
std::vector<std::pair<int32_t, int32_t>> GanttRows(CalendarArea& area) {
    std::vector<std::pair<int32_t, int32_t>> rows;
    for (const TaskRow& row : area.layout.rows) rows.emplace_back(ApptFindById(area, row.task)->key, row.depth);
    return rows;
}

TEST_F(AppointmentLists, ChildrenOfARemovedTaskStayInTheRowsAtTheTopLevel) {
    Call(Cmd::SetView, ViewKind::Gantt);
    for (const int32_t key : {1, 2, 3, 4, 5}) AddAllDay(key, March(10), March(10));
    for (const auto& [child, parent] : {std::pair{2, 1}, {3, 2}, {4, 1}, {5, 4}}) {
        Call(Cmd::SetAppointmentProperty, child, ApptProperty::Parent, parent);
    }
    EXPECT_EQ(Call(Cmd::SetAppointmentProperty, 5, ApptProperty::Parent, 0.0), ResultCode::Ok);
    // A value no parent has, so that a call that writes nothing cannot pass for the 0 expected.
    double parent = -7;
    Call(Cmd::GetAppointmentProperty, 5, ApptProperty::Parent, &parent);
    EXPECT_EQ(parent, 0);
    Draw();
    EXPECT_EQ(GanttRows(Record()), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 1}}));

    // Tasks 2 and 4 lose their parent and rise to depth 1, while 3 keeps its place under 2 and
    // moves up with it from depth 3 to 2.
    Call(Cmd::RemoveAppointment, 1);
    Draw();
    EXPECT_EQ(GanttRows(Record()), (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {3, 2}, {4, 1}, {5, 1}}));
    // Removing a series goes another way, through all that belongs to it.
    Call(Cmd::SetAppointmentProperty, 3, ApptProperty::Parent, 4);
    Call(Cmd::SetRecurrenceFrequency, 4, Frequency::Daily);
    // Drawn as a daily series before it is removed, so the removal meets the series in use. Tasks
    // 2, 3 and 5 remain, with 3 back at the top level.
    Draw();
    Call(Cmd::RemoveAppointment, 4);
    Draw();
    EXPECT_EQ(Call(Cmd::CountAppointments), 3);
    EXPECT_EQ(GanttRows(Record()), (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {3, 1}, {5, 1}}));
}

TEST_F(AppointmentLists, WhatWasNotDrawnIsNeitherHitNorSelected) {
    // This reference is used after the next appointment is added, so the test relies on an
    // addition leaving earlier appointments where they are in memory.
    Appointment& drawn = *ApptAdd(Record(), {.key = 1, .userId = 4});
    const Appointment& hidden = *ApptAdd(Record(), {.key = 2});
    drawn.bounds = {.top = 10, .left = 10, .right = 20, .bottom = 20};
    RegionInclude(ApptUserShape(drawn, 4).box, drawn.bounds);
    // The point is the lower right corner of the bounds: the edges count as a hit.
    EXPECT_TRUE(ApptHitTest(drawn, {20, 20}));
    // The hidden appointment has no bounds set, so a plain comparison with zeros could take this
    // point for a hit.
    EXPECT_FALSE(ApptHitStartHandle(hidden, {0, 0}));

    // A rectangle that ends at 10 merely touches the left edge and selects nothing; at 11 it
    // overlaps. The point 0, 0 lies in both, yet the appointment that was not drawn stays
    // unselected.
    EXPECT_FALSE(ApptSelectInRect(Record(), {.top = -5, .left = -5, .right = 10, .bottom = 30}));
    EXPECT_TRUE(ApptSelectInRect(Record(), {.top = -5, .left = -5, .right = 11, .bottom = 30}));
    EXPECT_TRUE(drawn.selected && !hidden.selected);

    ApptClearShapes(drawn);
    EXPECT_FALSE(ApptHitTest(drawn, {20, 20}));
}

}  // namespace
}  // namespace velto::test

// What the passes keep from one to the next never shows: whatever the commands, a pass leaves what one from
// scratch leaves.
#include <random>

#include "model/appointment_properties.h"
#include "model/area.h"
#include "model/snapshots.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

// Runs random commands on a calendar area and compares the rectangles of two passes after each.
// The first pass may build on what earlier ones kept; the second follows ForgetEverything, which
// wipes the derived state but leaves the calendar's data. GeometryOf flattens the area into one
// list, so a plain comparison finds any difference. Two further tests take fixed paths through
// scrolling and undoing to the same comparison.
constexpr int32_t kKeys = 8;
constexpr int32_t kUsers = 3;
// Random options and properties are drawn up to these two, so one numbered higher is not tried
// until the bound moves.
constexpr int32_t kLastOption = ToNumber(AreaOption::ScrollStepPixels);
constexpr int32_t kLastProperty = ToNumber(ApptProperty::BodyBottomInset);

// Everything that hit tests go by.
struct Geometry {
    std::vector<RectF> rects;

    void Add(const RectRegion& region) {
        for (const RegionRect& entry : region.rects) rects.push_back(entry.rect);
    }
    void Add(const AppointmentShape& shape) {
        Add(shape.box);
        Add(shape.secondSpan);
        rects.insert(rects.end(), {shape.startHandle, shape.endHandle});
    }
};

// The lists are compared place by place, so the order of the walk matters as much as the
// rectangles.
std::vector<RectF> GeometryOf(const CalendarArea& area) {
    Geometry all{{area.layout.content}};
    for (const Appointment* appt : area.appointments.all()) {
        all.rects.push_back(appt->bounds);
        all.Add(appt->shape);
        for (const AppointmentUserEntry& entry : appt->users) all.Add(entry.shape);
    }
    for (const AreaUser& user : area.users.all) all.rects.insert(all.rects.end(), {user.rect, user.expandBox});
    for (const TaskRow& row : area.layout.rows) all.rects.insert(all.rects.end(), {row.rect, row.expandBox});
    // In other views a link's hit region is left out of the comparison.
    for (const TaskLink& link : area.links) all.Add(AreaIsGanttLike(area) ? link.hit : RectRegion{});
    // A rectangle that was cleared and one that was never made then count as the same.
    std::erase(all.rects, RectF{});
    return all.rects;
}

void ForgetEverything(CalendarArea& area) {
    for (Appointment* appt : area.appointments.all()) {
        ApptClearShapes(*appt);
        appt->measuredRow = {};
        appt->hasChildren = false;
    }
    for (AreaUser& user : area.users.all) user.rect = user.expandBox = {};
    for (TaskLink& link : area.links) link.drawn = link.hit = {};
    // Only the area's own rectangle is carried over; the rest of the layout goes back to its
    // defaults.
    area.layout = {.area = area.layout.area};
    // With the mask and the layout marked as stale, the next pass makes them anew and does not
    // lean on what was just wiped.
    area.excluded.maskDirty = true;
    AreaRequestRelayout(area);
}

class KeptState : public CalendarTest {
protected:
    int32_t Between(int32_t least, int32_t most) { return std::uniform_int_distribution(least, most)(random); }
    Date AnyDay() { return March(static_cast<int16_t>(Between(8, 18))); }
    Text AnyText() { return Text(Between(1, 40), u'x'); }

    void StartWithNewArea(int32_t kind) {
        area = host.CreateArea(host.areas[area]);
        Call(Cmd::SetOption, AreaOption::ReloadOnRangeChange, false);
        Call(Cmd::SetOption, AreaOption::RowHeightMode, 0);
        Call(Cmd::SetOption, AreaOption::UserRowLinks, true);
        Call(Cmd::SetView, kind);
        Call(Cmd::SetDisplayedDate, March(10));
        for (int32_t user = 1; user <= kUsers; ++user) Call(Cmd::AddUser, user, AnyText());
        for (int32_t key = 1; key <= kKeys; ++key) {
            const int32_t start = Time(Between(8, 14));
            // The end day is drawn from 8 to 18 March, so some appointments end before their start
            // on the 10th.
            Add(key, {March(10), start}, {AnyDay(), start + Time(3)}, Between(1, kUsers), AnyText());
            // The other end is drawn from 1 to `key`, so both appointments exist by now. They may
            // be the same one, as they must be for key 1.
            Call(Cmd::AddLink, key, Between(1, key), key, Between(1, 4));
        }
    }

    // Small numbers, since those name what the area holds.
    int32_t AnyNumber(std::string_view name) {
        // Half of the draws take one of the first two options, so that these change again and
        // again among the many others.
        if (name == "option") return Between(0, 1) ? Between(1, kLastOption) : Between(1, 2);
        if (name == "property") return Between(0, 1) ? Between(1, kLastProperty) : Between(1, 10);
        if (name == "view" || name == "element") return Between(1, 9);
        if (name == "frequency") return ToNumber(Frequency::Daily);
        if (name == "size" || name == "width" || name == "height") return Between(10, 60);
        // Three draws in four give 0 to 3, which often name a user or an appointment. The rest
        // reach from -1 to 30 and so also name things that do not exist.
        return Between(0, 3) ? Between(0, 3) : Between(-1, 30);
    }

    host::Value AnyValue(const CommandParam& param) {
        // An array gets two values, each drawn on its own.
        const auto oneOrArray = [&](auto make) {
            return param.isArray ? host::Value(std::vector{make(), make()}) : host::Value(make());
        };
        // clang-format off
        switch (param.kind) {
            case ParamKind::Area: return area;
            case ParamKind::Long: return oneOrArray([&] { return AnyNumber(param.name); });
            case ParamKind::Real: return oneOrArray([&] { return static_cast<double>(AnyNumber(param.name)); });
            case ParamKind::Time: return oneOrArray([&] { return Time(Between(0, 23)); });
            case ParamKind::Date: return oneOrArray([&] { return AnyDay(); });
            default:              return oneOrArray([&] { return AnyText(); });
        }
        // clang-format on
    }

    static bool ChangesAnArea(const CommandInfo& command) {
        const auto isUsable = [](const CommandParam& param) {
            return !param.isWritten && param.kind != ParamKind::Blob && param.kind != ParamKind::Picture;
        };
        // Parameters that the command writes, blobs and pictures rule a command out, since
        // AnyValue makes nothing for them.
        return command.parameters.starts_with("area:A ") && command.selector != Cmd::ExportPicture &&
               std::ranges::all_of(CommandParseParams(command.parameters), isUsable);
    }

    // Options and properties are many, so they get every other turn.
    const CommandInfo& AnyCommand() {
        if (Between(0, 1)) return *CommandFind(Between(0, 1) ? Cmd::SetOption : Cmd::SetAppointmentProperty);
        const CommandInfo& command = kCommands[Between(1, std::ssize(kCommands)) - 1];
        // Draws again from the start until a command fits, so SetOption and SetAppointmentProperty
        // come up in more than half of all turns.
        return ChangesAnArea(command) ? command : AnyCommand();
    }

    std::string RunAnyCommand() {
        const CommandInfo& command = AnyCommand();
        std::string call(command.name);
        std::vector<host::Value> values;
        for (const CommandParam& param : CommandParseParams(command.parameters)) {
            values.push_back(AnyValue(param));
            // Only single int32_t values get into the failure message; texts, reals and arrays are
            // left out.
            if (const auto* number = std::get_if<int32_t>(&values.back())) call += " " + std::to_string(*number);
        }
        host.Invoke(command.selector, values);
        return call;
    }

    void ExpectAsFromScratch(const std::string& after) {
        Draw();
        // A copy, so wiping the area does not touch it. The second pass also leaves the area
        // freshly built, so a difference found next time comes from the next command alone.
        const std::vector<RectF> kept = GeometryOf(Record());
        ForgetEverything(Record());
        Draw();
        EXPECT_EQ(kept, GeometryOf(Record())) << "view " << Call(Cmd::GetView) << " after " << after;
    }

    // Has the default seed, so a run repeats the same draws and a failure comes back.
    std::mt19937 random;
};

TEST_F(KeptState, AnyCommandLeavesTheGeometryOfAPassFromScratch) {
    constexpr int32_t kCommandsPerView = 60;
    for (int32_t kind = ToNumber(ViewKind::Day); kind <= ToNumber(ViewKind::SplitDays); ++kind) {
        StartWithNewArea(kind);
        Draw();
        // Stops at the first failure, whose message names the command that led to it.
        for (int32_t count = 0; count < kCommandsPerView && !HasFailure(); ++count) {
            ExpectAsFromScratch(RunAnyCommand());
        }
        Call(Cmd::SetView, AnyNumber("view"));
        ExpectAsFromScratch("a change of view");
    }
}

TEST_F(KeptState, ScrollingToAUserWhoIsInSightBringsNoScrollBar) {
    StartWithNewArea(ToNumber(ViewKind::UserRows));
    // The last of three users.
    Call(Cmd::ScrollToUser, kUsers);
    ExpectAsFromScratch("scrolling");
}

TEST_F(KeptState, AnUndoneMoveOutOfSightBringsNoOldBoxesBack) {
    Call(Cmd::SetView, ViewKind::UserRows);
    Call(Cmd::AddUser, 1, u"Ada");
    Add(1, {March(10)}, {March(11)}, 1);
    Draw();
    SnapshotList before;
    // Taken after a draw, when the appointment already has boxes that a restore could bring back.
    SnapshotAdd(before, *ApptFindByKey(Record(), 1));
    // Only user 1 was added here, so the appointment leaves the one row. The draw that follows
    // lets a pass see it gone before the snapshot returns it.
    Call(Cmd::SetAppointmentUsers, 1, Longs{2});
    Draw();
    SnapshotRestore(Record(), before);
    ExpectAsFromScratch("undoing the move");
}

}  // namespace
}  // namespace velto::test

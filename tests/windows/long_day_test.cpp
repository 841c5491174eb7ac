// A long day at the host: forms open and close hundreds of times, and nothing that the plug-in takes piles up.
#include "host/windows/surface.h"
#include "model/appointment_properties.h"
#include "model/options.h"
#include "render/image.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

constexpr int16_t kWidth = 160, kHeight = 120;
// The number of the last view serves as the count of views, because Fill numbers them from 1 up to
// it.
constexpr int32_t kViews = ToNumber(ViewKind::SplitDays);
// Nine uses of each view, so something lost in just one of the views still adds up to nine.
constexpr int32_t kRounds = 9 * kViews;

// Wine does not count them, but every one has a handle of its own below 65,536.
int64_t CountGdiObjects() {
    int64_t count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    // GetObjectType answers 0 for a value that is no GDI handle, so probing each 16-bit value
    // counts the live ones. The counter is wider than 16 bits, or it could never pass UINT16_MAX
    // and end the loop. Only the difference between two counts matters, so it does no harm if an
    // object is counted by both methods.
    for (uintptr_t handle = 1; handle <= UINT16_MAX; ++handle) count += GetObjectType(HGDIOBJ(handle)) != 0;
    return count;
}

// An enumeration goes on as long as its callback returns nonzero. The raised count is always
// positive, so no window is left out.
BOOL CALLBACK CountOne(HWND, LPARAM count) {
    return ++*reinterpret_cast<int64_t*>(count) > 0;
}

int64_t CountChildren(HWND window) {
    int64_t count = 0;
    EnumChildWindows(window, CountOne, LPARAM(&count));
    return count;
}

// The fixture's own window is among them, so the count is compared with an earlier one and not
// with zero.
int64_t CountTopLevelWindows() {
    int64_t count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountOne, LPARAM(&count));
    return count;
}

// Text layouts, decoded pictures and the like are no GDI objects, so a forgotten one shows only here.
int64_t CountHeapBlocks() {
    // The array lives on the stack, so counting does not itself add a block to a heap. Places that
    // GetProcessHeaps leaves unfilled stay null and are skipped below.
    std::array<HANDLE, 64> heaps{};
    GetProcessHeaps(heaps.size(), heaps.data());
    int64_t count = 0;
    for (const HANDLE heap : heaps) {
        // The lock keeps other threads from changing the heap during the walk. A heap that cannot
        // be locked is left out of the count.
        if (!heap || !HeapLock(heap)) continue;
        // A zeroed entry makes HeapWalk start at the beginning, and each call then moves the same
        // entry on. Only busy entries are allocated blocks; the walk also reports free ranges and
        // regions.
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            count += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) != 0;
        HeapUnlock(heap);
    }
    return count;
}

class LongDay : public PluginTest {
protected:
    ~LongDay() override { DestroyWindow(window); }

    // Each round has the next view.
    void Fill(int32_t area, int32_t round) {
        const auto call = [&](Cmd command, const auto&... arguments) { return host.Call(command, area, arguments...); };
        // Views run from 1 to kViews: round 0 takes view 1, round kViews - 1 the last, and round
        // kViews starts again at 1.
        call(Cmd::SetView, round % kViews + 1);
        call(Cmd::SetDisplayedDate, March(10));
        call(Cmd::SetDayCount, 2);
        call(Cmd::SetVisibleHours, 3);
        call(Cmd::SetUsersPerPage, 1);
        call(Cmd::SetOption, AreaOption::SideTableWidth, 30);
        call(Cmd::AddUser, 1, u"Ada");
        // Twelve hours long, where only three are visible. The calls below refer to the
        // appointments by their numbers, so both are added first.
        call(Cmd::AddAppointment, 1, u"Review", u"Drafts", false, March(10), Time(8), March(10), Time(20), 1);
        call(Cmd::AddAppointment, 2, u"Fair", u"", true, March(11), 0, March(11), 0, 1);
        call(Cmd::AddLink, 1, 1, 2, 1);
        call(Cmd::SetStyledText, 1, 1, u"<SPAN STYLE=\"font-style:italic\">Review</SPAN>");
        call(Cmd::SetAppointmentProperty, 1, ApptProperty::BoxStyle, double{ToNumber(BoxStyle::Gradient)});
        call(Cmd::SetAppointmentProperty, 1, ApptProperty::FirstPicture, -1.0);
    }

    // The rectangle is given as top, left, bottom, right, hence the height before the width.
    // Drawing goes to the surface, while child windows are looked for in the window.
    int32_t Place(Cmd kind) {
        return host.CreateArea(
            {.kind = kind, .rect = {0, 0, kHeight, kWidth}, .window = window, .deviceContext = surface.context()});
    }

    void UseCalendar(int32_t round) {
        const int32_t area = Place(Cmd::Calendar);
        Fill(area, round);
        host.Send(area, EventCode::Draw);
        // Counted between Draw and Destroy, while the area is still open. The sum later proves
        // that there was something to clean up.
        scrollBarsSeen += CountChildren(window);
        // The exported PNG goes back into the same area as a picture, so one round covers both
        // encoding and taking in a picture.
        const host::Picture picture = host.Call(Cmd::ExportPicture, area, ImageKind::Png).picture();
        EXPECT_EQ(host.Call(Cmd::AddPicture, area, 1, picture), 0);
        EXPECT_FALSE(host.Call(Cmd::ExportPicture, area, ImageKind::Svg).undefined());
        host.Send(area, EventCode::Destroy);
    }

    // The style alternates between 1 and 2 with the round, so two rounds in a row cover both.
    void UsePicker(int32_t round) {
        const int32_t picker = Place(Cmd::DatePicker);
        host.Call(Cmd::MonthCalSetStyle, picker, round % 2 + 1);
        host.Call(Cmd::MonthCalSetShownDate, picker, March(1));
        host.Call(Cmd::MonthCalSetDayColor, picker, March(3), 0xFFFF, 0, 0);
        host.Send(picker, EventCode::Draw);
        host.Send(picker, EventCode::Destroy);
    }

    // Each form is destroyed before the next one opens, so nothing is meant to be open when this
    // returns and Holdings can be compared.
    void UseForms(int32_t rounds) {
        for (int32_t round = 0; round < rounds; ++round) {
            UseCalendar(round);
            UsePicker(round);
        }
    }

    // These areas have neither window nor events: one command makes them and FreeArea must end
    // them.
    void UseOffscreenAreas(int32_t rounds) {
        for (int32_t round = 0; round < rounds; ++round) {
            const int32_t area = host.Call(Cmd::CreateOffscreenArea, kWidth, kHeight);
            Fill(area, round);
            EXPECT_FALSE(host.Call(Cmd::ExportPicture, area, ImageKind::Svg).undefined());
            host.Call(Cmd::FreeArea, area);
        }
    }

    // The names are there for the failure message, which prints both maps and so shows what has
    // piled up.
    std::map<std::string, int64_t> Holdings() {
        return {{"host handles", host.memory.LiveCount()},
                {"XML elements", host.xml.LiveCount()},
                {"buffers", LiveBuffers()},
                {"scroll bars", CountChildren(window)},
                {"top-level windows", CountTopLevelWindows()},
                {"USER objects", GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)},
                {"GDI objects", CountGdiObjects()}};
    }

    const HWND window = CreateWindowW(L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, 0, 0, 0, 0);
    const host::Surface surface{kWidth, kHeight};
    int64_t scrollBarsSeen = 0;
};

TEST_F(LongDay, HandlesBuffersWindowsAndGdiObjectsDoNotPileUp) {
    UseForms(kViews);  // the system fills its caches
    const auto morning = Holdings();
    UseForms(kRounds);
    EXPECT_EQ(Holdings(), morning);
    // Without scroll bars the equal counts above would prove little. There must be more than one a
    // round on average.
    EXPECT_GT(scrollBarsSeen, kRounds);
}

// Only as SVG, since Wine's Direct2D itself loses a few blocks with every primitive.
TEST_F(LongDay, FontsTextsAndPicturesLeaveNothingOnTheHeap) {
    UseOffscreenAreas(kViews);
    const int64_t morning = CountHeapBlocks();
    UseOffscreenAreas(kRounds);
    // 9 * kViews rounds divided by kViews is 9. A block lost at each use of a single view makes 9
    // and fails, while up to 8 stray blocks pass.
    EXPECT_LT(CountHeapBlocks() - morning, kRounds / kViews) << "less than a block for each use of one view";
}

}  // namespace
}  // namespace velto::test

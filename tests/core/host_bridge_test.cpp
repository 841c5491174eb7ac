// What the bridge hands the host: the stand-in host takes only the layouts that a real one does.
#include "core/host_bridge.h"
#include "core/host_variable.h"
#include "render/image.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using HostBridge = CalendarTest;

// The event is added while handles can still be had, so that the refusal strikes the export alone.
TEST_F(HostBridge, WithoutMemoryForTheParametersNoCommandIsRun) {
    Add(1, {March(10), Time(10)}, {March(10), Time(11)});
    host.refuseHandles = true;
    const host::Result exported = Call(Cmd::ExportPicture, ImageKind::Svg);
    // Handles are allowed again before the checks, because the second export below needs them.
    host.refuseHandles = false;
    EXPECT_TRUE(exported.undefined()) << "an export that has failed";
    EXPECT_EQ(host.xml.LiveCount(), 0u);
    EXPECT_EQ(Svg().name, "svg") << "the next export, with memory again";
}

TEST_F(HostBridge, ElementZeroOfANewArrayIsAnEmptyValueOfItsKind) {
    const size_t before = host.memory.LiveCount();
    for (const HostKind kind : {HostKind::TextArray, HostKind::PictureArray}) {
        HostVariable array = HostVarInit(kind);
        EXPECT_EQ(host.memory.LiveCount(), before + 2) << "the handle and element 0";
        HostVarClear(array);
        EXPECT_EQ(host.memory.LiveCount(), before);
    }

    // An array of arrays whose element 0 is an old text array gets rows of today's text arrays.
    constexpr HostKind kOldStringArray{21};
    // Element 0 fills the first 16 bytes, so the rows numbered 1 and 2 start at bytes 16 and 32.
    constexpr size_t kRowSize = 16;
    HostVariable rows;
    rows.kind = HostKind::ArrayOfArrays;
    HostBlock empty{};
    empty.handle = HostNewHandle(kRowSize);
    WireWrite(rows.value, empty);
    // The kind stands at the start of a row, and that of element 0 is what the new rows are
    // modelled on.
    if (const HostHandleLock lock(empty.handle); lock.bytes) WireWrite(lock.bytes, kOldStringArray);
    ASSERT_TRUE(HostVarResizeArray(rows, 2));
    {
        // The block is read again from the variable, since the local one is only the copy written
        // before the resize. The lock ends with this scope, ahead of the next resize.
        const HostHandleLock lock(WireRead<HostBlock>(rows.value).handle);
        ASSERT_NE(lock.bytes, nullptr);
        EXPECT_EQ(WireRead<HostKind>(lock.bytes + kRowSize), HostKind::TextArray);
        EXPECT_EQ(WireRead<HostKind>(lock.bytes + 2 * kRowSize), HostKind::TextArray);
    }
    EXPECT_EQ(host.memory.LiveCount(), before + 1 + 2 * 2) << "the handle, and each row's handle and element 0";
    ASSERT_TRUE(HostVarResizeArray(rows, 0));
    EXPECT_EQ(host.memory.LiveCount(), before + 1);
    // Resizing to 0 has released what the rows held but keeps the outer handle, which is disposed
    // of by hand here.
    HostDisposeHandle(WireRead<HostBlock>(rows.value).handle);
}

}  // namespace
}  // namespace velto::test

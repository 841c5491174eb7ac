// The current time and the drag labels on a timeline, on which a day is 100 pixels wide.
#include "tests/views/grid_test.h"

namespace velto::test {
namespace {

using TimelineMarks = GridTest;

TEST_F(TimelineMarks, TheCurrentTimeHasAHandleAndALabel) {
    Set(AreaOption::ShowCurrentTime, true);
    Set(AreaOption::TimeMarker, host.Call(Cmd::ToTimestamp, March(12), Time(12)));
    Call(Cmd::SetColor, ColorSlot::CurrentTime, 0, kFull, 0, 0);
    Call(Cmd::SetLabelText, u"Right now");
    Show(ViewKind::Gantt);
    EXPECT_EQ(RectsOf(Drawn("line", "stroke", kRedColor)), (Rects{{0, 250, 250, 720}}));
    EXPECT_EQ(Relative(Record().layout.timeMarkerHandle), (RectF{-9, 238, 263, 0}));
    EXPECT_EQ(RectsOf(Drawn("rect", "fill", "#FFFF00")), (Rects{{0, 251, 251 + 45 + 5, 11.25f + 5}}));
    EXPECT_EQ(Labels("Right now").size(), 1u);

    Set(AreaOption::TimeMarker, host.Call(Cmd::ToTimestamp, March(20), 0));
    EXPECT_TRUE(Drawn("line", "stroke", kRedColor).empty());
    EXPECT_TRUE(Record().layout.timeMarkerHandle.empty());
}

TEST_F(TimelineMarks, ADraggedBarShowsTheTimesOfTheEndsThatMove) {
    AddUsers(1);
    Add(1, {March(11), Time(12)}, {March(13), Time(18)}, 1);
    Show(ViewKind::UserRows);
    Appt(1).dragging = true;
    Record().drag.labels = DragLabels::Both;
    EXPECT_EQ(At(Labels("12:00").at(0)), (PointF{150 - 5 - 3 - 25, 15}));
    EXPECT_EQ(At(Labels("18:00").at(0)), (PointF{375 + 5 + 3, 15}));

    Record().drag.labels = DragLabels::End;
    EXPECT_TRUE(Labels("12:00").empty());
    EXPECT_EQ(Labels("18:00").size(), 1u);
    Set(AreaOption::DragTimeLabels, false);
    EXPECT_TRUE(Labels("18:00").empty());
}

}  // namespace
}  // namespace velto::test

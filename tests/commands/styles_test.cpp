// Text styles and pictures.
#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using E = TextElement;
using R = ResultCode;

// Gives each test a style 3 of size 20. Elements that resolve to no style come out at size 10, so
// the size alone tells which style was used.
class Styles : public CalendarTest {
protected:
    Styles() { Call(Cmd::AddStyle, 3, u"Arial", 20); }

    // An itemStyleId of 0 stands for an item without a style of its own, which leaves the choice
    // to what is assigned to the element.
    float SizeOf(TextElement element, int32_t itemStyleId = 0) {
        return StyleResolve(Record(), element, itemStyleId).size;
    }
};

TEST_F(Styles, AddingAndRemovingFailWithoutAnEvent) {
    // The refused call must not replace the style either: size 20 is still there until ModifyStyle
    // makes it 30.
    EXPECT_EQ(Call(Cmd::AddStyle, 3, u"Arial", 30), R::DuplicateStyle);
    EXPECT_EQ(Call(Cmd::RemoveStyle, 4), R::NoSuchStyle);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(SizeOf(E::AppointmentText, 3), 20);
    EXPECT_EQ(Call(Cmd::ModifyStyle, 3, u"Arial", 30), R::Ok);
    EXPECT_EQ(SizeOf(E::AppointmentText, 3), 30);
    Call(Cmd::ClearStyles);
    Call(Cmd::ModifyStyle, 3);
    // One code is expected, from ModifyStyle. The refused AddStyle and RemoveStyle above gave
    // theirs as return values and left nothing here.
    EXPECT_EQ(TakeFailures(), std::vector{R::NoSuchStyle});
}

TEST_F(Styles, EachAreaWideElementHasItsOwn) {
    const TextElement kElements[] = {E::MonthTitle, E::RulerDigits, E::RulerLabels, E::DayHeader, E::CurrentTimeLabel};
    for (const TextElement styled : kElements) {
        Call(Cmd::AssignStyle, 3, styled);
        for (const TextElement element : kElements) EXPECT_EQ(SizeOf(element) == 20, element == styled);
        // Assigning style 0 takes the style away again. Without it this element would still
        // measure 20 in the next round and break the comparison there.
        Call(Cmd::AssignStyle, 0, styled);
    }
}

TEST_F(Styles, HeadersFollowTheLabelsOnlyWithoutAStyleOfTheirOwn) {
    Call(Cmd::AssignStyle, 3, E::Labels);
    EXPECT_EQ(SizeOf(E::DayHeader), 20);
    EXPECT_EQ(SizeOf(E::UserHeader), 20);
    // An item style that does not exist gives the default size 10 and does not fall back to the 20
    // of the labels.
    EXPECT_EQ(SizeOf(E::UserHeader, 99), 10);
    EXPECT_EQ(SizeOf(E::AppointmentTitle), 10);
    // Removing a style keeps the assignments that name it. The labels drop to 10 while style 3 is
    // missing and pick up 25 once the id is added again.
    Call(Cmd::RemoveStyle, 3);
    EXPECT_EQ(SizeOf(E::Labels), 10);
    Call(Cmd::AddStyle, 3, u"Arial", 25);
    EXPECT_EQ(SizeOf(E::Labels), 25);
}

TEST_F(Styles, AnAssignmentNeedsItsStyleAndItsItem) {
    Call(Cmd::AssignStyle, 9, E::Labels);
    Call(Cmd::AssignStyle, 3, E::AppointmentTitle, 0);
    // Item 99 does not exist for the first five elements, and each reports its own code. The value
    // 15 adds none, so eight calls leave seven failures.
    for (const E element : {E::AppointmentText, E::ColumnTitle, E::OneCell, E::UserHeader, E::HighlightText, E{15}}) {
        Call(Cmd::AssignStyle, 3, element, 99);
    }
    EXPECT_EQ(TakeFailures(), (std::vector{R::NoSuchStyle, R::NoSuchAppointment, R::NoSuchAppointment, R::NoSuchColumn,
                                           R::NoSuchColumn, R::NoSuchUser, R::NoSuchTimeHighlight}));
    EXPECT_EQ(Call(Cmd::AssignKeyedStyle, 3, E::OneCell, kFirstColumnId, 40), R::Ok);
    EXPECT_EQ(ColumnFindCell(Record().columns[0], 40)->styleId, 3);
}

// The assignment reaches both plain appointments with key 1 and the occurrence that shares it. The
// one with key 2 keeps style 0.
TEST_F(Styles, AKeyReachesEverythingThatHasIt) {
    const ApptId master = ApptAdd(Record(), {.key = 1})->id;
    ApptAdd(Record(), {.key = 2});
    ApptAdd(Record(), {.key = 1});
    ApptAdd(Record(), {.key = 1, .masterId = master, .occurrence = 1});
    Call(Cmd::AssignStyle, 3, E::AppointmentText, 1);
    Longs styleIds;
    for (const Appointment* appt : Record().appointments.all()) styleIds.push_back(appt->bodyFormat.styleId);
    EXPECT_EQ(styleIds, (Longs{3, 0, 3, 3}));
}

using AreaPictures = CalendarTest;

TEST_F(AreaPictures, NeedANewIdAndAFileThatDecodes) {
    const Text folder = host.Call(Cmd::GetResourcesFolder).text();
    EXPECT_EQ(Call(Cmd::AddPictureFromFile, 5, folder + u"check.png"), R::Ok);
    Call(Cmd::AddPictureFromFile, 0, folder + u"check.png");
    Call(Cmd::AddPicture, 5);
    for (const Text& path : {Text(), folder, folder + u"missing.png", folder + u"manifest.json"}) {
        EXPECT_EQ(Call(Cmd::AddPictureFromFile, 6, path), R::PictureFileUnreadable);
    }
    for (const int32_t id : {6, int32_t{kPictureCheck}}) EXPECT_EQ(Call(Cmd::RemovePicture, id), R::NoSuchPicture);
    const std::vector<ResultCode> failures = TakeFailures();
    // One for id 0, one for the second picture 5, four for the paths and two for the removals. The
    // size is asserted because the next lines index the list.
    ASSERT_EQ(failures.size(), 8u);
    EXPECT_EQ(failures[0], R::BadId);
    EXPECT_EQ(failures[1], R::DuplicatePicture);

    // Removal frees the id, so picture 5 can be added again.
    EXPECT_EQ(Call(Cmd::RemovePicture, 5), R::Ok);
    EXPECT_EQ(Call(Cmd::AddPicture, 5), R::Ok);
}

}  // namespace
}  // namespace velto::test

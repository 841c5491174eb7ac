// Adding and describing users.
#include "commands/users.h"

#include "model/area.h"
#include "tests/support/calendar_test.h"

namespace velto::test {
namespace {

using P = UserProperty;

// Starts each test with the users 7, 0 and -2 in that order. Zero and negative numbers are
// ordinary ids here.
class Users : public CalendarTest {
protected:
    Users() {
        for (const int32_t id : {7, 0, -2}) Call(Cmd::AddUser, id, u"Ada");
    }

    Longs Ids() {
        Longs ids;
        Call(Cmd::GetUserIds, &ids);
        return ids;
    }
    std::pair<double, Text> Get(int32_t id, UserProperty property) {
        // The start values show what the command wrote: 55 survives where the number is left
        // alone, and "stale" would survive if the text were.
        std::pair<double, Text> read{55, u"stale"};
        Call(Cmd::GetUserProperty, id, property, &read.first, &read.second);
        return read;
    }
};

TEST_F(Users, AreFoundByIdAfterMovesAndRemovals) {
    EXPECT_EQ(Call(Cmd::AddUser, 7, u"Bob"), ResultCode::DuplicateUser);
    // User 7 goes from the front to behind user 0, and the unknown id 99 moves nothing, which
    // gives 0, 7, -2.
    UserMove(Record(), 7, 0);
    UserMove(Record(), 99, 0);
    EXPECT_EQ(Ids(), (Longs{0, 7, -2}));
    EXPECT_EQ(Call(Cmd::RemoveUser, 0), ResultCode::Ok);
    EXPECT_EQ(Call(Cmd::RemoveUser, 0), ResultCode::NoSuchUser);
    EXPECT_EQ(UserFind(Record(), -2)->id, -2);
    Call(Cmd::ClearUsers);
    EXPECT_EQ(Call(Cmd::AddUser, 7), ResultCode::Ok);
    EXPECT_EQ(Ids(), Longs{7});
}

TEST_F(Users, NumbersAreCheckedBeforeTheyAreStored) {
    // The rows run in order on user 7, and each write answers Ok even if its number is not taken:
    // 30.9 is cut to 30, and -1 then leaves that 30. A parent need not exist, so 99 is kept.
    const std::tuple<UserProperty, double, double> kWrittenAndRead[] = {
        {P::RowHeight, 30.9, 30}, {P::RowHeight, -1, 30}, {P::Parent, -2, -2},
        {P::Parent, 99, 99},      {P::Parent, 0, 0},      {P::Expanded, 2, 0},
        {P::Visible, 0.5, 0},     {P::ZoneOffset, 60, 0}, {P::Picture, kPictureCheck, kPictureCheck}};
    for (const auto& [property, written, read] : kWrittenAndRead) {
        EXPECT_EQ(Call(Cmd::SetUserProperty, 7, property, written), ResultCode::Ok);
        EXPECT_EQ(Get(7, property), std::pair(read, Text())) << ToNumber(property) << " = " << written;
    }
    // Unlike the property writes above, these commands report what they refuse.
    Call(Cmd::SetUserPicture, 7, 0);
    Call(Cmd::SetUserRowHeight, 99, 10);
    EXPECT_EQ(TakeFailures(), (std::vector{ResultCode::NoSuchPicture, ResultCode::NoSuchUser}));
}

TEST_F(Users, ReadingATextLeavesTheNumberUnlessItFails) {
    Call(Cmd::SetUserProperty, 7, P::SecondText, 0, u"Room 4");
    EXPECT_EQ(Get(7, P::Name), std::pair(55.0, Text(u"Ada")));
    EXPECT_EQ(Get(7, P::SecondText), std::pair(55.0, Text(u"Room 4")));
    // An unknown property empties the text but leaves the number, whereas an unknown user, or a
    // freed area, also sets the number to 0.
    EXPECT_EQ(Get(7, P{10}), std::pair(55.0, Text()));
    EXPECT_EQ(Get(99, P::Name), std::pair(0.0, Text()));
    Call(Cmd::FreeArea);
    EXPECT_EQ(Get(7, P::Name), std::pair(0.0, Text()));
    EXPECT_EQ(Call(Cmd::GetUserProperty, 7), ResultCode::NoSuchArea);
}

}  // namespace
}  // namespace velto::test

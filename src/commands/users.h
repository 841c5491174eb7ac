// The commands that add, remove and describe users.
#pragma once

#include "commands/handler.h"

namespace velto {

// Each: meaning; what it accepts; what a new user has. A flag is on for 1 and off for any other number.
// clang-format off
enum class UserProperty : int32_t {
    Name = 1,       // The name; text; as added
    Picture = 2,    // The picture beside the name; a picture id; 0
    TimeZone = 3,   // The user's own time zone; a zone name, or empty for none; empty
    ZoneOffset = 4, // The seconds from the area's time zone to the user's on the first day in sight; read only; 0
    RowHeight = 5,  // The height of the row in pixels, 0 to fit its appointments; 0 or more; 0
    Parent = 6,     // The parent in the tree of users. One not yet added is kept, and counts once it is; a user id, or 0 for none; 0
    Expanded = 7,   // The children are shown; flag; 1
    SecondText = 8, // A second line for the header of the user's column; text; empty
    Visible = 9,    // The user is shown; flag; 1
};
// clang-format on

ResultCode CmdAddUser(CalendarArea& area, int32_t id, const UString& name);
ResultCode CmdRemoveUser(CalendarArea& area, int32_t id);
void CmdClearUsers(CalendarArea& area);
void CmdGetUserIds(CalendarArea& area, HostVariable& ids);

ResultCode CmdSetUserProperty(CalendarArea& area, int32_t id, UserProperty property, double number,
                              const UString& text);
ResultCode CmdGetUserProperty(CalendarArea* area, int32_t id, UserProperty property, InOut<double>& number,
                              UString& text);
ResultCode CmdSetUserPicture(CalendarArea& area, int32_t id, int32_t pictureId);
ResultCode CmdSetUserRowHeight(CalendarArea& area, int32_t id, int32_t height);
OrFailure<int32_t> CmdGetUserRowHeight(CalendarArea& area, int32_t id);

}  // namespace velto

// Groups of appointments.
#include "model/groups.h"

#include "model/area.h"

namespace velto {

const AppointmentGroup* GroupFind(const CalendarArea& area, int32_t id) {
    return ArrayFindById(area.groups, id);
}

}  // namespace velto

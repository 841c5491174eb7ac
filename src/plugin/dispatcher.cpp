// The dispatcher, made from the command table.
#include "plugin/dispatcher.h"

#include "commands/appearance.h"
#include "commands/appointments.h"
#include "commands/calendars.h"
#include "commands/colors.h"
#include "commands/columns.h"
#include "commands/date_picker.h"
#include "commands/editing.h"
#include "commands/events.h"
#include "commands/excluded_periods.h"
#include "commands/export.h"
#include "commands/formats.h"
#include "commands/frame.h"
#include "commands/groups.h"
#include "commands/hit_tests.h"
#include "commands/icalendar.h"
#include "commands/links.h"
#include "commands/marked_days.h"
#include "commands/navigation.h"
#include "commands/options.h"
#include "commands/pictures.h"
#include "commands/recurrence.h"
#include "commands/styled_text.h"
#include "commands/styles.h"
#include "commands/system.h"
#include "commands/text_measures.h"
#include "commands/time_highlights.h"
#include "commands/time_zones.h"
#include "commands/users.h"
#include "commands/utilities.h"
#include "commands/view.h"
#include "model/calendars.h"
#include "monthcal/events.h"
#include "plugin/area_dispatch.h"
#include "plugin/area_life.h"

namespace velto {

void PluginDispatch(int32_t selector, const HostParams& call) {
    switch (selector) {
#define COMMAND(number, name, theme, handler, parameters, answer, ...)                          \
    case number:                                                                                \
        static_assert(frame::Fits(handler, parameters), #handler " does not take " parameters); \
        return frame::Run<Answer::answer>(handler, call);
#include "commands/command_list.h"
#undef COMMAND
    }
}

}  // namespace velto

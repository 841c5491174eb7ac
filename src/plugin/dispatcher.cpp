// The dispatcher, made from the command table.
#include "plugin/dispatcher.h"

#include "commands/frame.h"
#include "commands/system.h"
#include "commands/utilities.h"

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

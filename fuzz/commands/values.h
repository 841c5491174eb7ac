// Values for a command's parameters: mostly plausible for the parameter's name, and sometimes extreme.
#pragma once

#include "fuzz/commands/choices.h"
#include "host/host.h"

namespace velto::fuzz {

// The day on which the headless clock stands, moved by some days.
host::Date DateNearToday(int32_t days);

int32_t ChooseLong(Choices& choices, std::string_view parameterName = {});
int32_t ChooseTime(Choices& choices);
double ChooseReal(Choices& choices, std::string_view parameterName = {});
host::Date ChooseDate(Choices& choices);
host::Rect ChooseRect(Choices& choices);

// For any parameter but the id of an area.
host::Value ChooseValue(Choices& choices, const CommandParam& param);

}  // namespace velto::fuzz

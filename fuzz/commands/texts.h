// Texts, files and pictures for a command's parameters.
#pragma once

#include "fuzz/commands/choices.h"
#include "host/values.h"

namespace velto::fuzz {

inline constexpr char16_t kMethodName[] = u"OnEvent";

host::Text ChooseText(Choices& choices, std::string_view parameterName = {});
host::Blob ChooseICalendar(Choices& choices);
host::Picture ChoosePicture(Choices& choices);

}  // namespace velto::fuzz

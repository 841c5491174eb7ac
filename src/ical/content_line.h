// The lines of an iCalendar file. They are read as bytes, since a writer may fold in the middle of a character.
#pragma once

#include <string>
#include <string_view>

namespace velto {

// NAME;parameters:value
struct ContentLine {
    std::string_view name;
    std::string_view parameters;
    std::string_view value;
};

struct LineReader {
    std::string_view rest;
    std::string unfolded{};
};

// The next line without its folds, valid until the next call.
ContentLine ICalReadLine(LineReader& reader);

// With its quotes; empty when the line has no such parameter.
std::string_view ICalFindParameter(const ContentLine& line, std::string_view name);

// Removes the first item of a list, and the separator after it.
std::string_view ICalTakeItem(std::string_view& list, char separator);

}  // namespace velto

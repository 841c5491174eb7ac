// The values of the host's language, as plain C++ values.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace host {

// Copied byte for byte into variables and arrays, so the order and the 16-bit width of the fields
// are part of the wire format.
struct Date {
    int16_t day = 0;
    int16_t month = 0;
    int16_t year = 0;

    bool operator==(const Date&) const = default;
};

// Without leading zeros: 5 March 2024 prints as 2024-3-5.
inline std::ostream& operator<<(std::ostream& out, Date date) {
    return out << date.year << '-' << date.month << '-' << date.day;
}

// Seconds since midnight.
constexpr int32_t Time(int32_t hour, int32_t minute = 0, int32_t second = 0) {
    // Ranges are not checked. Time(9, 30) is (9 * 60 + 30) * 60 = 34200.
    return (hour * 60 + minute) * 60 + second;
}

using Text = std::u16string;
using Longs = std::vector<int32_t>;
using Integers = std::vector<int16_t>;
using Reals = std::vector<double>;
using Dates = std::vector<Date>;
using Texts = std::vector<Text>;
using Booleans = std::vector<bool>;

struct Blob {
    std::string bytes;

    bool operator==(const Blob&) const = default;
};

struct PictureFormat {
    Text type;  // MIME
    std::string bytes;

    bool operator==(const PictureFormat&) const = default;
};

struct Picture {
    std::vector<PictureFormat> formats;

    bool operator==(const Picture&) const = default;
};

// An empty name stands for a pointer whose block could not be read.
struct Pointer {
    std::string variableName;

    bool operator==(const Pointer&) const = default;
};

// The first alternative of Value, so a default-constructed Value or Result holds it.
struct Undefined {
    bool operator==(const Undefined&) const = default;
};

using Value = std::variant<Undefined, int32_t, double, Date, Text, Blob, Picture, Pointer, Longs, Integers, Reals,
                           Dates, Texts, Booleans>;

// What a command answered; Undefined when it wrote nothing.
struct Result {
    Value value;

    // Implicit, so a result can be used as a number directly. This and the getters below throw
    // std::bad_variant_access when the value has another type.
    operator int32_t() const { return std::get<int32_t>(value); }
    Date date() const { return std::get<Date>(value); }
    Text text() const { return std::get<Text>(value); }
    Picture picture() const { return std::get<Picture>(value); }
    bool undefined() const { return std::holds_alternative<Undefined>(value); }

    // Scoped enums do not convert to int32_t by themselves, so this compares by number; it throws
    // if the result holds none.
    template <class Enum>
    requires std::is_enum_v<Enum>
    bool operator==(Enum expected) const { return int32_t{*this} == static_cast<int32_t>(expected); }
};

// Checks the type first, so that printing a result does not throw for want of a number.
inline std::ostream& operator<<(std::ostream& out, const Result& result) {
    return std::holds_alternative<int32_t>(result.value) ? out << int32_t{result} : out << "(no number)";
}

}  // namespace host

// Number conversions that are defined for every input. Hosts pass any value, and a plain cast of a
// huge or not-a-number float is undefined behaviour.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace velto {

// The nearest value that `Integer` can hold.
template <class Integer>
constexpr Integer Saturate(int64_t value) {
    using Limits = std::numeric_limits<Integer>;
    return static_cast<Integer>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

// Whether `Integer` holds the value; a real counts as truncated toward zero, and not-a-number fits nothing. A number
// that the field for it cannot hold is ignored or refused, never wrapped or saturated into another number.
template <class Integer, class Number>
constexpr bool FitsIn(Number value) {
    using Limits = std::numeric_limits<Integer>;
    if constexpr (std::is_floating_point_v<Number>) {
        return value > static_cast<double>(Limits::min()) - 1 && value < static_cast<double>(Limits::max()) + 1;
    } else {
        return std::cmp_less_equal(Limits::min(), value) && std::cmp_less_equal(value, Limits::max());
    }
}

// Rounds toward zero and saturates; not-a-number gives 0.
template <class Integer = int32_t>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return value == value ? static_cast<Integer>(value) : 0;
}

// The nearest finite float; not-a-number gives 0.
constexpr float ToFloat(double value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return value == value ? static_cast<float>(std::clamp(value, -kLargest, kLargest)) : 0.0f;
}

// Division and remainder that round toward minus infinity. The divisor must be positive.
constexpr int64_t FloorDivide(int64_t value, int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

constexpr int64_t FloorModulo(int64_t value, int64_t divisor) {
    return value - FloorDivide(value, divisor) * divisor;
}

constexpr int64_t CeilDivide(int64_t value, int64_t divisor) {
    return -FloorDivide(-value, divisor);
}

// The number by which the host knows an enumerator.
template <class Enum>
constexpr auto ToNumber(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

// Whether an enumerator that came from the host lies within first to last.
template <class Enum>
constexpr bool InRange(Enum value, Enum first, Enum last) {
    return first <= value && value <= last;
}

}  // namespace velto

// Reading and writing the field behind a numbered option or property.
#include "model/field.h"

#include "model/area.h"

namespace velto {
namespace {

void Load(std::monostate, FieldValue&) {}

template <class T>
void Load(const T* source, FieldValue& value) {
    if constexpr (std::is_same_v<T, UString>) {
        value.text = *source;
    } else if constexpr (std::is_same_v<T, CalDate>) {
        value.date = *source;
    } else if constexpr (std::is_same_v<T, float>) {
        value.number = *source;
    } else {
        value.number = static_cast<int32_t>(*source);
    }
}

template <class T>
T Convert(const FieldValue& value) {
    if constexpr (std::is_same_v<T, UString>) {
        return value.text;
    } else if constexpr (std::is_same_v<T, CalDate>) {
        return value.date;
    } else if constexpr (std::is_same_v<T, float>) {
        return ToFloat(value.number);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.number == 1;
    } else {
        return static_cast<T>(Truncate(value.number));
    }
}

// These tell whether the field changed.
bool Store(std::monostate, const FieldValue&) {
    return false;
}

template <class T>
bool Store(T* target, const FieldValue& value) {
    const T previous = std::exchange(*target, Convert<T>(value));
    return previous != *target;
}

template <class T>
constexpr bool kIsWhole = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

// A number that the field's type cannot hold is ignored too, rather than wrapped or saturated into another one. A
// real that no longint holds is out of range for every whole number.
bool Accepts(const Field& field, double real) {
    const bool isWhole =
        std::visit([](auto target) { return kIsWhole<std::remove_pointer_t<decltype(target)>>; }, field.target);
    if (isWhole && !FitsIn<int32_t>(real)) return false;
    const int32_t number = Truncate(real);
    if (std::holds_alternative<int16_t*>(field.target) && !FitsIn<int16_t>(number)) return false;
    return InRange(number, field.accepted.least, field.accepted.most);
}

}  // namespace

void FieldRead(const Field& field, FieldValue& value) {
    std::visit([&](auto source) { Load(source, value); }, field.target);
}

void FieldWrite(CalendarArea& area, const Field& field, const FieldValue& value) {
    if (!Accepts(field, value.number)) return;
    const bool changed = std::visit([&](auto target) { return Store(target, value); }, field.target);
    if (!changed && (field.marks & kOnlyIfChanged)) return;
    if (field.marks & kRedraw) area.marks.redraw = true;
    if (field.marks & kRelayout) AreaRequestRelayout(area);
}

}  // namespace velto

// What options and the numbered properties of appointments, users and columns share. Each of these vocabularies
// is one table from its numbers to fields; reading, checking, converting and marking are done here.
#pragma once

#include <variant>

#include "model/appointment.h"

namespace velto {

// A field uses the one member that suits its type. A flag is on for exactly 1; whole numbers are truncated.
struct FieldValue {
    double number = 0;
    TextView text{};
    CalDate date{};
};

// What a write asks of the area; added together.
enum FieldMarks { kNoMark = 0, kRedraw = 1, kRelayout = 2, kOnlyIfChanged = 4 };

constexpr int kRedrawOnChange = kRedraw | kOnlyIfChanged;

// A number outside is ignored.
struct FieldRange {
    int32_t least = INT32_MIN;
    int32_t most = INT32_MAX;
};

struct Field {
    // Without a target it reads as empty and ignores what is written.
    std::variant<std::monostate, bool*, int16_t*, int32_t*, Timestamp*, float*, UString*, CalDate*, BoxStyle*,
                 OverlapMode*, RulerSide*, RowHeightMode*, HAlign*, VAlign*>
        target{};
    int marks = kNoMark;
    FieldRange accepted{};
};

// Sets only the member that the field uses. A text stays valid until the field changes.
void FieldRead(const Field& field, FieldValue& value);
void FieldWrite(CalendarArea& area, const Field& field, const FieldValue& value);

}  // namespace velto

// Where each colour slot is stored: one table for the area and one for each kind of item.
#include "model/color_slots.h"

#include "model/items.h"

namespace velto {
namespace {

// Either a colour that is always there, or one that an item may lack.
struct ColorField {
    // Storage that holds a colour at all times. With both this and `optional` null the field is
    // empty and must be neither read nor written.
    Color16* color = nullptr;
    Color16 reset = kBlack;  // what it reads as after a reset
    std::optional<Color16>* optional = nullptr;
    // A flag kept beside a plain colour that says whether the colour is in use. Write updates it
    // and Read ignores it.
    bool* isSet = nullptr;

    // False means that the item's table has no such slot. HasSlot relies on this to tell which
    // kind of item a slot belongs to.
    explicit operator bool() const { return color || optional; }
};

// The reset colour affects reading alone. Clearing a user's background leaves the storage empty,
// yet Read then answers white.
ColorField Optional(std::optional<Color16>& color, Color16 reset = kBlack) {
    return {.reset = reset, .optional = &color};
}

// Needs a field that is not empty, since without an optional it dereferences `color` unchecked.
// Callers establish that with HasSlot before they come here.
Color16 Read(const ColorField& field) {
    return field.optional ? field.optional->value_or(field.reset) : *field.color;
}

// No colour means reset: an optional becomes empty, while a plain colour takes the reset value,
// because it has no empty state. The flag, where there is one, records which of the two happened.
void Write(const ColorField& field, std::optional<Color16> color) {
    if (field.optional) *field.optional = color;
    if (field.color) *field.color = color.value_or(field.reset);
    if (field.isSet) *field.isSet = color.has_value();
}

// ---- The tables. Each answers an empty field for a slot of another kind. ----

using S = ColorSlot;

// clang-format off
Color16 AreaColors::* AreaMember(ColorSlot slot) {
    // Answers a pointer to member rather than an address, so that AreaSetColor can use the same
    // entry on the live colours and on a fresh AreaColors that supplies the reset value.
    switch (slot) {
        case S::Background:             return &AreaColors::background;
        case S::Highlight:              return &AreaColors::highlight;
        case S::Selection:              return &AreaColors::selection;
        case S::DefaultMain:            return &AreaColors::defaultMain;
        case S::DefaultBody:            return &AreaColors::defaultBody;
        case S::DefaultTitle:           return &AreaColors::defaultTitle;
        case S::DefaultText:            return &AreaColors::defaultText;
        case S::AlternateRow:           return &AreaColors::alternateRow;
        case S::Link:                   return &AreaColors::link;
        case S::Labels:                 return &AreaColors::labels;
        case S::MajorGrid:              return &AreaColors::majorGrid;
        case S::MinorGrid:              return &AreaColors::minorGrid;
        case S::CurrentTime:            return &AreaColors::currentTime;
        case S::Separator:              return &AreaColors::separator;
        case S::UserSeparator:          return &AreaColors::userSeparator;
        case S::DaySeparator:           return &AreaColors::daySeparator;
        case S::RulerDigits:            return &AreaColors::rulerDigits;
        case S::DefaultOutline:         return &AreaColors::defaultOutline;
        case S::CurrentTimeLabelFill:   return &AreaColors::currentTimeLabelFill;
        case S::CurrentTimeLabelBorder: return &AreaColors::currentTimeLabelBorder;
        case S::CurrentTimeLabelText:   return &AreaColors::currentTimeLabelText;
        case S::DefaultSelectedTitle:   return &AreaColors::defaultSelectedTitle;
        case S::DefaultSelectedText:    return &AreaColors::defaultSelectedText;
        case S::RulerLabels:            return &AreaColors::rulerLabels;
        // Null sends the caller on to the tables of items, so a slot of the area that is missing
        // here would be taken for an unknown one.
        default:                        return nullptr;
    }
}

// The reset colours are copied from the area's defaults at the time of the call. If DefaultMain
// was turned red, resetting Main afterwards stores red; a later change of DefaultMain does not
// alter that stored colour.
ColorField FieldOf(AppointmentColors& colors, ColorSlot slot, const AreaColors& defaults) {
    switch (slot) {
        case S::Main:          return {&colors.span.main, defaults.defaultMain};
        case S::Body:          return {&colors.span.body, defaults.defaultBody};
        case S::Title:         return {&colors.span.title, defaults.defaultTitle};
        case S::Text:          return {&colors.span.text, defaults.defaultText};
        // The second span has storage of its own but falls back on the same four defaults as the
        // first.
        case S::SecondMain:    return {&colors.secondSpan.main, defaults.defaultMain};
        case S::SecondBody:    return {&colors.secondSpan.body, defaults.defaultBody};
        case S::SecondTitle:   return {&colors.secondSpan.title, defaults.defaultTitle};
        case S::SecondText:    return {&colors.secondSpan.text, defaults.defaultText};
        case S::Outline:       return {&colors.outline, defaults.defaultOutline};
        // No default of the area stands behind the dot: a reset empties it, and it then reads as
        // black.
        case S::Dot:           return Optional(colors.dot);
        case S::SelectedTitle: return {&colors.selectedTitle, defaults.defaultSelectedTitle};
        case S::SelectedText:  return {&colors.selectedText, defaults.defaultSelectedText};
        default:               return {};
    }
}

ColorField FieldOf(AreaUser& user, ColorSlot slot) {
    switch (slot) {
        case S::UserBackground: return Optional(user.background, kWhite);
        case S::UserHeader:     return Optional(user.headerFill, kWhite);
        // A plain colour, unlike the two above: a reset stores white, and afterwards nothing tells
        // it from a name that was set to white.
        case S::UserName:       return {&user.nameColor, kWhite};
        default:                return {};
    }
}

ColorField FieldOf(AreaColumn& column, ColorSlot slot) {
    switch (slot) {
        case S::ColumnBackground: return Optional(column.background);
        // With no reset colour given, the field keeps its own default, so these two go back to
        // black.
        case S::ColumnText:       return {&column.textColor};
        case S::ColumnTitle:      return {&column.titleColor};
        default:                  return {};
    }
}

// A cell remembers a colour that it no longer uses.
ColorField FieldOf(ColumnCell& cell, ColorSlot slot) {
    switch (slot) {
        // The reset value is the cell's present colour, so a reset writes that colour back and
        // clears the flag. Red text that is reset still reads as red through AreaGetColor, but
        // `hasTextColor` is false. Setting a colour, even the same one, turns the flag on again.
        case S::CellText:       return {.color = &cell.textColor, .reset = cell.textColor, .isSet = &cell.hasTextColor};
        case S::CellBackground: return {.color = &cell.background, .reset = cell.background, .isSet = &cell.hasBackground};
        default:                return {};
    }
}

ColorField FieldOf(MarkedDay& day, ColorSlot slot) {
    switch (slot) {
        // The three colours of a marked day may be missing. They then read as black, so the answer
        // alone cannot tell a missing colour from a black one.
        case S::DayFill:       return Optional(day.fill);
        case S::DayHeaderText: return Optional(day.headerText);
        case S::DayHeaderFill: return Optional(day.headerFill);
        default:               return {};
    }
}
// clang-format on

ColorField FieldOf(TimeHighlight& highlight, ColorSlot slot) {
    return slot == S::HighlightText ? ColorField{&highlight.textColor} : ColorField{};
}

// ---- Finding the items ----

template <class Item, class... Context>
bool HasSlot(ColorSlot slot, const Context&... context) {
    // The sample merely gives FieldOf something to point into. The field is turned into a bool
    // before the sample goes, so no pointer to it gets out.
    Item sample;
    return static_cast<bool>(FieldOf(sample, slot, context...));
}

// Calls `action` with the kind of item that has the slot, among those that are named by an id.
template <class Action>
ResultCode WithItemKind(ColorSlot slot, Action action) {
    // The order of these tests does not matter, since no slot is in two of the tables. The
    // type_identity argument carries the type to the action, which needs it to pick the list to
    // search.
    if (HasSlot<AreaUser>(slot)) return action(std::type_identity<AreaUser>());
    if (HasSlot<AreaColumn>(slot)) return action(std::type_identity<AreaColumn>());
    if (HasSlot<MarkedDay>(slot)) return action(std::type_identity<MarkedDay>());
    if (HasSlot<TimeHighlight>(slot)) return action(std::type_identity<TimeHighlight>());
    // An unknown slot is not an error: the action does not run, nothing is read or written, and
    // the answer is Ok.
    return ResultCode::Ok;
}

ResultCode GetAppointmentColor(CalendarArea& area, const ColorAddress& address, Color16& color) {
    Appointment* appt = ApptFindByKey(area, address.item);
    if (!appt) return ResultCode::NoSuchAppointment;
    // The area's colours are passed because the table needs them for its reset values, even when
    // reading.
    color = Read(FieldOf(appt->colors, address.slot, area.colors));
    return ResultCode::Ok;
}

// An appointment's colour is written to the whole list that ApptListSeries gives for it, whereas
// GetAppointmentColor reads from the one that the key finds.
ResultCode SetAppointmentColor(CalendarArea& area, const ColorAddress& address, std::optional<Color16> color) {
    Appointment* master = ApptFindByKey(area, address.item);
    // Key 0 needs no appointment of its own. Another key that finds nothing ends here, before
    // anything is written and before `master` is dereferenced below.
    if (address.item != 0 && !master) return ResultCode::NoSuchAppointment;
    for (Appointment* appt : address.item == 0 ? area.appointments.all() : ApptListSeries(area, *master)) {
        // The field is made anew for each appointment, as it points into that appointment's own
        // colours.
        Write(FieldOf(appt->colors, address.slot, area.colors), color);
    }
    return ResultCode::Ok;
}

ResultCode GetCellColor(CalendarArea& area, const ColorAddress& address, Color16& color) {
    // This lookup adds nothing, so asking for the colour of a missing cell answers NoSuchCell. It
    // has to come before ForCell, through which AreaSetColor makes cells. When the column itself
    // is missing, ForCell's answer is returned.
    const AreaColumn* column = AreaFindColumn(area, address.item);
    if (column && !ColumnFindCell(*column, address.row)) return ResultCode::NoSuchCell;
    return ForCell(area, address.item, address.row,
                   [&](ColumnCell& cell) { color = Read(FieldOf(cell, address.slot)); });
}

}  // namespace

// Looks for the slot in the area first, then among appointments, cells and the remaining kinds.
// Appointments stand apart because their table needs the area's defaults, and cells because they
// need a row besides the item.
ResultCode AreaGetColor(CalendarArea& area, const ColorAddress& address, Color16& color) {
    const ColorSlot slot = address.slot;
    // The item and row of the address are ignored for the area's own slots.
    if (const auto member = AreaMember(slot)) {
        color = area.colors.*member;
        return ResultCode::Ok;
    }
    if (HasSlot<AppointmentColors>(slot, area.colors)) return GetAppointmentColor(area, address, color);
    if (HasSlot<ColumnCell>(slot)) return GetCellColor(area, address, color);
    return WithItemKind(slot, [&]<class Item>(std::type_identity<Item>) {
        return ForItem<Item>(area, address.item, [&](Item& item) { color = Read(FieldOf(item, slot)); });
    });
}

ResultCode AreaSetColor(CalendarArea& area, const ColorAddress& address, std::optional<Color16> color) {
    const ColorSlot slot = address.slot;
    if (const auto member = AreaMember(slot)) {
        // A reset takes the value from a newly made AreaColors, so resetting DefaultMain gives
        // #00A500 whatever it was before. Existing appointments keep the colours they have stored.
        area.colors.*member = color.value_or(AreaColors().*member);
        return ResultCode::Ok;
    }
    if (HasSlot<AppointmentColors>(slot, area.colors)) return SetAppointmentColor(area, address, color);
    // The type of the item picks the FieldOf table. A missing colour is passed through to Write,
    // which does the reset.
    const auto write = [&](auto& item) { Write(FieldOf(item, slot), color); };
    // Here the item is the column's id and does not stand for all columns when it is 0.
    if (HasSlot<ColumnCell>(slot)) return ForCell(area, address.item, address.row, write);
    return WithItemKind(
        slot, [&]<class Item>(std::type_identity<Item>) { return ForEachItem<Item>(area, address.item, write); });
}

}  // namespace velto

// A calendar area as the demo's "4D methods" see it: nothing here does anything but call commands.
#pragma once

#include "host/host.h"
#include "model/appearance.h"
#include "model/appointment_properties.h"
#include "model/area_events.h"
#include "model/color_slots.h"
#include "model/columns.h"
#include "model/links.h"
#include "model/styles.h"
#include "model/view_state.h"

namespace demo {

using host::Date, host::Text, host::Time;
using velto::ApptProperty, velto::AreaOption, velto::BoxStyle, velto::Cmd, velto::ColorSlot, velto::ViewKind;

// As 0xRRGGBB.
struct Hue {
    int32_t strong;
    int32_t pale;
};

constexpr Hue kBlue{0x2F6FD0, 0xDDE9FB};
constexpr Hue kGreen{0x23875A, 0xDAF2E4};
constexpr Hue kOrange{0xD2701C, 0xFDE9D3};
constexpr Hue kPurple{0x7B52C2, 0xEAE1F9};
constexpr Hue kRed{0xC8413A, 0xFBE0DD};
constexpr Hue kGrey{0x5C6675, 0xE8EBEF};
constexpr int32_t kInk = 0x22262C;
constexpr int32_t kPaper = 0xFFFFFF;

// Commands take each channel as 0 to 65,535.
struct Channels {
    int32_t red, green, blue;

    Channels(int32_t rgb) : red((rgb >> 16) * 0x101), green((rgb >> 8 & 0xFF) * 0x101), blue((rgb & 0xFF) * 0x101) {}
};

// Days count from the Monday of the sample week.
struct Moment {
    int32_t day = 0;
    int32_t time = 0;
};

Date AddDays(host::Host& host, Date date, int32_t days);

struct Calendar {
    host::Host& host;
    int32_t area = 0;
    Date monday;
    int32_t lastKey = 0;

    template <class... Arguments>
    host::Result Call(Cmd command, const Arguments&... arguments) {
        return host.Call(command, area, arguments...);
    }

    Date Day(int32_t day) { return AddDays(host, monday, day); }

    // These answer the key of the new appointment.
    int32_t Add(const Text& title, const Text& text, Moment start, Moment end, int32_t user);
    int32_t AddAllDay(const Text& title, int32_t firstDay, int32_t lastDay, int32_t user);

    void SetColor(ColorSlot slot, int32_t item, Channels color);
    void Paint(int32_t key, Hue hue, BoxStyle style);
    void SetFont(velto::TextElement element, int32_t size, int32_t flags = velto::kFontPlain);
};

// The three sets of sample data, each for an empty area.
void FillTeam(Calendar& calendar);
void FillRooms(Calendar& calendar);
void FillProject(Calendar& calendar);

// Fills an empty area with the sample that suits the view, and shows it.
void ShowSample(Calendar& calendar, ViewKind view);

}  // namespace demo

// The %-pattern formatter.
#include "core/date_format.h"

namespace velto {
namespace {

constexpr int32_t kNoon = 12;

int32_t HourOfTwelve(int32_t hour) {
    if (hour == 0) return kNoon;
    return hour > kNoon ? hour - kNoon : hour;
}

void AppendCode(UString& out, char16_t code, CalDate date, int32_t seconds, const DateNames& names) {
    const auto weekday = [&] { return UStringListGet(names.weekdays, DateIsoWeekday(date)); };
    const TextView month = UStringListGet(names.months, date.month);
    const int32_t hour = seconds / kSecondsPerHour;
    // clang-format off
    switch (code) {
        case u'%': return UStringAppendChar(out, u'%');
        case u'A': return UStringAppendText(out, weekday());
        case u'a': return UStringAppendText(out, weekday().substr(0, 3));
        case u'c': return UStringAppendText(out, weekday().substr(0, 2));
        case u'B': return UStringAppendText(out, month);
        case u'b': return UStringAppendText(out, month.substr(0, 3));
        case u'd': return UStringAppendInt(out, date.day);
        case u'n': return UStringAppendInt(out, date.day, 2);
        case u'm': return UStringAppendInt(out, date.month);
        case u'N': return UStringAppendInt(out, date.month, 2);
        case u'Y': return UStringAppendInt(out, date.year);
        case u'y': return UStringAppendInt(out, date.year % 100, 2);
        case u'H': return UStringAppendInt(out, hour);
        case u'I': return UStringAppendInt(out, HourOfTwelve(hour));
        case u'M': return UStringAppendInt(out, seconds % kSecondsPerHour / kSecondsPerMinute, 2);
        case u'S': return UStringAppendInt(out, seconds % kSecondsPerMinute, 2);
        case u'p': return UStringAppendText(out, hour < kNoon ? u"AM" : u"PM");
        case u'W': return UStringAppendInt(out, DateIsoWeek(date));
        case u'q': return UStringAppendInt(out, DateQuarter(date));
        default: return;
    }
    // clang-format on
}

}  // namespace

DateNames DateEnglishNames() {
    return {{u"January", u"February", u"March", u"April", u"May", u"June", u"July", u"August", u"September", u"October",
             u"November", u"December"},
            {u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"}};
}

UString DateFormat(CalDate date, int32_t secondsOfDay, const DateNames& names, TextView pattern) {
    UString out;
    if (!DateIsSet(date)) return out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != u'%') {
            UStringAppendChar(out, pattern[i]);
        } else if (++i < pattern.size()) {
            AppendCode(out, pattern[i], date, secondsOfDay, names);
        }
    }
    return out;
}

}  // namespace velto

// Random rules for the tests that hold a fast search against a plain one.
#pragma once

#include <gtest/gtest.h>

#include <random>

#include "model/recurrence_rule.h"

namespace velto::test {

// The most that each field of a drawn entry may be. A calendar's own are the default; tests of what a host may give
// draw past them.
struct EntryFields {
    int32_t monthDay = 31;
    int32_t weekday = 7;
    int32_t ordinal = 5;
    int32_t yearDay = 366;
    int32_t month = 12;
    int32_t week = 53;
};

// Draws from a seed of the test's own, so that a failure comes back the same.
template <uint32_t kSeed>
struct RandomDraws : testing::Test {
    std::mt19937 random{kSeed};

    int32_t Between(int32_t least, int32_t most) { return std::uniform_int_distribution(least, most)(random); }
    // None half the time, else from 1 to `most`.
    int32_t Sometimes(int32_t most) { return Between(0, 1) * Between(1, most); }

    // An entry of a weekly, monthly or yearly series.
    int32_t Entry(Frequency frequency, const EntryFields& most = {}) {
        const bool fromEnd = Between(0, 1);
        if (frequency == Frequency::Weekly) return Between(1, kDaysPerWeek);
        if (frequency == Frequency::Monthly) {
            return MonthlyEntryPack(
                {fromEnd, Sometimes(most.monthDay), Sometimes(most.weekday), Sometimes(most.ordinal)});
        }
        return YearlyEntryPack({fromEnd, Sometimes(most.yearDay), Sometimes(most.weekday), Sometimes(most.ordinal),
                                Between(0, most.month), Sometimes(most.week)});
    }
};

}  // namespace velto::test

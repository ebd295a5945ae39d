#pragma once

#include "core/json/record.h"

namespace glintrove {

/// Unix seconds.
struct DateTimeRangeValue : Record {
    int64_t from = 0;
    int64_t to = 0;

    MemberList Members() override;
};

/// Times of day, in a form only the server interprets.
struct DayTimeRangeValue : Record {
    std::string from;
    std::string to;

    MemberList Members() override;
};

struct WeekdayValidPeriod : Record {
    DayTimeRangeValue w1;
    DayTimeRangeValue w2;
    DayTimeRangeValue w3;
    DayTimeRangeValue w4;
    DayTimeRangeValue w5;
    DayTimeRangeValue w6;
    DayTimeRangeValue w7;

    MemberList Members() override;
};

/// When a banner is valid. The client only carries it; the server decides.
struct ValidPeriod : Record {
    std::vector<DateTimeRangeValue> datetime;
    std::vector<WeekdayValidPeriod> weekday;

    MemberList Members() override;
};

}  // namespace glintrove

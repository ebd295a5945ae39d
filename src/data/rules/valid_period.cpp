/*
 * Names the fields of the validity records, from single ranges up to the whole period; no time is
 * compared here.
 */
#include "data/rules/valid_period.h"

namespace glintrove {

MemberList DateTimeRangeValue::Members() {
    return {{"from", from}, {"to", to}};
}

MemberList DayTimeRangeValue::Members() {
    return {{"from", from}, {"to", to}};
}

// Seven separate ranges, each a nested record.
MemberList WeekdayValidPeriod::Members() {
    return {{"w1", w1}, {"w2", w2}, {"w3", w3}, {"w4", w4}, {"w5", w5}, {"w6", w6}, {"w7", w7}};
}

MemberList ValidPeriod::Members() {
    return {{"datetime", datetime}, {"weekday", weekday}};
}

}  // namespace glintrove

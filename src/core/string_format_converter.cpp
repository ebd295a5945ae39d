/*
 * Cuts a number of seconds into fields by division and remainder and writes them one after
 * another. The leading field takes the whole quotient up to a limit, and each later one what is
 * left within the next larger unit. `Join` then pads the numbers and adds either colons or units.
 */
#include "core/string_format_converter.h"

#include <algorithm>
#include <initializer_list>

#include "core/date_time_helper.h"

namespace glintrove::StringFormatConverter {
namespace {

// Only the leading field is capped, and the others go on counting: 6005 seconds are 100 minutes
// and 5 seconds, and become "99:05".
constexpr int64_t MAX_LEADING = 99;

struct Field {
    int64_t number;
    const char* unit;
};

Field Minutes(int64_t count) {
    // Zero takes the singular too, as in "0min".
    return {count, count < 2 ? "min" : "mins"};
}

Field MinutesOfHour(int64_t second) {
    // For 3725 seconds the remainder within the hour is 125, which makes 2 minutes.
    return Minutes(second % SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
}

Field SecondsOfMinute(int64_t second) {
    const int64_t count = second % SECONDS_PER_MINUTE;
    return {count, count < 2 ? "sec" : "secs"};
}

std::string Join(std::initializer_list<Field> fields, bool fillZero, bool useUnits) {
    std::string text;
    for (const Field& field : fields) {
        if (!useUnits && !text.empty()) text += ':';
        // A length of 1 leaves the number as it is, since it has at least one digit.
        text += FillZero(field.number, fillZero ? 2 : 1);
        if (useUnits) text += field.unit;
    }
    return text;
}

}  // namespace

std::string SecToMinSec(int64_t second, bool fillZero, bool useEngInstead) {
    const Field minutes = Minutes(std::min(second / SECONDS_PER_MINUTE, MAX_LEADING));
    return Join({minutes, SecondsOfMinute(second)}, fillZero, useEngInstead);
}

std::string SecToHrMinSec(int64_t second, bool fillZero, bool useEngInstead) {
    const Field hours{std::min(second / SECONDS_PER_HOUR, MAX_LEADING), "h"};
    return Join({hours, MinutesOfHour(second), SecondsOfMinute(second)}, fillZero, useEngInstead);
}

std::string SecToDayHrMinSec(int64_t second, bool fillZero, bool useEngInstead) {
    const Field days{std::min(second / SECONDS_PER_DAY, MAX_LEADING), "d"};
    // 93784 seconds leave 7384 after one day, hence 2 hours, and the whole text is "01:02:03:04".
    const Field hours{second % SECONDS_PER_DAY / SECONDS_PER_HOUR, "h"};
    return Join({days, hours, MinutesOfHour(second), SecondsOfMinute(second)}, fillZero, useEngInstead);
}

std::string FillZero(std::string text, size_t length) {
    // The test also keeps the unsigned subtraction from wrapping around for longer texts.
    if (text.size() < length) text.insert(0, length - text.size(), '0');
    return text;
}

std::string FillZero(int64_t number, size_t length) {
    return FillZero(std::to_string(number), length);
}

}  // namespace glintrove::StringFormatConverter

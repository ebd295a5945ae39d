/*
 * Converts a JsonValue to a number or a flag by parsing its trimmed text. The numeric functions
 * share ToNumber and differ in type and complaint; ToBool compares words without regard to case.
 */
#include "core/json/object_extensions.h"

#include <strings.h>

#include <charconv>
#include <cmath>

#include "core/json/json.h"

namespace glintrove::ObjectExtensions {
namespace {

std::string TrimmedText(const JsonValue& source) {
    if (source.IsNull()) throw JsonError("Unable to convert. The source object is null.");
    constexpr const char* BLANKS = " \t\n\v\f\r";
    std::string text = source.ToText();
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(BLANKS) + 1);
    text.erase(0, text.find_first_not_of(BLANKS));
    return text;
}

template <class Number>
Number ToNumber(const JsonValue& source, const char* complaint) {
    const std::string text = TrimmedText(source);
    // std::from_chars refuses a leading plus, so it is skipped; "+-5" keeps its plus and fails.
    const bool hasPlus = text.starts_with('+') && !text.starts_with("+-");
    const char* end = text.data() + text.size();
    Number number = 0;
    const auto result = std::from_chars(text.data() + (hasPlus ? 1 : 0), end, number);
    // Leftover characters fail, as in "12abc", and so do "inf" and "nan", which from_chars accepts
    // for real numbers.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) throw JsonError(complaint);
    return number;
}

}  // namespace

int32_t ToInt(const JsonValue& source) {
    return ToNumber<int32_t>(source, "Value is not a int.");
}

int64_t ToInt64(const JsonValue& source) {
    return ToNumber<int64_t>(source, "Value is not a long.");
}

double ToDouble(const JsonValue& source) {
    return ToNumber<double>(source, "Value is not a double.");
}

float ToFloat(const JsonValue& source) {
    return ToNumber<float>(source, "Value is not a float.");
}

bool ToBool(const JsonValue& source) {
    const std::string text = TrimmedText(source);
    if (strcasecmp(text.c_str(), "true") == 0) return true;
    if (strcasecmp(text.c_str(), "false") == 0) return false;
    throw JsonError("Value is not a bool.");
}

}  // namespace glintrove::ObjectExtensions

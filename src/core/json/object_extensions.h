#pragma once

#include <cstdint>

#include "core/json/json_value.h"

/// Conversions of a loosely typed value through its text, so 12, 12.0 and " 12" are alike.
/// Each throws `JsonError` for null and for a text that is not of its kind.
namespace glintrove::ObjectExtensions {

int32_t ToInt(const JsonValue& source);
int64_t ToInt64(const JsonValue& source);
bool ToBool(const JsonValue& source);
double ToDouble(const JsonValue& source);
float ToFloat(const JsonValue& source);

}  // namespace glintrove::ObjectExtensions

#pragma once

#include <cstdint>
#include <string>

namespace glintrove {

struct UserGameStat;

/// How long ago somebody was active, in the largest whole unit.
std::string LastActiveText(int64_t secondsAgo);

/// The names of a profile's statistics, and their values: one to a line, in the same order.
std::string StatLabelsText();
std::string StatValuesText(const UserGameStat& stat);

}  // namespace glintrove

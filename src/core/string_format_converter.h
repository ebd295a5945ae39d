#pragma once

#include <cstdint>
#include <string>

/// Texts of durations. `fillZero` writes every number with two digits; `useEngInstead` writes unit
/// words ("2mins5secs") in place of colons. The leading number stops at 99.
namespace glintrove::StringFormatConverter {

std::string SecToMinSec(int64_t second, bool fillZero = true, bool useEngInstead = false);
std::string SecToHrMinSec(int64_t second, bool fillZero = true, bool useEngInstead = false);
std::string SecToDayHrMinSec(int64_t second, bool fillZero = true, bool useEngInstead = false);

/// Puts zeros in front until the text has `length` characters.
std::string FillZero(std::string text, size_t length);
std::string FillZero(int64_t number, size_t length);

}  // namespace glintrove::StringFormatConverter

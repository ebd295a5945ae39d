#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glintrove {

/// The pieces between the separators, empty ones too; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Without leading and trailing blanks (see `Utf8::IsBlank`), so that a text of blanks is empty.
std::string Trim(std::string_view text);
/// Changes ASCII letters only.
std::string ToLower(std::string text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// Nothing unless the whole text is a decimal number that fits.
std::optional<int64_t> ParseInt64(std::string_view text);
/// Nothing unless the whole text is a finite decimal number.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace glintrove

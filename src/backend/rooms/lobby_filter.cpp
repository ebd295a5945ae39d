/*
 * Turns the condition of a random join into three flags, one for each way a value can compare with
 * the bound, and tests rooms by them.
 */
#include "backend/rooms/lobby_filter.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace glintrove::backend {
namespace {

constexpr std::array<std::string_view, 6> COMPARISONS{"<", "<=", "=", "<>", ">=", ">"};

}  // namespace

std::optional<LobbyFilter> LobbyFilter::Parse(std::string_view text) {
    LobbyFilter filter;
    if (text.empty()) return filter;

    std::istringstream words{std::string(text)};
    std::string comparison;
    // The number has to end the text, so "C0 <= 3 x" gives nothing, and so does "C0 <= 3 " with a
    // space behind it.
    if (!(words >> filter.property >> comparison >> filter.bound) || !words.eof()) return std::nullopt;
    if (std::find(COMPARISONS.begin(), COMPARISONS.end(), comparison) == COMPARISONS.end()) return std::nullopt;
    // Thus "<>" accepts less and greater but not equal.
    filter.acceptsLess = comparison.starts_with('<');
    filter.acceptsEqual = comparison.ends_with('=');
    filter.acceptsGreater = comparison.find('>') != std::string::npos;
    return filter;
}

bool LobbyFilter::Accepts(const RoomState& room) const {
    if (property.empty()) return true;
    const auto& listed = room.options.lobbyProperties;
    const auto* value = FindProperty<int32_t>(room.properties, property);
    // A property that the room holds but does not list for the lobby fails whatever the
    // comparison, "<>" included.
    if (!value || std::find(listed.begin(), listed.end(), property) == listed.end()) return false;
    if (*value == bound) return acceptsEqual;
    return *value < bound ? acceptsLess : acceptsGreater;
}

}  // namespace glintrove::backend

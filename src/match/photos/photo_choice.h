#pragma once

#include <optional>

#include "match/photos/photo_loader.h"
#include "match/rules/piece_choice.h"

/// The master's choice for the coming match, from the game's state; `piece_choice.h` has the rules.
namespace glintrove::PhotoChoice {

/// The stage's photo, or up to `photoCount` of the player's league that were not played last time.
std::vector<std::string> GetNotPlayedPhotoDataNameList(int photoCount);
/// `counts` only matter in versus.
PhotoSelection SelectPieces(const std::vector<LoadedPhoto>& photos, const VersusPieceCounts& counts);

void WriteToRoom(PhotoSelection selection);
/// Nothing until the master has written it.
std::optional<PhotoSelection> FromRoom();

}  // namespace glintrove::PhotoChoice

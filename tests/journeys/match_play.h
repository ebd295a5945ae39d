#pragma once

#include <map>

#include "support/driven_game.h"

/// Playing a match by taps. Points are window pixels.
namespace glintrove {

/// The power-ups that a player picks before a versus match.
struct Loadout {
    std::vector<std::string> buffs = {};
    std::vector<std::string> actives = {};
};

/// From the lobby to the stage's first moment of play.
void StartStage(DrivenGame& game, const std::string& stageId);
/// From the lobby into the search for an opponent.
void SearchOpponent(DrivenGame& game, const Loadout& loadout = {});

/// These two return when the photos take taps.
void AwaitFirstTurn(DrivenGame& game);
void AwaitNextTurn(DrivenGame& game);

/// The pieces still to find, on the left copy, in the order of their names.
std::vector<SeenNode> UnfoundPieces(DrivenGame& game);
/// The screen slot of each found piece's finder, by the piece's name.
std::map<std::string, int> FoundPieces(DrivenGame& game);
/// The local player's, then the opponent's.
std::array<int, 2> Scores(DrivenGame& game);

/// Each returns once the tap has shown its effect.
void FindPiece(DrivenGame& game);
void TapWrong(DrivenGame& game);
void ClearPhoto(DrivenGame& game);
/// Clears every photo that is left, until the closing banner.
void PlayOut(DrivenGame& game);

/// Fails the test for every label on the screen that shows a text key instead of its text.
void ExpectNoRawTextKey(DrivenGame& game);

}  // namespace glintrove

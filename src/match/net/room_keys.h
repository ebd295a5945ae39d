#pragma once

#include <array>

#include "platform/rooms/net_value.h"

namespace glintrove {

/// The name and the type of a property.
template <class T>
struct RoomKey {
    using Value = T;
    std::string_view name;
};

/// The room's properties, in the order of a match. Unless noted, the master alone writes them; a player who comes back
/// restores the match from them.
namespace RoomKeys {

using Texts = std::vector<std::string>;
using Numbers = std::vector<int32_t>;

/// "y" while the room waits for players, "n" once the match loads.
constexpr RoomKey<std::string> OPEN{"OP"};
/// The creator's league channel, from 1.
constexpr RoomKey<int32_t> CHANNEL{"C0"};
constexpr RoomKey<int32_t> AI_COUNT{"AICount"};
constexpr RoomKey<int64_t> GAME_ID{"GameID"};

constexpr RoomKey<std::map<std::string, int32_t>> PLAYER_INDEX_DICT{"PlayerIndexDict"};
constexpr RoomKey<Texts> USER_IDS{"UserIDs"};
constexpr RoomKey<Texts> USER_NAMES{"UserNames"};
constexpr RoomKey<Texts> USER_CHARACTER_IDS{"UserCharacterIDs"};
/// Per seat, the ids joined by '&'.
constexpr RoomKey<Texts> USER_POWERUPS{"UserPowerUps"};

constexpr RoomKey<float> AI_USE_POWERUP_PERCENTAGE{"AIUsePowerupPercentage"};
constexpr RoomKey<int32_t> AI_LEVEL{"AILevel"};
constexpr RoomKey<Texts> AI_SELECTED_POWERUP_IDS{"AISelectedPowerupIDs"};
/// Followed by a power-up id.
constexpr RoomKey<int32_t> AI_USE_POWERUP_COUNT{"AIUsePowerupCount_"};

constexpr RoomKey<Numbers> SCORE_LIST{"ScoreList"};
/// In these seven each player keeps the element of the own seat.
constexpr RoomKey<Numbers> CORRECT_COUNT_LIST{"CorrectCountList"};
constexpr RoomKey<Numbers> WRONG_COUNT_LIST{"WrongCountList"};
constexpr RoomKey<Numbers> QUICK_COUNT_LIST{"QuickCountList"};
constexpr RoomKey<Numbers> COMBO_COUNT_LIST{"ComboCountList"};
constexpr RoomKey<Numbers> MAX_COMBO_COUNT_LIST{"MaxComboCountList"};
constexpr RoomKey<std::vector<double>> LAST_SOLVE_TIME_LIST{"LastSolveTimeList"};
constexpr RoomKey<std::vector<double>> SOLVE_TIME_LIST{"SolveTimeList"};

/// The lists of a `PhotoSelection`, in its order.
constexpr std::array<std::string_view, 9> PHOTO_SELECTION{
    "SelectedPhotoDataNames", "SelectedPiecesNames", "ExtraAttachPieceNames", "SelectedPremadePiecesSides",
    "GeneratedPieceCounts",   "GeneratedPieceRects", "PieceEffectTypes",      "RefIndex",
    "GeneratedPiecesSides"};

constexpr RoomKey<int32_t> MAX_TIME{"MaxTime"};
constexpr RoomKey<double> GAME_START_TIME{"GameStartTime"};
constexpr RoomKey<bool> TIMER_STARTED{"TimerStarted"};
constexpr RoomKey<double> TURN_START_TIME{"TurnStartTime"};
constexpr RoomKey<bool> TIMER_COUNTING{"TimerCounting"};

constexpr RoomKey<bool> CHANGING_PHOTO{"ChangingPhoto"};
constexpr RoomKey<Texts> REMAINING_HUNTING_PHOTOS_NAMES{"RemainingHuntingPhotosNames"};
/// Piece id to finder's seat, for the photo in play.
constexpr RoomKey<std::map<int32_t, int32_t>> HUNTED_PIECES_DICT{"HuntedPiecesDict"};
/// Followed by a seat: power-up id to the room's time at which it took effect.
constexpr RoomKey<std::map<std::string, double>> PLAYER_ACTIVATING_POWERUPS{"PlayerActivatingPowerups_"};
/// Followed by a seat, whose own client writes it: power-up id to uses left.
constexpr RoomKey<std::map<std::string, int32_t>> REMAINING_POWERUP_COUNT{"RemainingPowerupCount"};
constexpr RoomKey<Numbers> ABSORB_SCORE_CASTERS{"AbsorbScoreCasters"};
constexpr RoomKey<Texts> GAME_EVENT_INFO_JSONS{"GameEventInfoJSONs"};
/// Written by everyone.
constexpr RoomKey<bool> GAME_END{"GameEnd"};

}  // namespace RoomKeys

/// What each player tells the others about itself.
namespace PlayerKeys {

constexpr RoomKey<int32_t> CHARACTER_LEVEL{"CharacterLevel"};
constexpr RoomKey<int32_t> WRONG_TAP_REDUCTION{"WrongTapReduction"};

}  // namespace PlayerKeys

}  // namespace glintrove

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace glintrove {

class User;
struct GameStartUserGameInfo;

/// The four seats as the room and the game server know them.
namespace SeatTable {

/// A seat's user from what a peer says of it, cut down to what the screens can show.
std::shared_ptr<User> MakeUser(const std::string& id, const std::string& name, const std::string& characterId,
                               std::vector<std::string> powerups);

/// The master writes the seats into the room, for a player who has to come back. All four must be filled.
void PublishSeats();
/// Refills the seats and the list of computer seats from the room. False when it holds no seat for the local player.
bool RestoreSeats();
/// The local player's seat according to the room.
std::optional<int> OwnSeatInRoom();

/// One entry for each human seat, for "game_start".
std::vector<GameStartUserGameInfo> StartingPlayers(bool withPowerups);

}  // namespace SeatTable
}  // namespace glintrove

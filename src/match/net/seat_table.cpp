/*
 * Carries the seats between the global game controller, which the match reads, and the room's
 * properties, from which a returning player gets them back. PublishSeats writes a map from user id
 * to seat and four lists with one element per seat; RestoreSeats reads all five before it touches
 * a seat, and builds each user through MakeUser. StartingPlayers reads the same seats for the game
 * server.
 */
#include "match/net/seat_table.h"

#include "core/string_extensions.h"
#include "data/config/game_settings.h"
#include "data/match/match_records.h"
#include "data/player/user.h"
#include "match/global_game_controller.h"
#include "match/net/net_session.h"
#include "platform/utf8.h"

namespace glintrove::SeatTable {
namespace {

constexpr size_t MAX_POWERUPS = 4;
constexpr char POWERUP_SEPARATOR = '&';

// A list of any other length counts as absent, so RestoreSeats can index the result by seat
// without a further check.
std::optional<RoomKeys::Texts> PerSeatTexts(RoomKey<RoomKeys::Texts> key) {
    auto texts = GetRoomProperty(key);
    return texts && texts->size() == SEAT_COUNT ? texts : std::nullopt;
}

}  // namespace

std::shared_ptr<User> MakeUser(const std::string& id, const std::string& name, const std::string& characterId,
                               std::vector<std::string> powerups) {
    const GameSettings& settings = *GameSettings::GetInstance();
    // The cut counts bytes and can split a character, so the repair has to come after it.
    auto user = std::make_shared<User>(id, Utf8::Repair(name.substr(0, Utf8::MAX_NAME_BYTES)));
    user->character = settings.GetCharacterSettings(characterId);
    // PublishSeats and StartingPlayers read `character->id` without a check, so an unknown id
    // falls back to the local player's character.
    if (!user->character) user->character = User::Current()->character;
    // Unknown ids go before the cut, so they take up no place: of five ids with the first unknown,
    // the other four stay.
    std::erase_if(powerups, [&](const std::string& powerup) { return !settings.GetPowerupSettings(powerup); });
    powerups.resize(std::min(powerups.size(), MAX_POWERUPS));
    user->powerups = std::move(powerups);
    return user;
}

void PublishSeats() {
    std::map<std::string, int32_t> seatOfUser;
    RoomKeys::Texts ids, names, characters, powerups;
    for (const auto& user : GlobalGameController::GetInstance()->GetAllUsers()) {
        // The size before the push is the seat, 0 for the first user and 3 for the fourth, which
        // keeps the map in step with the lists.
        seatOfUser[user->id] = static_cast<int32_t>(ids.size());
        ids.push_back(user->id);
        names.push_back(user->name);
        characters.push_back(user->character->id);
        powerups.push_back(Join(user->powerups, {&POWERUP_SEPARATOR, 1}));
    }
    SetAsMaster(RoomKeys::PLAYER_INDEX_DICT, seatOfUser);
    SetAsMaster(RoomKeys::USER_IDS, ids);
    SetAsMaster(RoomKeys::USER_NAMES, names);
    SetAsMaster(RoomKeys::USER_CHARACTER_IDS, characters);
    SetAsMaster(RoomKeys::USER_POWERUPS, powerups);
}

std::optional<int> OwnSeatInRoom() {
    const auto seats = GetRoomProperty(RoomKeys::PLAYER_INDEX_DICT);
    if (!seats) return std::nullopt;
    const auto own = seats->find(User::Current()->id);
    // A seat out of range counts as none, as RestoreSeats looks up its user with it.
    return own != seats->end() && IsSeat(own->second) ? std::optional(own->second) : std::nullopt;
}

bool RestoreSeats() {
    const auto ownSeat = OwnSeatInRoom();
    const auto ids = PerSeatTexts(RoomKeys::USER_IDS);
    const auto names = PerSeatTexts(RoomKeys::USER_NAMES);
    const auto characters = PerSeatTexts(RoomKeys::USER_CHARACTER_IDS);
    const auto powerups = PerSeatTexts(RoomKeys::USER_POWERUPS);
    // Nothing has changed up to here, so a failed restore leaves the seats as they were.
    if (!ownSeat || !ids || !names || !characters || !powerups) return false;

    GlobalGameController& global = *GlobalGameController::GetInstance();
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
        global.SetUser(seat, MakeUser((*ids)[seat], (*names)[seat], (*characters)[seat],
                                      Split((*powerups)[seat], POWERUP_SEPARATOR)));
    }
    global.ListComputerSeats();
    // The seat holds a newly made user; the local one takes over its list, with unknown and
    // surplus ids already dropped.
    User::Current()->powerups = global.GetUser(*ownSeat)->powerups;
    return true;
}

std::vector<GameStartUserGameInfo> StartingPlayers(bool withPowerups) {
    std::vector<GameStartUserGameInfo> players;
    for (const auto& user : GlobalGameController::GetInstance()->GetAllUsers()) {
        // Empty and computer seats get no entry, so a position in the result is not a seat number.
        if (!user || user->IsAI()) continue;
        GameStartUserGameInfo& player = players.emplace_back();
        player.userId = ParseInt64(user->id).value_or(0);
        player.character = user->character->id;
        if (withPowerups) player.powerUpList = user->powerups;
        for (const int32_t skill : user->equippedSkills) {
            if (const auto* settings = GameSettings::GetInstance()->GetSkillSettings(SkillSettings::ID{skill})) {
                player.skillList.push_back(settings->skillInternalID);
            }
        }
    }
    return players;
}

}  // namespace glintrove::SeatTable

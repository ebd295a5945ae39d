/*
 * Saves and restores a `User` as MessagePack and builds one from the preferences. `Pack` and
 * `Unpack` both walk the list in `VisitPacked`, so the two cannot disagree on keys or fields.
 */
#include <nlohmann/json.hpp>

#include "data/player/user.h"
#include "engine/assets/preferences.h"
#include "engine/scene/shared.h"

namespace glintrove {
namespace {

/// Calls `visit` with the name and the field of everything that is packed.
void VisitPacked(auto& user, auto visit) {
    // A new field is packed once it is listed here. `Unpack` requires every key, so bytes packed
    // before a key was added or renamed no longer unpack.
    visit("id", user.id);
    visit("name", user.name);
    visit("score", user.score);
    visit("highestScore", user.highestScore);
    visit("gender", user.gender);
    visit("stamina", user.stamina);
    visit("lastActiveTs", user.lastActiveTs);
    visit("refTs", user.refTs);
    visit("language", user.language);
    visit("level", user.level);
    visit("exp", user.exp);
    visit("expToLevel", user.expToLevel);
    visit("coins", user.coins);
    visit("credits", user.credits);
    visit("powerUpSlotCount", user.powerUpSlotCount);
    visit("equippedSkills", user.equippedSkills);
    visit("powerups", user.powerups);
}

}  // namespace

// Gender and language are not read here and keep the constructor's values, female and "en".
std::shared_ptr<User> User::Create() {
    auto user = std::make_shared<User>(Shared<Preferences>().GetString("id"), Shared<Preferences>().GetString("name"));
    user->score = Shared<Preferences>().GetInt("score");
    user->highestScore = Shared<Preferences>().GetInt("highestScore");
    user->coins = Shared<Preferences>().GetInt("coins");
    user->credits = Shared<Preferences>().GetInt("credits");
    return user;
}

std::string User::Pack(const User& user) {
    nlohmann::json fields;
    VisitPacked(user, [&](const char* key, const auto& field) { fields[key] = field; });
    std::string bytes;
    nlohmann::json::to_msgpack(fields, bytes);
    return bytes;
}

std::shared_ptr<User> User::Unpack(std::string_view bytes) {
    try {
        const auto fields = nlohmann::json::from_msgpack(bytes);
        auto user = std::make_shared<User>();
        // `at` throws for a missing key and `get_to` for a wrong type. Both land in the handler
        // below, as malformed bytes do, and the half-filled user is dropped.
        VisitPacked(*user, [&](const char* key, auto& field) { fields.at(key).get_to(field); });
        return user;
    } catch (const nlohmann::json::exception&) {
        return nullptr;
    }
}

}  // namespace glintrove

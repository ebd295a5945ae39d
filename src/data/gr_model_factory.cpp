/*
 * Turns a class name into a new record of that class. The first call builds a table from each
 * listed class's name to a function that default-constructs it; later calls only look up the name
 * and run the function. The record comes back through the common base SerializableModel, with its
 * fields still at their defaults. A class that is missing from the list cannot be made by name, so
 * a new record type has to be added there.
 */
#include "data/gr_model_factory.h"

#include <unordered_map>

#include "data/match/match_records.h"
#include "data/player/progress_records.h"
#include "data/player/ranking_records.h"
#include "data/player/social_records.h"
#include "data/player/status.h"
#include "data/player/user_collections.h"
#include "data/player/user_items.h"
#include "data/tables/data_channels.h"
#include "data/tables/data_characters.h"
#include "data/tables/data_chests.h"
#include "data/tables/data_items.h"
#include "data/tables/data_levels.h"
#include "data/tables/data_powerups.h"
#include "data/tables/data_products.h"
#include "data/tables/data_shops.h"
#include "data/tables/data_skills.h"
#include "data/tables/data_stages.h"
#include "data/tables/data_texts.h"
#include "data/tables/news.h"
#include "data/tables/popups.h"
#include "data/tables/settings.h"

namespace glintrove {
namespace {

using Maker = std::shared_ptr<SerializableModel> (*)();

// Each instantiation has the signature of `Maker`, so its address can stand in the table.
template <class Model>
std::shared_ptr<SerializableModel> Make() {
    // The unique_ptr already has the base type, so the shared_ptr will delete the record through
    // SerializableModel. That base needs a virtual destructor for this to be valid.
    return std::unique_ptr<SerializableModel>(new Model);
}

// Expands the type list into one pair of name and function per class. The key comes from the type
// itself, so renaming a class also changes the name it is found by. Keys must differ, since the
// map keeps only one entry for each.
template <class... Models>
std::unordered_map<std::string, Maker> MakersOf() {
    return {{TypeName(typeid(Models)), Make<Models>}...};
}

}  // namespace

// Gives null for a name that is not in the table, so callers must check the result.
std::shared_ptr<SerializableModel> GRModelFactory::NewModelFromType(std::string_view name) const {
    // Built once, on first use, and constant afterwards, so concurrent calls only read it.
    static const auto MAKERS = MakersOf<
        // Boot and tuning.
        InitialSettings, Settings, SettingsGameRequirement, SettingsRefillStamina, SettingsAvailableLanguage,
        // The player's records.
        Status, UserInfo, UserChest, UserSkills, UserSkill, UserChannel, UserGameStat, UserAchievements,
        UserAchievement, UserBind, UserCharacters, UserCharacter, UserFriends, UserFriend, UserItems, UserItem,
        UserMissons, UserMission, UserPowerUps, UserPowerUp, UserStages, UserStage, UserInvitationRewards,
        UserInvitationReward, UserGameRanks, UserGameRank, UserGameRankWeeklys, UserGameRankWeekly,
        // Game tables.
        DataChannels, DataChannel, DataCharacters, DataCharacter, DataChests, DataChest, DataTexts, DataText,
        DataAdvertisements, DataAdvertisement, DataItems, DataItem, DataLevels, DataLevel, DataPowerups, DataPowerup,
        DataShops, DataShop, DataShopItem, DataShopProduct, DataSkills, DataSkill, DataSkillLevels, DataSkillLevel,
        DataStages, DataStage, DataStageStars, DataStageStar, DataTradeProducts, DataTradeProduct, DataIAPProducts,
        DataIAPProduct, DataCharacterLevels, DataCharacterLevel, DataCharacterSkills, DataCharacterSkill,
        DataCharacterSkillDescription,
        // News and pop-ups.
        News, NewsEntry, Popups, Popup, PopupTrigger, ValidPeriod, DateTimeRangeValue, WeekdayValidPeriod,
        DayTimeRangeValue,
        // Counts and rules.
        ItemCount, UserLevelHistory, UserLevelHistoryEntry, Rewards, Reward, Requirement, Prerequisite,
        PrerequisiteUserLevelUpEntry,
        // Match records.
        GameStartUserGameInfo, GameEndUserGameInfo, GameEndUserReward, GameEventInfo, RankWeekly>();
    // The map's default hash takes only a std::string, hence the copy of the view.
    const auto maker = MAKERS.find(std::string(name));
    return maker == MAKERS.end() ? nullptr : maker->second();
}

}  // namespace glintrove

#pragma once

#include <map>
#include <memory>

#include "core/singleton.h"
#include "data/config/ai_name_list.h"
#include "data/config/channel_setting.h"
#include "data/config/character_list.h"
#include "data/config/powerup_settings.h"
#include "data/config/shared_settings.h"
#include "data/config/skill_settings.h"

namespace glintrove {

struct DataItem;

/// The client's own configuration: what ships in "config/game_settings.json", and what start-up takes from bundles.
/// Every getter answers null for an id it does not know.
class GameSettings : public Singleton<GameSettings> {
public:
    using CharacterPtr = std::shared_ptr<const CharacterSettings>;
    using PowerupPtr = std::shared_ptr<const PowerupSettings>;

    SharedSkillSettings sharedSkillSettings;
    SharedChannelSettings sharedChannelSettings;
    SharedRewardSettings sharedRewardSettings;
    /// Empty until the download has installed it.
    ChannelSetting channelSetting;
    AINameList aiNameList;
    /// By the name of their `SkillSettings::ID`. The game ships none: power-ups took their place.
    std::map<std::string, SkillSettings, std::less<>> skillLookup;

    void Awake() override;

    /// Takes the stored level table in.
    void UpdateDataLevels();
    /// The experience needed to leave a level: 0 at the top level, -1 for an unknown one.
    int64_t GetLevelUpExpForLevel(int64_t level) const;

    void SetCharacterSettings(const CharacterList& characterList);
    CharacterPtr GetCharacterSettings(std::string_view id) const;
    /// The character that hosts a map of solo stages.
    CharacterPtr GetCharacterSettingsByMap(std::string_view mapId) const;
    CharacterPtr GetCharacterSettingsByShard(std::string_view itemId) const;
    CharacterPtr GetCharacterSettingsRandomly() const;
    const std::vector<CharacterPtr>& GetAllCharacterSettings() const { return characters; }

    const SkillSettings* GetSkillSettings(SkillSettings::ID id) const;
    const SkillSettings* GetSkillSettings(std::string_view name) const;
    const SkillSettings* GetSkillSettingsWithInternalID(std::string_view id) const { return GetSkillSettings(id); }

    PowerupPtr GetPowerupSettings(std::string_view id) const;
    const std::vector<PowerupPtr>& GetAllPowerupSettings() const { return powerups; }
    std::vector<PowerupPtr> GetAllVisiblePowerupSettings() const;

    std::shared_ptr<const DataItem> GetItemSettings(const std::string& id) const;
    std::string GetRandomAIName(std::string_view language) const;

private:
    std::map<int64_t, int64_t> levelUpExpLookup;
    /// Both hold each id once, at the place where it first came.
    std::vector<CharacterPtr> characters;
    std::vector<PowerupPtr> powerups;
};

}  // namespace glintrove

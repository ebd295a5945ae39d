/*
 * Gathers the client's configuration and answers lookups on it. `Awake` reads the shipped file for
 * the shared settings and power-ups; characters and levels come later through
 * `SetCharacterSettings` and `UpdateDataLevels`, and until then their lookups find nothing.
 * Characters and power-ups are held as shared constant entries, so a pointer handed out outlives
 * the replacement of its entry.
 */
#include "data/config/game_settings.h"

#include <algorithm>
#include <array>

#include "data/stored_items.h"
#include "data/tables/data_items.h"
#include "data/tables/data_levels.h"
#include "data/tables/data_stages.h"
#include "engine/scene/random.h"
#include "engine/scene/shared.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace glintrove {
namespace {

// The position is the map number less one, so the order matters: map 1 belongs to "sprig" and map
// 3 to "tock".
constexpr std::array MAP_HOSTS = {"sprig", "bubbin", "tock", "fizz", "mango", "flurry", "nova"};
constexpr std::array BUILT_IN_NAMES = {"Ada",  "Bruno", "Cleo", "Dev",  "Elsa", "Finn", "Gita",
                                       "Hugo", "Ines",  "Jun",  "Kofi", "Lena", "Milo", "Nora"};

/// The layout of the shipped file.
struct AuthoredSettings : Record {
    SharedSkillSettings skills;
    SharedChannelSettings channels;
    SharedRewardSettings rewards;
    std::vector<PowerupSettings> powerupTemplates;

    MemberList Members() override {
        return {{"skills", skills}, {"channels", channels}, {"rewards", rewards}, {"power_ups", powerupTemplates}};
    }
};

/// Replaces the entry with the same id, or appends.
template <class Entry>
void Put(std::vector<std::shared_ptr<const Entry>>& entries, const Entry& entry) {
    // Replacing swaps the pointer and leaves the old object untouched, so whoever holds it still
    // sees the former values. The entry keeps its place in the list.
    const auto same = std::ranges::find(entries, entry.id, &Entry::id);
    (same == entries.end() ? entries.emplace_back() : *same) = std::make_shared<const Entry>(entry);
}

}  // namespace

void GameSettings::Awake() {
    Singleton::Awake();
    const auto file = ContentFolder() / "resources/config/game_settings.json";
    const auto bytes = ReadFile(file);
    // Without the file, the shared settings keep their defaults and no power-up is added.
    if (!bytes) return Log::Error("Cannot read {}", file.string());

    AuthoredSettings authored;
    authored.FromSerializedData(*bytes);
    sharedSkillSettings = authored.skills;
    sharedChannelSettings = authored.channels;
    sharedRewardSettings = authored.rewards;
    // If the file repeats an id, the later entry wins but stands where the first one was.
    for (const PowerupSettings& powerup : authored.powerupTemplates) Put(powerups, powerup);
}

void GameSettings::UpdateDataLevels() {
    // Cleared first, because `emplace` does not overwrite: old values would survive an update, as
    // would levels that have left the table.
    levelUpExpLookup.clear();
    const auto table = StoredOrEmpty<DataLevels>(StoreKey::LEVEL);
    for (const DataLevel& row : table->items) levelUpExpLookup.emplace(row.level, row.exp);
}

int64_t GameSettings::GetLevelUpExpForLevel(int64_t level) const {
    const auto entry = levelUpExpLookup.find(level);
    return entry == levelUpExpLookup.end() ? -1 : entry->second;
}

void GameSettings::SetCharacterSettings(const CharacterList& characterList) {
    // Merges into what is there: characters that the new list lacks remain.
    for (const CharacterSettings& character : characterList.list) Put(characters, character);
}

GameSettings::CharacterPtr GameSettings::GetCharacterSettings(std::string_view id) const {
    const auto character = std::ranges::find(characters, id, &CharacterSettings::id);
    return character == characters.end() ? nullptr : *character;
}

GameSettings::CharacterPtr GameSettings::GetCharacterSettingsByMap(std::string_view mapId) const {
    for (int32_t map = 1; map <= std::ssize(MAP_HOSTS); ++map) {
        // Compares with the id generated for each map number instead of parsing `mapId`, so text
        // of any other form simply matches nothing.
        if (mapId == DataStage::ParseMapId(map)) return GetCharacterSettings(MAP_HOSTS[map - 1]);
    }
    return nullptr;
}

GameSettings::CharacterPtr GameSettings::GetCharacterSettingsByShard(std::string_view itemId) const {
    // Builds the shard id of each character in turn until one matches: "tock_shard" finds "tock".
    const auto character = std::ranges::find(characters, itemId, &CharacterSettings::ShardId);
    return character == characters.end() ? nullptr : *character;
}

GameSettings::CharacterPtr GameSettings::GetCharacterSettingsRandomly() const {
    return characters.empty() ? nullptr : Shared<Random>().Pick(characters);
}

const SkillSettings* GameSettings::GetSkillSettings(SkillSettings::ID id) const {
    const auto names = EnumNames(id);
    const auto index = static_cast<size_t>(id);
    // A negative id turns into a huge index and fails this test too, so it gives null like one
    // past the end. Id 1 becomes "Guard", which is then the key into `skillLookup`.
    return index < names.size() ? GetSkillSettings(names[index]) : nullptr;
}

const SkillSettings* GameSettings::GetSkillSettings(std::string_view name) const {
    const auto entry = skillLookup.find(name);
    // Points into the map, so it holds only until that entry is erased or the map is replaced.
    return entry == skillLookup.end() ? nullptr : &entry->second;
}

GameSettings::PowerupPtr GameSettings::GetPowerupSettings(std::string_view id) const {
    const auto powerup = std::ranges::find(powerups, id, &PowerupSettings::id);
    return powerup == powerups.end() ? nullptr : *powerup;
}

std::vector<GameSettings::PowerupPtr> GameSettings::GetAllVisiblePowerupSettings() const {
    std::vector<PowerupPtr> visible;
    std::ranges::copy_if(powerups, std::back_inserter(visible), &PowerupSettings::isVisible);
    return visible;
}

std::shared_ptr<const DataItem> GameSettings::GetItemSettings(const std::string& id) const {
    return LookUpStored<DataItems>(StoreKey::ITEM, id);
}

std::string GameSettings::GetRandomAIName(std::string_view language) const {
    const auto name = aiNameList.TryGetRandomName(language);
    // The built-in names serve when the lists have none for the language and no global ones, as
    // before the lists are installed.
    return name ? *name : Shared<Random>().Pick(BUILT_IN_NAMES);
}

}  // namespace glintrove

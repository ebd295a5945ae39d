/*
 * Shows a group of characters as a book for the group's level and a set of photos for whichever
 * level the player looks at. Init fills both and compares the group's level with the one last
 * stored in the preferences; playLevelUpEffect later celebrates if they differed and stores the
 * new level. Tapping a level changes the photos but not the book, so displayLevel and groupLevel
 * can move apart.
 */
#include "screens/characters/ui_collection_node.h"

#include "data/config/game_settings.h"
#include "data/player/user_collections.h"
#include "data/tables/data_texts.h"
#include "engine/animation/particle_system.h"
#include "engine/assets/preferences.h"
#include "match/global_game_controller.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr Color NOT_REACHED{0.4F, 0.4F, 0.4F, 1};

std::string LevelText(int32_t level) {
    return DataTexts::GetTextForKey("lv") + std::to_string(level);
}

Sprite PictureAt(const CharacterSettings& settings, int32_t level) {
    const std::array pictures{&settings.collection_lv1, &settings.collection_lv2, &settings.collection_lv3,
                              &settings.collection_lv4};
    // Levels start at 1, so level 3 reads index 2; level 0 or 5 would make at() throw.
    return *pictures.at(level - 1);
}

}  // namespace

void UICollectionNode::Init(const std::string& groupName, std::vector<std::string> characterIds) {
    group = groupName;
    characterList = std::move(characterIds);
    groupLevel =
        characterList.empty() ? 0 : std::clamp(GlobalGameController::GetCollectionSkillLevel(group), 0, TOP_LEVEL);

    upgradeEffect->SetActive(false);
    LoadSkillBook(groupLevel);
    // Level 0 has a book but neither a tag nor a picture, so the photos open on level 1 instead.
    const int32_t shownLevel = std::max(groupLevel, 1);
    for (int i = 0; i < TOP_LEVEL; ++i) levelTags[i]->SetOnWithoutNotify(i == shownLevel - 1);
    LoadSkillLevel(shownLevel);
    displayLevel = groupLevel;
    playLevelUp = Shared<Preferences>().GetInt(PreferenceKey()) != groupLevel;
}

void UICollectionNode::LoadSkillBook(int32_t level) {
    ShowBook(level);
    skillLevel->text = LevelText(level);
    bookLv2_Effect->SetActive(level == 2);
    bookLv3_Effect->SetActive(level == 3);
    bookLv4_Effect->SetActive(level == 4);
}

void UICollectionNode::ShowBook(int32_t level) const {
    for (int i = 0; i <= TOP_LEVEL; ++i) {
        books[i]->SetActive(i == level);
        skillIcons[i]->SetActive(i == level);
    }
}

void UICollectionNode::playLevelUpEffect() {
    // Clearing the flag as it is read lets the effect run at most once for each Init.
    if (!std::exchange(playLevelUp, false)) return;
    StartRoutine(Celebrate());
    Shared<Preferences>().SetInt(PreferenceKey(), groupLevel);
}

Routine UICollectionNode::Celebrate() {
    Log::Info("level up");
    upgradeEffect->SetActive(true);
    upgradeEffect->Play();
    co_await Seconds(0.8);
    // -1 matches no index, so every book and icon is off for half a second before the new one
    // appears.
    ShowBook(-1);
    co_await Seconds(0.5);
    LoadSkillBook(groupLevel);
}

void UICollectionNode::OnLevelTap(int32_t level) {
    if (std::exchange(displayLevel, level) == level) return;
    LoadSkillLevel(level);
    OnLevelChange(level);
}

void UICollectionNode::LoadSkillLevel(int32_t level) {
    bookSkillLevel->text = LevelText(level);
    for (size_t i = 0; i < photos.size(); ++i) {
        const auto settings =
            i < characterList.size() ? GameSettings::GetInstance()->GetCharacterSettings(characterList[i]) : nullptr;
        photos[i]->SetActive(settings != nullptr);
        if (!settings) continue;
        characterContainers[i]->sprite = PictureAt(*settings, level);
        photoLabels[i]->text = LevelText(level);
        // A character of level 2 is white on levels 1 and 2 and grey on levels 3 and 4.
        photos[i]->color = characterContainers[i]->color =
            UserCharacters::LevelOf(settings->id) >= level ? WHITE : NOT_REACHED;
    }
}

}  // namespace glintrove

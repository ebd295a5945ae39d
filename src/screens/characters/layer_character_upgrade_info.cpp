/*
 * Fills the card of one character and runs its upgrade. Init sets the character and its colours,
 * and UpdateSkillInfo derives the texts and the cost from a level, keeping the next level's row in
 * dataCharacterLevelUp. OnUpgradeTap works from that row, so it does nothing until Init has found
 * one. PlayUpgradeEffect then waits for the server, animates and calls UpdateSkillInfo again.
 * Listeners of onUpgradeEnded must be added after the spawn, which clears them.
 */
#include "screens/characters/layer_character_upgrade_info.h"

#include "app/menu/game_menu_ui_manager.h"
#include "data/config/game_settings.h"
#include "data/player/user.h"
#include "data/player/user_collections.h"
#include "data/player/user_items.h"
#include "data/rules/character_upgrades.h"
#include "data/tables/data_characters.h"
#include "data/tables/data_texts.h"
#include "engine/animation/particle_system.h"
#include "screens/characters/character_model.h"
#include "screens/menu_calls.h"
#include "screens/shard_bar.h"
#include "server/api/rpc_request_helper.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float EFFECT_SECONDS = 0.8F, BADGE_SECONDS = 0.2F;
constexpr float RAISED_BADGE_Y = 24;

}  // namespace

void LayerCharacterUpgradeInfo::OnSpawned() {
    UILayer::OnSpawned();
    onUpgradeEnded.Clear();
    // An earlier showing may have left the badges raised or squeezed by MoveBadges. Tweens are
    // stopped first, as a live one would overwrite the values set here.
    for (Object* badge : {level1Container, level2Container}) {
        Tween::KillAllOf(badge);
        badge->anchoredPosition.y = BADGE_Y;
        badge->localScale = Vec3(1);
    }
    upgradeGFX->SetActive(false);
}

void LayerCharacterUpgradeInfo::Init(const std::string& id) {
    characterId = id;
    const auto settings = GameSettings::GetInstance()->GetCharacterSettings(id);
    if (!settings) return Close();

    bg->color = settings->color_2;
    titleBar->color = skillTag->color = skillTag2->color = settings->color_1;
    nameText->text = settings->CharacterName();
    UpdateSkillInfo(UserCharacters::LevelOf(id));
    ReplaceModel(spawnedModel, settings->displayIconTemplate, characterContainer);
}

void LayerCharacterUpgradeInfo::UpdateSkillInfo(int32_t level) {
    const auto found = DataCharacterSkills::FindForCharacter(characterId);
    const DataCharacterSkill skill = found ? *found : DataCharacterSkill();
    skillNameText->text = DataTexts::GetTextForKey(skill.effectText);
    // Level 0 stands for a character not owned: the first text says so, and the second describes
    // level 1, which the unlock brings.
    skillDescText->text = DataTexts::GetTextForKey(level == 0 ? "character_not_unlocked" : skill.DescriptionAt(level));
    skillDesc2Text->text = DataTexts::GetTextForKey(skill.DescriptionAt(level + 1));
    levelText->text = levelUpText->text = std::to_string(level);
    levelUp2Text->text = std::to_string(level + 1);

    dataCharacterLevelUp = NextCharacterLevel(characterId, level);
    // A next level that asks for no items counts as no upgrade. The calls to front() further down
    // rely on this check.
    const bool costsShards = dataCharacterLevelUp && !dataCharacterLevelUp->upgradeRequirement.item.empty();
    maxLevelText->SetActive(level > 0 && level == TopCharacterLevel(characterId));
    levelUpInfoContainer->SetActive(costsShards);
    shardBar->SetActive(costsShards);
    upgradeInfoContainer->SetActive(false);
    if (!costsShards) return;

    const Requirement& cost = dataCharacterLevelUp->upgradeRequirement;
    const int64_t have = UserItems::GetItemCount(cost.item.front().GetItemIdByType(characterId));
    shardBar->Show(have, cost.item.front().qty);
    // Shards alone decide this: with 30 of 50 the bar shows but the button does not, and at 50
    // both do. Coins are checked at the tap.
    upgradeInfoContainer->SetActive(have >= cost.item.front().qty);
    upgradeCostText->text = std::to_string(cost.coin);
}

void LayerCharacterUpgradeInfo::OnUpgradeTap() {
    // A tap during a running upgrade is dropped, so a second request can't start before the first
    // has played out.
    if (upgrade.IsRunning() || !dataCharacterLevelUp || !User::Current()) return;
    if (User::Current()->coins < dataCharacterLevelUp->upgradeRequirement.coin) {
        GameMenuUIManager::Instance()->Alert(DataTexts::GetTextForKey("system"),
                                             DataTexts::GetTextForKey("not_enough_coin_to_upgrade"));
        return onUpgradeEnded(false);
    }
    SoundManager::Play("WUMBLES UISFX011");
    upgrade = StartRoutine(PlayUpgradeEffect());
}

Routine LayerCharacterUpgradeInfo::PlayUpgradeEffect() {
    // The call lives in the coroutine's frame, so it outlasts the wait for the reply.
    const PendingCall call;
    RPCRequestHelper::CharacterUpgrade(characterId, call.Reply());
    co_await call;
    if (!call.HasSucceeded()) co_return onUpgradeEnded(false);

    upgradeGFX->SetActive(true);
    upgradeGFX->Play();
    characterContainer->PunchScale(Vec3(0.18F), EFFECT_SECONDS, {.vibrato = 6, .elasticity = 0.5F});
    co_await Seconds(EFFECT_SECONDS);
    MoveBadges(RAISED_BADGE_Y, 0.01F);
    // The level is read again from the player's data, not counted up here. After the reply the
    // steps take 0.8 + 0.2 + 0.2 seconds, so listeners hear of success about 1.2 seconds later.
    UpdateSkillInfo(UserCharacters::LevelOf(characterId));
    co_await Seconds(BADGE_SECONDS);
    MoveBadges(BADGE_Y, 1);
    co_await Seconds(BADGE_SECONDS);
    onUpgradeEnded(true);
}

// Only the width is scaled, so at 0.01 a badge looks turned edge-on while it rises from 2 to 24.
void LayerCharacterUpgradeInfo::MoveBadges(float y, float widthScale) const {
    for (Object* badge : {level1Container, level2Container}) {
        badge->MoveYTo(y, BADGE_SECONDS).Snapping();
        badge->ScaleTo({widthScale, 1, 1}, BADGE_SECONDS);
    }
}

void LayerCharacterUpgradeInfo::OnClose() {
    UILayer::OnClose();
    ReplaceModel(spawnedModel);
}

}  // namespace glintrove

/*
 * Fills the lobby's header from the current user. `RefreshPlayerStatus` is the full pass: it
 * writes the plain values itself, then has the experience, the stamina and, when needed, the
 * character model brought up to date. `RefreshStamina` fetches the user itself and can also run
 * alone. The model on the stand is owned through `character`, with `characterId` telling whose it
 * is.
 */
#include "app/menu/game_menu_ui_manager.h"
#include "app/menu/stamina_text.h"
#include "app/tutorial/tutorial_manager.h"
#include "data/config/game_settings.h"
#include "data/player/user.h"
#include "data/stored_items.h"
#include "data/tables/data_channels.h"
#include "data/tables/data_texts.h"
#include "data/tables/settings.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "server/sound/sound_manager.h"

namespace glintrove {

void GameMenuUIManager::RefreshPlayerStatus() {
    const auto user = User::Current();
    // Until the user has a status, the header keeps what it shows.
    if (!user->status) return;

    playername->text = Literal(user->name);
    coin->text = std::to_string(user->coins);
    diamond->text = std::to_string(user->credits);
    lv->text = std::to_string(user->GetLv());
    genderImage->sprite = Sprite::Named(user->gender == User::GENDER::MALE ? "icons/boy" : "icons/girl");
    // The lock goes away as soon as the gacha step of the tutorial is being played, not only once
    // it is completed.
    chestLock->SetActive(!TutorialManager::IsTutorStepCompleted(TutorStep::Step_Gacha) &&
                         !TutorialManager::GetInstance()->IsPlaying(TutorStep::Step_Gacha));
    RefreshExperience(*user);
    RefreshStamina();

    if (user->channel) {
        channelBg->sprite =
            Sprite::Named(GameSettings::GetInstance()->sharedChannelSettings.GetChannelSprite(user->GetChannelIdx()));
        channelText->text = DataTexts::GetTextForKey(user->channel->name);
    }
    // Comparing ids keeps a refresh from rebuilding the same model and cutting off its animation.
    if (user->character && user->character->id != characterId) UpdateCharacter(*user->character);
}

void GameMenuUIManager::RefreshExperience(const User& user) {
    GameSettings::GetInstance()->UpdateDataLevels();
    // Zero or less means there is no further level: the text is then "max" and the bar full, and
    // nothing is divided by zero. With 150 of 200 the bar stands at 0.75.
    const int64_t needed = GameSettings::GetInstance()->GetLevelUpExpForLevel(user.level);
    playerExpText->text = needed > 0 ? fmt::format("{}/{}", user.exp, needed) : DataTexts::GetTextForKey("max");
    playerExpFillImage->fillAmount =
        needed > 0 ? Clamp01(static_cast<float>(user.exp) / static_cast<float>(needed)) : 1;
}

void GameMenuUIManager::RefreshStamina() {
    const auto user = User::Current();
    staminaCount->text = StaminaText(user->Stamina(), StoredOrEmpty<Settings>(StoreKey::SETTING)->userStaminaMax);
    staminaTime->text = user->GetStaminaTimeText();
}

void GameMenuUIManager::UpdateCharacter(const CharacterSettings& settings) {
    characterId = settings.id;
    // The old model goes first, because the next line overwrites the reference to it.
    if (character) character->GetObject().Destroy();
    character = &settings.displayModelTemplate.Instantiate(characterStand);
}

void GameMenuUIManager::PlayCharacterSFX() {
    const auto settings = User::Current()->character;
    // The idle sound doubles as the guard: while it plays, another call does not restart the
    // greeting.
    if (!settings || !character || SoundManager::GetInstance()->CheckIfSFXIsPlaying(settings->sfxIdle)) return;
    SoundManager::Play(settings->sfxIdle);
    character->SetAnimation(0, "greet", false);
    // Queued on the same track, so it loops once the greeting is over.
    character->AddAnimation(0, "idle", true);
}

}  // namespace glintrove

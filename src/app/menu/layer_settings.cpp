/*
 * Keeps the sound and music switches in step with the saved volumes, and shows whether a social
 * account is bound. Each opening loads the switches from the preferences; ApplyVolumes carries a
 * change back to them and to the sound manager. The bind button is redrawn on opening, on a change
 * of the bind record and on a localization event.
 */
#include "app/menu/layer_settings.h"

#include "data/player/social_records.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "engine/assets/preferences.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "server/localization/localization_manager.h"
#include "server/sound/sound_manager.h"

namespace glintrove {

void LayerSettings::Awake() {
    LocalizationManager::GetInstance()->ListenLocalizationEvent(LocalizationEvent::RichTextUI,
                                                                {this, &LayerSettings::RefreshUserBind});
}

void LayerSettings::OnSpawned() {
    UILayer::OnSpawned();
    // Set without notifying, because ApplyVolumes saves both switches at once and would store the
    // music switch before it has been loaded.
    toggleSFX->SetOnWithoutNotify(Shared<Preferences>().GetFloat(SoundManager::SFX_VOL, 1) > 0);
    toggleBGM->SetOnWithoutNotify(Shared<Preferences>().GetFloat(SoundManager::BGM_VOL, 1) > 0);
    RefreshUserBind();
    ListenToDataUpdate(StoreKey::USER_BIND, {this, &LayerSettings::RefreshUserBind});
}

// Volumes are saved only as 0 or 1. A stored 0.4 would show as on and become 1 at the next change
// of either switch.
void LayerSettings::ApplyVolumes() {
    const float music = toggleBGM->IsOn() ? 1 : 0;
    const float effects = toggleSFX->IsOn() ? 1 : 0;
    Shared<Preferences>().SetFloat(SoundManager::BGM_VOL, music);
    Shared<Preferences>().SetFloat(SoundManager::SFX_VOL, effects);
    SoundManager::GetInstance()->SetVolume(music, effects);
}

void LayerSettings::RefreshUserBind() {
    constexpr Color BOUND{0.5F, 0.5F, 0.5F, 0.6F};
    // Without a stored record an empty one is read, and a social value of 0 counts as not bound.
    const bool isBound = StoredOrEmpty<UserBind>(StoreKey::USER_BIND)->social != 0;
    socialImage->color = isBound ? BOUND : WHITE;
    linkText->text = DataTexts::GetTextForKey(isBound ? "option_binded" : "option_not_bind");
}

}  // namespace glintrove

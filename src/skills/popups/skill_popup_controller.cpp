/*
 * Fills the caster's popup and throws a picture at each targeted panel. SetupSkillPopup stores
 * what the later steps read, so it has to run before Play, which starts the "Popup" transition set
 * that the view builds. The event nodes of that set then call ShowParticle and
 * ProjectToTargetAnimation at their moments.
 */
#include "skills/popups/skill_popup_controller.h"

#include "data/config/powerup_settings.h"
#include "data/tables/data_texts.h"
#include "match/game_manager.h"
#include "match/hud/match_hud.h"
#include "skills/popups/projectile_helper.h"
#include "ui/kit/kit.h"
#include "ui/transitions/transition_director.h"

namespace glintrove {
namespace {

/// The panels are at the top of the screen, so the arc dips.
constexpr float FLIGHT_HEIGHT = -200;
constexpr float FLIGHT_SECONDS = 0.5F;
constexpr float PROJECTILE_SIZE = 120;

}  // namespace

void SkillPopupController::SetupSkillPopup(const PerSeat<bool>& targets, const PowerupSettings& settings,
                                           const std::string& overridePopupText, bool showsParticle,
                                           bool useProjectileImageList) {
    skillIcon->sprite = Sprite::Named(settings.skillPopupIcon);
    background->sprite = Sprite::Named(settings.skillPopupBackground);
    text->text = overridePopupText.empty() ? DataTexts::GetTextForKey(settings.id + "_name") : overridePopupText;
    text->material.outlineColor = Lerp(settings.textMaterial, Theme::INK, 0.6F);
    showParticle = showsParticle;
    for (size_t slot = 0; slot < targets.size(); ++slot) {
        // A slot that is skipped keeps its empty name, which ProjectToTargetAnimation takes as
        // nothing to throw.
        if (!targets[slot] || !settings.launchProjectile) continue;
        projectiles[slot] = useProjectileImageList ? settings.skillPopupProjectileImageList.at(slot)
                                                   : settings.skillPopupProjectileImage;
    }
}

void SkillPopupController::Play() {
    transitionDirector->StartTransitionSetByName("Popup");
}

void SkillPopupController::ShowParticle() {
    popupParticle->SetActive(showParticle);
}

void SkillPopupController::ProjectToTargetAnimation() {
    for (int slot = 0; slot < SEAT_COUNT; ++slot) {
        const PlayerPanel* panel = GameManager::Instance()->hud->PanelAt(slot);
        if (projectiles[slot].empty() || !panel) continue;
        const Object& target = *panel->playerIcon;
        // The projectile goes under the popup's parent and destroys itself on landing, because the
        // popup is gone first: it has about 0.35 s left after the launch, while the flight takes
        // 0.5 s.
        Object& projectile = Instantiate(Spinning(Icon(projectiles[slot], PROJECTILE_SIZE), 720).Named("projectile"),
                                         GetObject().Parent())
                                 .GetObject();
        // Starts at the icon's x but at the target's height, since Launch brings y back to where
        // it began.
        projectile.SetCanvasPosition({skillIcon->GetObject().CanvasPosition().x, target.CanvasPosition().y});
        ProjectileHelper::Launch(projectile, target, FLIGHT_HEIGHT, FLIGHT_SECONDS, {&projectile, &Object::Destroy});
    }
}

}  // namespace glintrove

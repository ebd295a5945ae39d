/*
 * Draws one power-up's button and keeps it in step with its controller in two ways. Refresh sets
 * the sprites, the object's name and the count only when it is called, so a change of controller
 * or of uses needs a call to it. LateUpdate reads the cool-down itself, so the shade needs no such
 * call. Both skill effects go through Flash, which shows a separate, short-lived picture and
 * leaves the button's own images alone.
 */
#include "match/powerups/powerup_button.h"

#include "data/config/game_settings.h"
#include "engine/animation/timeline.h"
#include "skills/base_skill_controller.h"
#include "skills/skill_effects.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float FLASH_SECONDS = 0.5F;

const SharedSkillSettings& Art() {
    return GameSettings::GetInstance()->sharedSkillSettings;
}

}  // namespace

Node PowerupButton::View(PowerupButton& slot) {
    const Node face = Picture()
                          .Fill()
                          .Bind(FIELD(slot.background))
                          .Add(Icon({}, 96).At(0, 5).Bind(FIELD(slot.icon)),
                               Solid(Theme::NIGHT.WithA(0.6F))
                                   .Fill(4)
                                   .Set(&Image::fill, Image::Fill::Anticlockwise)
                                   .Set(&Image::cornerRadius, 30)
                                   .Bind(FIELD(slot.coolDownEffect)),
                               Disc(WHITE, 54)
                                   .At(52, 52)
                                   .Bind(FIELD(slot.countBadge))
                                   .Add(Disc(Theme::INK, 46), Text({}, 34, WHITE).Bind(FIELD(slot.countText))));
    return Tappable(Group(face).Size(138)).Tagged({}).Bind(slot.button);
}

void PowerupButton::Refresh() {
    countBadge->SetActive(controller != nullptr);
    if (!controller) {
        background->sprite = Sprite::Named(Art().bgEmpty);
        // Leaves here because an empty socket has a null controller, which the lines below would
        // read.
        return;
    }
    const PowerupSettings& settings = controller->powerupSettings;
    const bool hasUses = controller->remainingUseCount > 0;
    GetObject().name = settings.id + "Button";
    background->sprite = Sprite::Named(hasUses ? Art().bgYellow : Art().bgGrey);
    icon->sprite = Sprite::Named(hasUses ? settings.skillIcon_normal : settings.skillIcon_grey);
    countText->text = std::to_string(controller->remainingUseCount);
}

void PowerupButton::LateUpdate() {
    // Zero clears the shade from an empty socket, and also from a used-up power-up, which Refresh
    // already marks with grey art.
    coolDownEffect->fillAmount = controller && controller->remainingUseCount > 0 ? controller->CooldownShare() : 0;
}

void PowerupButton::SetShining(bool shines) {
    // Background and icon are separate images with their own materials, so both are set to make
    // the whole face gleam.
    background->material.shines = icon->material.shines = shines;
}

void PowerupButton::ShowSkillUseEffect() {
    Flash(Art().GetSkillButtonEffectForSkillRarity(SkillRarity::COMMON));
}

void PowerupButton::ShowSkillReadyEffect() {
    Flash(Art().GetSkillReadyEffectForSkillRarity(SkillRarity::COMMON));
}

void PowerupButton::Flash(const std::string& sprite) {
    const auto flash = Picture(sprite).With<Timeline>(AnimationClip()
                                                          .Scale({}, {{0, 0.5F}, {FLASH_SECONDS, 1.2F, Ease::OutCubic}})
                                                          .Alpha({}, {{0, 1}, {FLASH_SECONDS, 0}}));
    // Lasts exactly as long as the clip, so the picture goes when its alpha has reached 0.
    ShowBriefly(flash, &GetObject(), FLASH_SECONDS);
}

Vec2 PowerupButton::TagPosition() const {
    return GetObject().CanvasPosition() + Vec2(0, -115);
}

}  // namespace glintrove

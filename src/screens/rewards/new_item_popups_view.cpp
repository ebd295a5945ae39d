/*
 * Builds the three pop-ups on one frame. Fanfare supplies the backdrop, headline and confirm
 * button, and each View passes in the part that differs, bound to its own layer's references.
 */
#include "screens/powerups/ui_powerup_slot.h"
#include "screens/rewards/new_item_popups.h"
#include "screens/rewards/sparkle_burst.h"
#include "screens/rewards/ui_new_reward_banner.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

/// A headline and turning rays over the dimmed menu, around what is announced.
Node Fanfare(LayerPopNewItem& layer, const Words& title, Node announced) {
    // The confirm button is bound as `closeButton`, which is what lets LayerPopNewItem delay it
    // for all three pop-ups.
    return Scrim().Add(
        Solid(Theme::SCRIM.WithA(0.5F)), Rays(Theme::SUN.WithA(0.45F), 1200).At(0, 30), announced,
        Popping(Outlined(title, 92, Theme::SUN).Width(1500).At(0, 410)),
        Popping(PrimaryButton("confirm")).At(0, -420).OnTap(layer, &UILayer::Close).Bind(FIELD(layer.closeButton)));
}

}  // namespace

Node LayerPopNewReward::View(LayerPopNewReward& layer) {
    return Fanfare(layer, "new_reward_title",
                   Grid(6, 30, Floating(Spawner<UINewRewardBanner>().Bind(FIELD(layer.spawnerRewardBanner)))));
}

Node LayerPopNewCharacter::View(LayerPopNewCharacter& layer) {
    // The model's parent starts empty and is filled by ShowCharacter. The burst stands beside
    // `content`, not inside it, so the spin and growth in PopReward do not carry the particles
    // along.
    return Fanfare(layer, "new_character_title",
                   Group(Group(Group().At(0, -210).Scale(0.88F).Bind(FIELD(layer.modelParent)),
                               Outlined({}, 72).At(0, -286).Bind(FIELD(layer.nameText)))
                             .Bind(FIELD(layer.content)),
                         SparkleBurst().Scale(1.6F).Bind(FIELD(layer.effect))));
}

Node LayerPopNewSkill::View(LayerPopNewSkill& layer) {
    // The burst is raised by 100 like the slot, so the stars fly from the power-up and not from
    // the texts below it.
    return Fanfare(layer, "new_power_up_title",
                   Group(Group(Compose<UIPowerupSlot>().Scale(1.8F).At(0, 100).Bind(FIELD(layer.powerupSlot)),
                               Outlined({}, 72).At(0, -150).Bind(FIELD(layer.nameText)),
                               Outlined({}, 42).Width(1400).At(0, -245).Bind(FIELD(layer.descText)))
                             .Bind(FIELD(layer.content)),
                         SparkleBurst().Scale(1.6F).At(0, 100).Bind(FIELD(layer.effect))));
}

}  // namespace glintrove

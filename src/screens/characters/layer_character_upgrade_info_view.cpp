/*
 * Builds the upgrade dialog, with the portrait on the left and the skill column on the right. Each
 * Bind ties a node to a field of the layer, whose Init and UpdateSkillInfo later fill, show or
 * hide it, so no player data is read here.
 */
#include "engine/animation/particle_system.h"
#include "screens/characters/layer_character_upgrade_info.h"
#include "screens/rewards/sparkle_burst.h"
#include "screens/shard_bar.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

using Layer = LayerCharacterUpgradeInfo;

constexpr float TEXT_WIDTH = 820;

// The number sits 4% of the star's size below the middle: 5.44 for a star of 136.
Node Star(NodeOf<Label> level, float size) {
    return Icon("kit/star", size).Add(level.At(0, -size * 0.04F));
}

Node Portrait(Layer& layer) {
    // The shard bar and the max-level label share the place 28 above the bottom edge, and
    // UpdateSkillInfo switches them.
    return Plate(WHITE, 36).Size(480, 640).Bind(layer.bg).Add(
        Rays(WHITE.WithA(0.7F), 470),
        Bobbing(Group(Group().Size(420).Bind(layer.characterContainer)), {0, 6}, 2.6F).At(0, -10),
        Plate(WHITE, 36)
            .Anchor(TOP)
            .Size(480, 104)
            .Bind(layer.titleBar)
            .Add(Outlined().Fill({110, 8, 20, 8}).Bind(FIELD(layer.nameText))),
        Star(Outlined({}, 56).Bind(FIELD(layer.levelText)), 136).Anchor(TOP_LEFT).At(-22, 20),
        Compose<ShardBar>().Size(400, 56).Anchor(BOTTOM).At(6, 28).Bind(layer.shardBar),
        Outlined("character_max_level", Theme::HEADING_SIZE, Theme::SUN)
            .Anchor(BOTTOM)
            .At(0, 28)
            .Bind(FIELD(layer.maxLevelText)),
        SparkleBurst().Bind(FIELD(layer.upgradeGFX)));
}

// The star itself is bound as the badge, so its number moves with it. It starts at the height to
// which the upgrade animation returns it. The description starts at 176, clear of the tag's 150.
Node SkillAtLevel(Ref<Image>& tag, Ref<Object>& badge, NodeOf<Label> level, NodeOf<Label> description) {
    return Well()
        .Size(TEXT_WIDTH, 170)
        .Add(Plate(WHITE).Anchor(LEFT).Size(150, 170).Bind(tag).Add(Star(level, 112).At(0, Layer::BADGE_Y).Bind(badge)),
             Flush(LEFT, description).Fill({176, 12, 24, 12}));
}

Node Skill(Layer& layer) {
    // The arrow belongs to this column, so it disappears with the next level's row when
    // levelUpInfoContainer is hidden.
    const Node next =
        Column(6, Icon("kit/arrow_up", 40).Rotate(180).Tint(Theme::LEAF),
               SkillAtLevel(layer.skillTag2, layer.level2Container, Outlined().Bind(FIELD(layer.levelUp2Text)),
                            Paragraph().Bind(FIELD(layer.skillDesc2Text))));
    const Node upgrade = RaisedButton(Tone::Green, Row(16, Outlined("upgrade"), Icon("icons/coin", 64),
                                                       Outlined().Bind(FIELD(layer.upgradeCostText))))
                             .Size(560, 130)
                             .Bind(FIELD(layer.upgradeButton))
                             .OnTap(layer, &Layer::OnUpgradeTap);
    // The parts are 76, 170, 216 and 152 high, and three gaps of 8 bring them to 638 of the 640.
    // Being flush with the top, the heading stays put when lower parts are hidden.
    return Flush(TOP,
                 Column(8, Heading().Tint(Theme::VIOLET).Size(TEXT_WIDTH, 76).Bind(FIELD(layer.skillNameText)),
                        SkillAtLevel(layer.skillTag, layer.level1Container, Outlined().Bind(FIELD(layer.levelUpText)),
                                     Paragraph().Bind(FIELD(layer.skillDescText))),
                        next.Bind(layer.levelUpInfoContainer),
                        Group(upgrade.Anchor(BOTTOM)).Size(TEXT_WIDTH, 152).Bind(layer.upgradeInfoContainer)))
        .Size(TEXT_WIDTH, 640);
}

}  // namespace

Node LayerCharacterUpgradeInfo::View(Layer& layer) {
    return Dialog(Title("character_details"), Row(44, Portrait(layer), Skill(layer)),
                  {CloseButton().Named("closeButton").OnTap(layer, &Layer::Close)});
}

}  // namespace glintrove

/*
 * Compares a skill's present level with its next one and starts the upgrade. SetUserSkill fills
 * the screen, and the upgrade button spawns a result layer that makes the purchase. When that
 * layer closes, the skill is looked up again and shown afresh, so several levels can be bought in
 * a row until none is left and the screen closes.
 */
#include "screens/skills/layer_skill_upgrade_info.h"

#include "app/states/game_state_lobby.h"
#include "data/player/user_collections.h"
#include "screens/skills/layer_skill_upgrade_result.h"
#include "screens/skills/skill_looks.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {

Node LayerSkillUpgradeInfo::View(LayerSkillUpgradeInfo& layer) {
    const auto effect = [](NodeOf<Label> text) { return Well().Size(760, 120).Add(text.Fill({24, 10})); };
    const Node change = Column(
        8, Heading().Size(760, 64).Bind(FIELD(layer.nameText)), effect(Paragraph().Bind(FIELD(layer.info1Text))),
        Heading().Tint(Theme::LEAF).Bind(FIELD(layer.levelText)), effect(Paragraph().Bind(FIELD(layer.info2Text))));
    const Node upgrade = RaisedButton(Tone::Green, Row(16, Outlined("upgrade"), Icon("icons/coin", 64),
                                                       Outlined().Bind(FIELD(layer.costText))))
                             .Size(560, 130)
                             .Bind(FIELD(layer.upgradeButton))
                             .OnTap(layer, &LayerSkillUpgradeInfo::OnUpgradeTap);
    return Dialog(
               Title("upgrade"),
               Column(30,
                      Row(30, Group(Compose<UISkillSlot>().Scale(1.2F).Bind(layer.spawnedSkillSlot)).Size(300), change),
                      upgrade),
               {CloseButton().Named("closeButton").OnTap(layer, &UILayer::Close)})
        .Add(Spawner<LayerSkillUpgradeResult>().Bind(layer.spawnerSkillUpgradeResult));
}

void LayerSkillUpgradeInfo::SetUserSkill(UserSkillPtr skill) {
    userSkill = std::move(skill);
    Refresh();
}

void LayerSkillUpgradeInfo::Refresh() {
    // After the last upgrade the fresh skill has no next level, and this line ends the screen. It
    // also guards the reads below against null.
    if (!userSkill || !userSkill->HasUpgrade()) return Close();
    const int64_t level = userSkill->level;
    spawnedSkillSlot->SetNameVisible(false, true);
    spawnedSkillSlot->SetUserSkill(userSkill);
    nameText->text = fmt::format("Lv{0} {1}", level, SkillName(userSkill->skillId));
    // At level 4 this reads Lv4 > Lv5.
    levelText->text = fmt::format("Lv{0} > Lv{1}", level, level + 1);
    info1Text->text = SkillTextAt(userSkill->skillId, level);
    info2Text->text = SkillTextAt(userSkill->skillId, level + 1);
    costText->text = std::to_string(userSkill->upgradeRequirement.coin);
    upgradeButton->interactable = userSkill->upgradeRequirement.HasEnough();
}

void LayerSkillUpgradeInfo::OnUpgradeTap() {
    auto& result = spawnerSkillUpgradeResult->Spawn<LayerSkillUpgradeResult>();
    result.UpgradeSkill(userSkill);
    // Added after the request has started, yet in time: the result layer waits half a second
    // before its routine can close it.
    result.onClosing.Add({this, [this] {
                              // The held skill still has the old level, so it is fetched again by
                              // id. After a refused purchase this shows the same level once more.
                              SetUserSkill(UserSkills::Find(userSkill->skillId));
                              GameState_Lobby::ShowPendingPopups();
                          }});
}

}  // namespace glintrove

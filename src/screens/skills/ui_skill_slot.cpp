/*
 * Draws one skill card from a skill, an equipped mark and the choice of name and shard bar. The
 * setters for these store their values and end in Refresh, which writes the card again from its
 * fields, so they can be called in any state. With no skill the filled part is hidden and the
 * empty plate under it shows.
 */
#include "screens/skills/ui_skill_slot.h"

#include "data/player/user_collections.h"
#include "data/player/user_items.h"
#include "screens/shard_bar.h"
#include "screens/skills/skill_looks.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node UISkillSlot::View(UISkillSlot& slot) {
    const Node info = Picture()
                          .Fill()
                          .Bind(slot.bgImage)
                          .Add(Icon({}, 136).At(0, 6).Bind(slot.skillIcon),
                               Icon("kit/star", 80)
                                   .Anchor(TOP_LEFT)
                                   .At(-18, 18)
                                   .Add(Outlined({}, 34).At(0, -3).Bind(FIELD(slot.skillLevel))),
                               Disc(WHITE, 60)
                                   .Anchor(TOP_RIGHT)
                                   .At(12, 12)
                                   .Bind(FIELD(slot.eqiupppedMarker))
                                   .Add(Disc(Theme::LEAF, 52), Icon("kit/tick", 34)),
                               Outlined({}, 34).Size(270, 46).At(0, -140).Bind(FIELD(slot.skillName)),
                               Compose<ShardBar>().At(4, -128).Bind(slot.expArea));
    // The padlock plate belongs to the empty part and covers the plus sign when it is switched on.
    const Node empty =
        Plate(Theme::DUSK, 48)
            .Fill(6)
            .Add(Icon("kit/plus", 80).Tint(Theme::LILAC),
                 Plate(Theme::MUTED, 48).Fill().Hidden().Bind(slot.lockedIcon).Add(Icon("icons/padlock", 96)));
    // The whole group is the tap target, so an empty slot answers taps too.
    return Tappable(Group(empty, info.Bind(slot.infoArea)).Size(210)).OnTap(slot, &UISkillSlot::OnTap);
}

void UISkillSlot::OnSpawned() {
    UINode::OnSpawned();
    Refresh();
}

void UISkillSlot::SetUserSkill(UserSkillPtr skill) {
    userSkill = std::move(skill);
    // A new skill starts unmarked, so a caller's own SetIsEquipped has to come after this one. The
    // call also does the redraw.
    SetIsEquipped(false);
}

void UISkillSlot::SetIsEquipped(bool equipped) {
    isEquipped = equipped;
    Refresh();
}

void UISkillSlot::SetNameVisible(bool showsName, bool showsProgress) {
    skillName->SetActive(showsName);
    // Kept as a flag, since a skill without a next level has no bar even when progress is wanted.
    showEXP = showsProgress;
    Refresh();
}

void UISkillSlot::Refresh() const {
    infoArea->SetActive(userSkill != nullptr);
    if (!userSkill) return;

    skillName->text = SkillName(userSkill->skillId);
    skillIcon->sprite = Sprite::Named(SkillIcon(userSkill->skillId));
    bgImage->sprite = Sprite::Named(SkillBackground(userSkill->skillId));
    skillLevel->text = std::to_string(userSkill->level);
    eqiupppedMarker->SetActive(isEquipped);
    expArea->SetActive(showEXP && userSkill->HasUpgrade());
    // The first required item is read only for a skill with a next level.
    if (!userSkill->HasUpgrade()) return;
    const ItemCount& shards = userSkill->upgradeRequirement.item.front();
    expArea->Show(UserItems::GetItemCount(shards.id), shards.qty);
}

}  // namespace glintrove

/*
 * Declares a skill card that holds a shared, read-only skill and reports taps with itself as the
 * argument, so a listener can read Skill and IsEquipped from it.
 */
#pragma once

#include "ui/nodes/ui_node.h"

namespace glintrove {

class Image;
class Label;
class ShardBar;
struct UserSkill;

using UserSkillPtr = std::shared_ptr<const UserSkill>;

/// The card of an owned skill, or an empty or locked slot.
class UISkillSlot final : public UINode {
public:
    Ref<Image> bgImage, skillIcon;
    Ref<Label> skillLevel, skillName;
    Ref<ShardBar> expArea;
    Ref<Object> lockedIcon, infoArea, eqiupppedMarker;

    Event<UISkillSlot&> onTap;

    static Node View(UISkillSlot& slot);

    void OnSpawned() override;
    // Listeners last for one spawn, so whoever spawns the card adds them again.
    void OnDespawned() override { onTap.Clear(); }

    const UserSkillPtr& Skill() const { return userSkill; }
    bool IsEquipped() const { return isEquipped; }

    /// Null empties the card.
    void SetUserSkill(UserSkillPtr skill);
    void SetIsEquipped(bool equipped);
    void SetIsLocked(bool isLocked) const { lockedIcon->SetActive(isLocked); }
    void SetNameVisible(bool showsName, bool showsProgress);
    void OnTap() { onTap(*this); }

private:
    void Refresh() const;

    UserSkillPtr userSkill;
    // Asks for the shard bar; Refresh also requires a next level.
    bool showEXP = true;
    bool isEquipped = false;
};

}  // namespace glintrove

#pragma once

#include "screens/skills/ui_skill_slot.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class UISpawner;

/// The player's skill slots. A tap on one of the open ones leads to the choice of its skill.
class LayerEquippedSkills final : public UILayer {
public:
    static constexpr size_t OPEN_SLOTS = 3;

    Ref<Button> closeButton;
    std::vector<Ref<UISpawner>> spawnerSkillSlots;
    Ref<UISpawner> spawnerSkillSelection;

    static Node View(LayerEquippedSkills& layer);

    void Awake() override;
    void OnSpawned() override;

private:
    void Refresh() const;
    void OnSkillSlotTap(const UISkillSlot& card);
    void OnSkillChangeSelected(const UserSkillPtr& skill) const;

    std::vector<Ref<UISkillSlot>> uiSkillSlots;
    size_t selectedSkillSlotIndex = 0;
};

}  // namespace glintrove

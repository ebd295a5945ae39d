#pragma once

#include "screens/skills/ui_skill_slot.h"
#include "ui/layers/ui_layer.h"

namespace glintrove {

class Button;
class UISpawner;

/// The owned skills, ten to a page: to put one into a slot, to upgrade one, and to sell the shards that are left over.
class LayerSkillSelection final : public UILayer {
public:
    static constexpr int CARDS_PER_ROW = 5, CARDS_PER_PAGE = 2 * CARDS_PER_ROW;
    static constexpr float horizontalSpacing = 300, verticalSpacing = 300;

    /// What opens over a tapped card. Each row has its own, with the buttons on the side where there is room.
    struct PopPanel {
        Ref<Object> root;
        Ref<UISkillSlot> skillSlot;
        Ref<Button> upgradeButton, useButton;
    };

    Ref<Label> count, skillDesc, sellPrice;
    Ref<Button> leftButton, rightButton, closeButton, removeButton, sellButton;
    PopPanel popPanel1, popPanel2;
    Ref<Object> popUpCloseButtonLayer;
    /// Stands at the grid's top left cell.
    Ref<UISpawner> spawnerSkillSlot;
    Ref<UISpawner> spawnerSkillUpgrade;

    static Node View(LayerSkillSelection& layer);

    void OnSpawned() override;
    void OnDespawned() override;

    /// Hears the chosen skill, or null when the slot is to be emptied.
    void SetCallback(Callback<const UserSkillPtr&> callback) { onSkillSelected = std::move(callback); }

    void OnClosePopup();
    void OnPrevPage() { TurnTo(page - 1); }
    void OnNextPage() { TurnTo(page + 1); }
    void OnUseTap() { Choose(selectedSkill); }
    void OnRemoveTapped() { Choose(nullptr); }
    void OnUpgradeTap();
    void OnSellTap();

protected:
    void OnClose() override;

private:
    void Refresh();
    void ClearSkillSlots();
    void TurnTo(int32_t newPage);
    void OnSkillSlotTap(const UISkillSlot& card);
    void Choose(const UserSkillPtr& skill);

    std::vector<Ref<UISkillSlot>> spawnedSkillSlots;
    UserSkillPtr selectedSkill;
    /// Counted from 1.
    int32_t page = 1;
    Callback<const UserSkillPtr&> onSkillSelected;
};

}  // namespace glintrove

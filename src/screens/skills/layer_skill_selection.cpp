/*
 * Shows the owned skills as cards, a page at a time, and hands the chosen one back through a
 * callback. Refresh rebuilds the whole page from stored data; it runs on a page turn and is also
 * the handler registered in OnSpawned. A tapped card becomes selectedSkill and opens one of two
 * popups, whose buttons then act on that skill. Clearing the cards also closes the popup, so a
 * redraw drops the selection.
 */
#include "screens/skills/layer_skill_selection.h"

#include "data/player/status.h"
#include "data/player/user_collections.h"
#include "data/rules/skill_rules.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/data_skills.h"
#include "screens/menu_calls.h"
#include "screens/skills/layer_skill_upgrade_info.h"
#include "screens/skills/skill_looks.h"
#include "server/api/rpc_request_helper.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {

void LayerSkillSelection::OnSpawned() {
    UILayer::OnSpawned();
    for (const PopPanel* panel : {&popPanel1, &popPanel2}) panel->skillSlot->SetNameVisible(false, false);
    TurnTo(1);
    for (const char* key : {StoreKey::USER_SKILL, StoreKey::STATUS, StoreKey::USER_ITEM}) {
        GetDataWithNotificationHandler(key, DataActuality::Local, {this, &LayerSkillSelection::Refresh});
    }
}

void LayerSkillSelection::OnDespawned() {
    // A callback belongs to one opening, so it is dropped here and must be set again after the
    // next spawn.
    onSkillSelected = {};
    UILayer::OnDespawned();
}

void LayerSkillSelection::OnClose() {
    ClearSkillSlots();
    UILayer::OnClose();
}

void LayerSkillSelection::TurnTo(int32_t newPage) {
    page = newPage;
    Refresh();
}

void LayerSkillSelection::Refresh() {
    ClearSkillSlots();
    const auto owned = StoredOrEmpty<UserSkills>(StoreKey::USER_SKILL);
    const auto status = StoredOrEmpty<Status>(StoreKey::STATUS);
    const int ownedCount = static_cast<int>(owned->items.size()), first = (page - 1) * CARDS_PER_PAGE;

    // The last page may be short: with 13 owned, page 2 starts at 10 and lays min(3, 10) cards. A
    // page past the end gives a bound of zero or less and lays none.
    for (int place = 0; place < std::min(ownedCount - first, CARDS_PER_PAGE); ++place) {
        const UserSkill& skill = owned->items[first + place];
        const int column = place % CARDS_PER_ROW, row = place / CARDS_PER_ROW;
        auto& card = spawnerSkillSlot->Spawn<UISkillSlot>();
        card.GetObject().name = "card_" + skill.skillId;
        // Place 7 is column 2, row 1, which moves the card by (600, -300) from where it was
        // spawned.
        card.GetObject().anchoredPosition += Vec2(column * horizontalSpacing, -row * verticalSpacing);
        card.SetNameVisible(false, true);
        card.onTap.Add({this, &LayerSkillSelection::OnSkillSlotTap});
        card.SetUserSkill(ShareItem(owned, &skill));
        // Comes after SetUserSkill, which resets the mark to false.
        card.SetIsEquipped(std::ranges::count(status->skillIdList, skill.skillId) > 0);
        spawnedSkillSlots.emplace_back(&card);
    }

    count->text = fmt::format("{}/{}", ownedCount, StoredOrEmpty<DataSkills>(StoreKey::SKILL)->items.size());
    leftButton->SetActive(page > 1);
    // With 20 owned, page 2 has 20 < 20 and hides the button; one more skill brings it back.
    rightButton->SetActive(page * CARDS_PER_PAGE < ownedCount);
    const int32_t price = ExcessSkillShardCoins();
    sellButton->SetActive(price > 0);
    sellPrice->text = std::to_string(price);
}

void LayerSkillSelection::ClearSkillSlots() {
    for (UISkillSlot* card : std::exchange(spawnedSkillSlots, {})) card->Despawn();
    OnClosePopup();
}

void LayerSkillSelection::OnClosePopup() {
    for (Object* shown : {popUpCloseButtonLayer, popPanel1.root, popPanel2.root}) shown->SetActive(false);
    selectedSkill = nullptr;
    skillDesc->text.clear();
}

void LayerSkillSelection::OnSkillSlotTap(const UISkillSlot& card) {
    OnClosePopup();
    selectedSkill = card.Skill();
    // A card's place in the list is its place on the page, so indexes 0 to 4 are the top row.
    const auto index = std::find(spawnedSkillSlots.begin(), spawnedSkillSlots.end(), &card) - spawnedSkillSlots.begin();
    const PopPanel& panel = index < CARDS_PER_ROW ? popPanel1 : popPanel2;
    panel.root->SetActive(true);
    panel.root->SetCanvasPosition(card.GetObject().CanvasPosition());
    panel.skillSlot->SetUserSkill(selectedSkill);
    panel.upgradeButton->interactable = selectedSkill->HasUpgrade();
    panel.useButton->interactable = !card.IsEquipped();
    skillDesc->text = fmt::format("<color=#ffd84d>{}</color>  {}", SkillName(selectedSkill->skillId),
                                  SkillTextAt(selectedSkill->skillId, selectedSkill->level));
    popUpCloseButtonLayer->SetActive(true);
}

void LayerSkillSelection::Choose(const UserSkillPtr& skill) {
    // The callback runs before Close, since OnDespawned clears it.
    onSkillSelected(skill);
    Close();
}

void LayerSkillSelection::OnUpgradeTap() {
    if (selectedSkill) spawnerSkillUpgrade->Spawn<LayerSkillUpgradeInfo>().SetUserSkill(selectedSkill);
}

void LayerSkillSelection::OnSellTap() {
    RPCRequestHelper::SkillShardTransfer(AlertOnFailure());
}

}  // namespace glintrove

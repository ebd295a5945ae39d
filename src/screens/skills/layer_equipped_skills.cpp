/*
 * Shows the player's skill slots and lets a tap on an open one change its skill. Awake builds the
 * cards in slot order, and that order ties them to the ids in the stored status. A tap remembers
 * its slot index and opens the selection, whose answer is put at that index and sent to the
 * server.
 */
#include "screens/skills/layer_equipped_skills.h"

#include "data/player/status.h"
#include "data/player/user_collections.h"
#include "data/rules/skill_rules.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "screens/menu_calls.h"
#include "screens/skills/layer_skill_selection.h"
#include "server/api/rpc_request_helper.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {

Node LayerEquippedSkills::View(LayerEquippedSkills& layer) {
    // Must not be below OPEN_SLOTS, because OnSpawned indexes that many cards.
    constexpr int SLOT_COUNT = 5;
    const auto slot = [&](int index) {
        return Group(Spawner<UISkillSlot>().At(0, 24).Bind(layer.spawnerSkillSlots))
            .Size(270, 320)
            .Named(fmt::format("slot{}", index));
    };
    return Dialog(Title("lobby_skills"), Column(12, Paragraph("skills_hint", 1300), Row(8, Repeat(SLOT_COUNT, slot))),
                  {CloseButton().Bind(FIELD(layer.closeButton)).OnTap(layer, &UILayer::Close)})
        .Add(Spawner<LayerSkillSelection>().Bind(layer.spawnerSkillSelection));
}

void LayerEquippedSkills::Awake() {
    for (UISpawner* spawner : spawnerSkillSlots) {
        auto& card = spawner->Spawn<UISkillSlot>();
        // The size is read before the card is added, so it equals the card's own index: 0 to 2 are
        // open, 3 and 4 locked.
        card.SetIsLocked(uiSkillSlots.size() >= OPEN_SLOTS);
        card.SetNameVisible(true, false);
        uiSkillSlots.emplace_back(&card);
    }
}

void LayerEquippedSkills::OnSpawned() {
    UILayer::OnSpawned();
    for (size_t i = 0; i < OPEN_SLOTS; ++i) uiSkillSlots[i]->onTap.Add({this, &LayerEquippedSkills::OnSkillSlotTap});
    // The status holds the ids in the slots and USER_SKILL the skills behind them, so a change of
    // either must redraw the cards.
    for (const char* key : {StoreKey::USER_SKILL, StoreKey::STATUS}) {
        GetDataWithNotificationHandler(key, DataActuality::Local, {this, &LayerEquippedSkills::Refresh});
    }
}

void LayerEquippedSkills::Refresh() const {
    const auto status = StoredOrEmpty<Status>(StoreKey::STATUS);
    for (size_t i = 0; i < uiSkillSlots.size(); ++i) {
        // With two ids stored, cards 0 and 1 look up their skill and the rest get null.
        uiSkillSlots[i]->SetUserSkill(i < status->skillIdList.size() ? UserSkills::Find(status->skillIdList[i])
                                                                     : nullptr);
    }
}

void LayerEquippedSkills::OnSkillSlotTap(const UISkillSlot& card) {
    // The address of the tapped card gives its slot. The index is kept in a field because the
    // choice arrives later.
    selectedSkillSlotIndex = std::find(uiSkillSlots.begin(), uiSkillSlots.end(), &card) - uiSkillSlots.begin();
    spawnerSkillSelection->Spawn<LayerSkillSelection>().SetCallback(
        {this, &LayerEquippedSkills::OnSkillChangeSelected});
}

// A null skill is sent as an empty id. No card is changed here; they are redrawn when the stored
// data is updated.
void LayerEquippedSkills::OnSkillChangeSelected(const UserSkillPtr& skill) const {
    RPCRequestHelper::UserUpdateSkillList(WithSkillInSlot(StoredOrEmpty<Status>(StoreKey::STATUS)->skillIdList,
                                                          selectedSkillSlotIndex, skill ? skill->skillId : ""),
                                          AlertOnFailure());
}

}  // namespace glintrove

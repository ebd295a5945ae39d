/*
 * Fills a character card that folds and unfolds, and decides which buttons it offers. Refresh puts
 * the card back to its folded state and works out locked, on which OnSelect depends; ShowProgress
 * then chooses between info and upgrade. The fold has no flag of its own: it is read from the
 * container's height.
 */
#include "screens/characters/ui_character_thin_slot.h"

#include "data/player/user_collections.h"
#include "data/player/user_items.h"
#include "data/rules/character_upgrades.h"
#include "data/tables/data_characters.h"
#include "screens/characters/character_model.h"
#include "screens/shard_bar.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float FOLD_SECONDS = 0.3F;

}  // namespace

void UICharacterThinSlot::Refresh() {
    bg->color = item->color_2;
    titleBar->color = item->color_1;
    nameText->text = item->CharacterName();
    // The cell may have been reused in mid-fold, and a running tween would overwrite the height
    // set next.
    KillTweens();
    container->sizeDelta.y = -FOLD;
    buttonPanel->SetActive(false);

    const auto character = DataCharacters::Find(item->id);
    // A character not yet owned is still open if the player has an item entry for its shards.
    locked = !UserCharacters::Find(item->id) && !(character && UserItems::GetItemForKey(character->shardItemId));
    ReplaceModel(spawnedModel, locked ? Template<>() : item->displayIconTemplate, bannerContainer);
    lockedMask->SetActive(locked);
    levelStar->SetActive(!locked);
    shardBar->SetActive(!locked);
    if (locked) return SetSelected(false);
    ShowProgress(UserCharacters::LevelOf(item->id));
}

void UICharacterThinSlot::ShowProgress(int32_t level) {
    levelText->text = std::to_string(level);
    bool canUpgrade = false;
    if (const auto next = NextCharacterLevel(item->id, level); next && !next->upgradeRequirement.item.empty()) {
        const ItemCount& shards = next->upgradeRequirement.item.front();
        const int64_t have = UserItems::GetItemCount(shards.GetItemIdByType(item->id));
        shardBar->Show(have, shards.qty);
        upgradeCostText->text = std::to_string(next->upgradeRequirement.coin);
        // With 40 of 50 shards the card offers info, with 50 it offers the upgrade. Coins play no
        // part here.
        canUpgrade = have >= shards.qty;
    } else {
        const auto character = DataCharacters::Find(item->id);
        shardBar->ShowMax(character ? UserItems::GetItemCount(character->shardItemId) : 0);
    }
    infoButton->SetActive(!canUpgrade);
    upgradeButton->SetActive(canUpgrade);
}

void UICharacterThinSlot::OnDespawned() {
    SimpleTableViewCell::OnDespawned();
    // Otherwise the listeners of one use of the cell would still be called in the next.
    onUpgradeTap.Clear();
    onInfoTap.Clear();
}

void UICharacterThinSlot::SetSelected(bool isSelected) {
    selectedTick->SetActive(isSelected);
    // Ownership is checked again because an unlocked card can belong to a character for which the
    // player has only shards.
    useButton->SetActive(!isSelected && UserCharacters::Find(item->id));
}

void UICharacterThinSlot::OnSelect() {
    if (locked) return;
    KillTweens();
    // Folded, the offset is 196; unfolded, it is 0. A tap in mid-fold finds more than 0.1 left and
    // so unfolds the card.
    if (BottomOffset() > 0.1F) {
        container->ResizeTo({0, 0}, FOLD_SECONDS);
        buttonPanel->SetActive(true);
        buttonPanel->alpha = 0;
        buttonPanel->FadeTo(1, FOLD_SECONDS);
    } else {
        container->ResizeTo({0, -FOLD}, FOLD_SECONDS);
        // The panel is switched off only after the fade, or it would vanish at once. An unfolding
        // tap stops this tween through KillTweens.
        buttonPanel->FadeTo(0, FOLD_SECONDS).OnComplete({this, [this] { buttonPanel->SetActive(false); }});
    }
}

void UICharacterThinSlot::KillTweens() const {
    Tween::KillAllOf(container);
    Tween::KillAllOf(buttonPanel);
}

}  // namespace glintrove

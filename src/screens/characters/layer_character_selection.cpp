/*
 * Shows the characters one page at a time and handles choosing, inspecting and selling shards.
 * Redraw is the centre: page turns, changes of the stored characters or items and a confirmed
 * choice all lead to it, and it updates the dots, the sell button and the cards from `pageIdx` and
 * `selectedCharacterId`. Choices go to the server first and show only after its reply. During the
 * tutorial, a routine also turns to the page of the character to be unlocked.
 */
#include "screens/characters/layer_character_selection.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/tutorial/tutorial_manager.h"
#include "data/config/game_settings.h"
#include "data/player/status.h"
#include "data/player/user_collections.h"
#include "data/rules/character_upgrades.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "screens/characters/layer_character_upgrade_info.h"
#include "screens/dialogs/layer_prompt_shard_transfer.h"
#include "screens/menu_calls.h"
#include "server/api/rpc_request_helper.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"
#include "ui/tableview/table_view_base.h"

namespace glintrove {
namespace {

// Counts characters above level 0. Levels 2, 1 and 0 make two, so the collections button stays
// disabled.
constexpr int CHARACTERS_FOR_COLLECTIONS = 3;

}  // namespace

void LayerCharacterSelection::Awake() {
    dataSource = &GetObject().Add<DataSource>();
    dataSource->Setup(*tableView, {.getItems = [this] { return CharactersOfPage(); },
                                   .onItemTapped = {this, &LayerCharacterSelection::OnItemTap},
                                   .onCellSetup = {this, &LayerCharacterSelection::SetUpCard}});
}

void LayerCharacterSelection::OnSpawned() {
    UILayer::OnSpawned();
    // Forgets the result of an earlier opening, so GetUnlockingCharacterSlot returns null until
    // the routine has found the character again.
    unlockingCharacter = nullptr;
    selectedCharacterId = StoredOrEmpty<Status>(StoreKey::STATUS)->characterId;

    const auto owned = StoredOrEmpty<UserCharacters>(StoreKey::USER_CHARACTER);
    // Opening the screen marks every stored character as read, not just those on the page in view.
    for (const UserCharacter& character : owned->items)
        GameMenuUIManager::Instance()->MarkCharAsRead(character.characterId);
    collectionButton->interactable = std::ranges::count_if(owned->items, [](const UserCharacter& c) {
                                         return c.level > 0;
                                     }) >= CHARACTERS_FOR_COLLECTIONS;

    Redraw();
    ListenToDataUpdate(StoreKey::USER_CHARACTER, {this, &LayerCharacterSelection::Redraw});
    ListenToDataUpdate(StoreKey::USER_ITEM, {this, &LayerCharacterSelection::Redraw});
    StartRoutine(FindUnlockingCharacter());
}

Routine LayerCharacterSelection::FindUnlockingCharacter() {
    // OnSpawned starts this routine before the opener has had a chance to write
    // `unlockingCharacterId`; one frame later it is there.
    co_await NextFrame();
    if (!TutorialManager::GetInstance()->IsPlaying(TutorStep::Step_Character)) co_return;

    const auto& all = GameSettings::GetInstance()->GetAllCharacterSettings();
    const auto found = std::ranges::find_if(all, [this](const auto& c) { return c->id == unlockingCharacterId; });
    // Index 9 lies on page 9 / 7 = 1. Index 21 would be page 3, past the last one, and is given up
    // below, as is an id that was not found.
    const auto page = static_cast<int>(found - all.begin()) / charactersPerPage;
    if (found == all.end() || page >= PAGE_COUNT) co_return;
    // The page is turned before the field is set, so whoever sees `unlockingCharacter` can expect
    // its card in the table.
    TurnTo(page);
    unlockingCharacter = *found;
}

LayerCharacterSelection::DataSource::Items LayerCharacterSelection::CharactersOfPage() const {
    const auto& all = GameSettings::GetInstance()->GetAllCharacterSettings();
    // Both ends are clamped to the list. With 17 characters page 2 covers 14 up to 17 instead of
    // 21; with 12 it is empty.
    const auto at = [&](int page) {
        return all.begin() + std::min<ptrdiff_t>(page * charactersPerPage, std::ssize(all));
    };
    return {at(pageIdx), at(pageIdx + 1)};
}

void LayerCharacterSelection::SetUpCard(int /*index*/, UICharacterThinSlot& card) {
    card.GetObject().name = "card_" + card.Item()->id;
    card.onInfoTap.Add({this, &LayerCharacterSelection::OnInfoTap});
    card.onUpgradeTap.Add({this, &LayerCharacterSelection::OnUpgradeTap});
    card.SetSelected(card.Item()->id == selectedCharacterId);
}

void LayerCharacterSelection::TurnTo(int page) {
    // Wraps around at both ends. The left arrow passes pageIdx + 2 rather than pageIdx - 1,
    // because % would keep a negative number negative: from page 0 it gives 2 % 3 = 2.
    pageIdx = page % PAGE_COUNT;
    Redraw();
}

void LayerCharacterSelection::Redraw() {
    for (int page = 0; page < std::ssize(pageDots); ++page) {
        pageDots[page]->color.a = page == pageIdx ? 1 : 0.5F;
        pageDots[page]->GetObject().localScale = Vec3(page == pageIdx ? 1.5F : 1);
    }
    UpdateSellButton();
    dataSource->ReloadData();
}

void LayerCharacterSelection::OnItemTap(UICharacterThinSlot& card) {
    // Copied, because the reply comes later and the card may show another character by then.
    const std::string id = card.Item()->id;
    // A character that the player does not have cannot be chosen; the tap does nothing.
    if (!UserCharacters::Find(id)) return;
    const Callback<const RPCResponse&> select{this, [this, id] {
                                                  selectedCharacterId = id;
                                                  Redraw();
                                              }};
    // The selection changes in the callback, not here, so a refused request leaves the old card
    // marked.
    RPCRequestHelper::UserUpdateCharacter(id, AlertOnFailure(WhileShown(select)));
}

void LayerCharacterSelection::OnInfoTap(UICharacterThinSlot& card) {
    spawnerCharacterUpgradeInfo->Spawn<LayerCharacterUpgradeInfo>().Init(card.Item()->id);
}

void LayerCharacterSelection::UpdateSellButton() {
    // Kept in a field so that OnSellTap prompts with the same amount that the button shows. At 0
    // the button is hidden.
    sellPriceValue = ExcessCharacterShardCoins();
    sellButton->SetActive(sellPriceValue > 0);
    sellPrice->text = std::to_string(sellPriceValue);
}

void LayerCharacterSelection::OnSellTap() {
    // The request is sent only from the prompt's callback and carries no amount; the price is just
    // for the prompt.
    spawnerCharacterShardTransfer->Spawn<LayerPromptShardTransfer>().Prompt(
        sellPriceValue, {this, [] { RPCRequestHelper::CharacterShardTransfer(BlockUntilReply()); }});
}

// Searches only the cards now in the table, so a character on another page gives null. A card
// without an item is skipped.
UICharacterThinSlot* LayerCharacterSelection::GetUnlockingCharacterSlot() const {
    for (UICharacterThinSlot* card : tableView->GetObject().GetAllInChildren<UICharacterThinSlot>()) {
        if (unlockingCharacter && card->Item() && card->Item()->id == unlockingCharacter->id) return card;
    }
    return nullptr;
}

}  // namespace glintrove

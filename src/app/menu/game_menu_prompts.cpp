/*
 * Opens the lobby's dialogs, popups and notification bar. The methods share one pattern: spawn the
 * layer from its own spawner, fill it with the texts and callbacks, and return it so that the
 * caller can go on working with it. Texts arrive ready to show, except in `AlertProblem`, which
 * takes text keys, looks them up and returns nothing.
 */
#include "app/menu/game_menu_ui_manager.h"
#include "app/states/game_state_init.h"
#include "data/tables/data_texts.h"
#include "screens/dialogs/layer_alert.h"
#include "screens/dialogs/layer_confirm_message.h"
#include "screens/dialogs/layer_prompt_not_enough_gem.h"
#include "screens/dialogs/layer_prompt_purchase.h"
#include "screens/dialogs/layer_prompt_spend_gem.h"
#include "screens/notices/layer_notification_bar.h"
#include "screens/rewards/new_item_popups.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

// The two arguments differ in kind: `text` is shown as it is, while the fallback is a key still to
// be looked up. Only an empty text falls back, so a single space would stay.
std::string TextOr(const std::string& text, const char* fallbackKey) {
    return text.empty() ? DataTexts::GetTextForKey(fallbackKey) : text;
}

}  // namespace

LayerAlert& GameMenuUIManager::Alert(const std::string& title, const std::string& content,
                                     const std::string& buttonText, Callback<> confirm, Callback<> cancel) {
    auto& alert = spawnerLayerAlert->Spawn<LayerAlert>();
    // An empty `buttonText` becomes the game's word for "confirm", so callers with nothing special
    // to say can leave it out.
    alert.Alert(title, content, TextOr(buttonText, "confirm"), std::move(confirm), std::move(cancel));
    return alert;
}

void GameMenuUIManager::AlertProblem(const std::string& textKey) {
    // The short form only adds the title key and goes through the other overload, so the check for
    // a pending restart covers it as well.
    AlertProblem("error", textKey);
}

void GameMenuUIManager::AlertProblem(const std::string& titleKey, const std::string& textKey) {
    // A call refused because the player was signed out: the prompt to restart says all, and Back must reach it.
    if (GameState_Init::IsAwaitingRestart()) return;
    Alert(DataTexts::GetTextForKey(titleKey), DataTexts::GetTextForKey(textKey));
}

LayerConfirmMessage& GameMenuUIManager::PromptConfirmMessage(const std::string& title, const std::string& content,
                                                             const std::string& buttonText, Callback<> confirm,
                                                             Callback<> cancel) {
    auto& prompt = spawnerLayerPromptConfirmMessage->Spawn<LayerConfirmMessage>();
    // Unlike in `Alert`, the button text is passed on without a fallback, so an empty one reaches
    // the layer as it is.
    prompt.Prompt(title, content, buttonText, std::move(confirm), std::move(cancel));
    return prompt;
}

UILayer& GameMenuUIManager::PromptSpendGem(const std::string& title, const std::string& content,
                                           const std::string& buttonText, int32_t gemCost, Callback<> confirm,
                                           Callback<> cancel) {
    auto& prompt = spawnerLayerPromptSpendGem->Spawn<LayerPromptSpendGem>();
    // The layer takes the cost before the button text, the other way round from this method.
    // Nothing here compares the cost with the player's gems: choosing between this prompt and
    // `PromptNotEnoughGem` is up to the caller.
    prompt.Prompt(title, content, gemCost, buttonText, std::move(confirm), std::move(cancel));
    return prompt;
}

UILayer& GameMenuUIManager::PromptNotEnoughGem(const std::string& title, const std::string& content,
                                               Callback<> goToShop) {
    auto& prompt = spawnerLayerPromptNotEnoughGem->Spawn<LayerPromptNotEnoughGem>();
    // Set on every spawn and before `Prompt`, so the layer has its way to this menu's shop by the
    // time it is filled. `goToShop` is the caller's own callback and travels separately.
    prompt.openShop = {this, &GameMenuUIManager::ToShop};
    prompt.Prompt(title, content, std::move(goToShop), "credit_shop");
    return prompt;
}

UILayer& GameMenuUIManager::PromptNotEnoughCoin(const std::string& title, const std::string& content,
                                                Callback<> goToShop) {
    // The class is the gem prompt's, but the spawner is the one built with `CoinView`; spawning
    // from the other would show the gem layout. The last argument of `Prompt` differs to match,
    // `coin_shop` in place of `credit_shop`.
    auto& prompt = spawnerLayerPromptNotEnoughCoin->Spawn<LayerPromptNotEnoughGem>();
    prompt.openShop = {this, &GameMenuUIManager::ToShop};
    prompt.Prompt(title, content, std::move(goToShop), "coin_shop");
    return prompt;
}

UILayer& GameMenuUIManager::PromptPurchase(const std::string& title, const std::string& itemName,
                                           const std::string& content, const std::string& confirmText,
                                           const std::string& cancelText, Callback<> confirm, Callback<> cancel) {
    auto& prompt = spawnerLayerPromptPurchase->Spawn<LayerPromptPurchase>();
    // Each button has its own fallback, so a caller may word just one of them: "Buy" and an empty
    // cancel text give "Buy" beside the game's word for "no".
    prompt.Prompt(title, itemName, content, TextOr(confirmText, "yes"), TextOr(cancelText, "no"), std::move(confirm),
                  std::move(cancel));
    return prompt;
}

LayerNotificationBar& GameMenuUIManager::Notify(NotificationBarType type, const std::string& title,
                                                const std::string& content, Callback<> onTap) {
    auto& bar = spawnerLayerNotificationBar->Spawn<LayerNotificationBar>();
    bar.Notify(type, title, content, std::move(onTap));
    return bar;
}

UILayer& GameMenuUIManager::PopNewReward(const Reward& reward) {
    auto& popup = spawnerLayerPopNewReward->Spawn<LayerPopNewReward>();
    popup.ShowReward(reward);
    return popup;
}

UILayer& GameMenuUIManager::PopNewCharacter(const std::string& characterID) {
    auto& popup = spawnerLayerPopNewCharacter->Spawn<LayerPopNewCharacter>();
    popup.ShowCharacter(characterID);
    return popup;
}

UILayer& GameMenuUIManager::PopNewPowerUp(const std::string& powerupID) {
    // Power-ups are presented by the skill popup, so a change to `LayerPopNewSkill` shows here
    // too.
    auto& popup = spawnerLayerPopNewSkill->Spawn<LayerPopNewSkill>();
    popup.ShowSkill(powerupID);
    return popup;
}

}  // namespace glintrove

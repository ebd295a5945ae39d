/*
 * Offers to bind a social account, or to log out once one is bound. The stored bind record decides
 * which: OnUserBind reads it and sets both buttons. Binding goes straight to the account manager,
 * while logging out first asks for confirmation, then ends both sessions and restarts the game.
 */
#include "app/menu/layer_social_network.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/states/game_state_init.h"
#include "data/player/social_records.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "match/global_game_controller.h"
#include "server/account/player_account_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

void Bind() {
    // True asks for binding to the current account; the start screen passes false to sign in
    // instead.
    PlayerAccountManager::GetInstance()->InitSocial(true);
}

void LogOut() {
    PlayerAccountManager& accounts = *PlayerAccountManager::GetInstance();
    accounts.Logout();
    // Or the next account would try to bind the same social one.
    if (auto* social = accounts.GetSocialService()) social->Logout();
    // The restart comes last, after both the game account and the social one have been logged out.
    GameState_Init::RestartGame();
}

}  // namespace

Node LayerSocialNetwork::View(LayerSocialNetwork& layer) {
    return Dialog(Title("social_title"),
                  Column(36, Paragraph("social_description", 800),
                         Row(Theme::GAP,
                             TextButton(Tone::Gold, "icons/friends", "social_bind")
                                 .Named("bindButton")
                                 .OnTap(layer, Bind)
                                 .With<CanvasGroup>()
                                 .Bind(layer.socialGroup),
                             TextButton(Tone::Rose, "icons/door", "logout")
                                 .Bind(FIELD(layer.socialLogoutButton))
                                 .OnTap(layer, &LayerSocialNetwork::OnLogoutSocialTap))),
                  {CloseButton().Named("closeButton").OnTap(layer, &UILayer::Close)});
}

void LayerSocialNetwork::OnSpawned() {
    UILayer::OnSpawned();
    ListenToDataUpdate(StoreKey::USER_BIND, {this, &LayerSocialNetwork::OnUserBind});
}

void LayerSocialNetwork::OnUserBind(const std::string&, DataUpdateEvent event, const StoredRecord&) {
    // The state is read from the store and not from the record passed in, so it comes out the same
    // for every kind of event.
    const bool isBound = StoredOrEmpty<UserBind>(StoreKey::USER_BIND)->social != 0;
    // The bind button stays visible when bound, but is half transparent and takes no taps.
    socialGroup->alpha = isBound ? 0.5F : 1;
    socialGroup->interactable = !isBound;
    socialLogoutButton->SetActive(isBound);
    // Friends are loaded only when the record was updated to a bound account, not on other events
    // that merely refresh the buttons.
    if (isBound && event == DataUpdateEvent::DataUpdated) GlobalGameController::GetInstance()->LoadFriendData();
}

void LayerSocialNetwork::OnLogoutSocialTap() {
    // LogOut is passed as the confirm callback, and no cancel callback is given, so backing out
    // changes nothing.
    GameMenuUIManager::Instance()->PromptConfirmMessage(DataTexts::GetTextForKey("alert"),
                                                        DataTexts::GetTextForKey("prompt_confirm_logout"),
                                                        DataTexts::GetTextForKey("logout"), {this, LogOut});
}

}  // namespace glintrove

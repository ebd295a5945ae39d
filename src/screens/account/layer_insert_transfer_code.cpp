/*
 * Takes a transfer code from the player, logs in with it and, if the server returns a usable
 * account, stores that account and restarts the game. OnOKTap sends the code and puts up the
 * blocking text; OnReply takes it down and either shows a warning or makes the switch. Until a
 * good reply arrives, the stored account is left as it was.
 */
#include "screens/account/layer_insert_transfer_code.h"

#include "app/menu/game_menu_ui_manager.h"
#include "app/states/game_state_init.h"
#include "core/string_extensions.h"
#include "data/tables/data_texts.h"
#include "server/account/player_account_manager.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"
#include "ui/kit/kit.h"

namespace glintrove {

// Submitting the field and tapping the button both lead to OnOKTap, so its checks hold for both.
Node LayerInsertTransferCode::View(LayerInsertTransferCode& layer) {
    constexpr int LONGEST_CODE = 40;
    const auto field = TextField("transfer_code", LONGEST_CODE).Width(820).Bind(FIELD(layer.transferCodeInput));
    field->onSubmit.Add({&layer, &LayerInsertTransferCode::OnOKTap});
    return Dialog(Title("transfer_enter_code"),
                  Column(Theme::GAP, Paragraph("transfer_warning", 960), field,
                         Paragraph({}, 960).Tint(Theme::ROSE).Bind(FIELD(layer.warningText)),
                         PrimaryButton("confirm").Named("okButton").OnTap(layer, &LayerInsertTransferCode::OnOKTap)),
                  {CloseButton().Named("closeButton").OnTap(layer, &UILayer::Close)});
}

// Clears what an earlier opening may have left: the typed code and the warning.
void LayerInsertTransferCode::OnSpawned() {
    UILayer::OnSpawned();
    transferCodeInput->SetText("");
    transferCodeInput->Focus();
    warningText->SetActive(false);
}

void LayerInsertTransferCode::OnOKTap() {
    const std::string code = Trim(transferCodeInput->Text());
    // A code of nothing but spaces is empty after Trim, and no request is sent for it.
    if (code.empty()) return;
    // Goes up before the request, so that the reply, however soon it comes, finds it there to take
    // down.
    GameMenuUIManager::Instance()->blockRayCastWithLoadingText->SetActive(true);
    RPCRequestHelper::UserLogin(code, "", "", "", {this, &LayerInsertTransferCode::OnReply});
}

void LayerInsertTransferCode::OnReply(const RPCResponse& response) {
    // Comes before the branches, so the block is lifted on failure as well as on success.
    GameMenuUIManager::Instance()->blockRayCastWithLoadingText->SetActive(false);
    // The present account is given up only for one that is whole.
    const auto account = response.IsSuccess() ? RPCResponseHelper::GetUserLoginResponse(response) : UserLoginResponse{};
    // A failed reply leaves an empty UserLoginResponse with no token, so this one test catches
    // both a refusal and an incomplete account.
    if (account.userId == 0 || account.userToken.empty()) {
        Log::Warn("A transfer code was not accepted");
        warningText->text =
            DataTexts::GetTextForKey(response.error.msg.empty() ? RPCResponse::NO_ANSWER : response.error.msg);
        warningText->SetActive(true);
        return;
    }
    Log::Info("Signed in with a transfer code");
    // Must be stored before RestartGame, which is to start with the new account.
    PlayerAccountManager::GetInstance()->SetAccountInfo(std::to_string(account.userId), account.userToken);
    Close();
    GameState_Init::RestartGame();
}

}  // namespace glintrove

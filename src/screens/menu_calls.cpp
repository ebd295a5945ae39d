/*
 * Wraps the callbacks of server calls, so that a failure brings an alert and a success runs the
 * caller's code.
 */
#include "screens/menu_calls.h"

#include "app/menu/game_menu_ui_manager.h"
#include "server/rpc/rpc_response.h"

namespace glintrove {

Callback<const RPCResponse&> BlockUntilReply(Callback<const RPCResponse&> onSuccess) {
    GameMenuUIManager* const menu = GameMenuUIManager::Instance();
    menu->blockRayCastWithLoadingText->SetActive(true);
    return {menu, [menu, finish = AlertOnFailure(std::move(onSuccess))](const RPCResponse& response) {
                // The block is lifted before `finish` runs, and on failure too, so an alert or a
                // popup opened by it can be tapped at once.
                menu->blockRayCastWithLoadingText->SetActive(false);
                finish(response);
            }};
}

Callback<const RPCResponse&> AlertOnFailure(Callback<const RPCResponse&> onSuccess) {
    GameMenuUIManager* const menu = GameMenuUIManager::Instance();
    return {menu, [menu, onSuccess = std::move(onSuccess)](const RPCResponse& response) {
                response.IsSuccess() ? onSuccess(response) : menu->AlertProblem(response.error.msg);
            }};
}

Callback<const RPCResponse&> PendingCall::Reply() const {
    // The lambda holds its own share of the outcome, so a late reply still has somewhere to write
    // after the PendingCall is gone.
    return {Forever(), [outcome = outcome, alert = AlertOnFailure()](const RPCResponse& response) {
                *outcome = response.IsSuccess();
                alert(response);
            }};
}

}  // namespace glintrove

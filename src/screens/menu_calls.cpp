#include "screens/menu_calls.h"

#include "app/menu/game_menu_ui_manager.h"
#include "server/rpc/rpc_response.h"

namespace glintrove {

Callback<const RPCResponse&> BlockUntilReply(Callback<const RPCResponse&> onSuccess) {
    GameMenuUIManager* const menu = GameMenuUIManager::Instance();
    menu->blockRayCastWithLoadingText->SetActive(true);
    return {menu, [menu, onSuccess = std::move(onSuccess)](const RPCResponse& response) {
                menu->blockRayCastWithLoadingText->SetActive(false);
                if (response.IsSuccess()) {
                    onSuccess(response);
                } else {
                    menu->AlertProblem(response.error.msg);
                }
            }};
}

}  // namespace glintrove

/*
 * Sends the request that opens a chest and shows the reply's rewards on a freshly spawned layer. A
 * chest paid for by a video takes the same path, with the transaction id of the video's reward in
 * the request.
 */
#include "screens/chests/open_chest.h"

#include "app/ads/ad_helper.h"
#include "app/menu/game_menu_ui_manager.h"
#include "screens/chests/layer_chest_open.h"
#include "screens/menu_calls.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {

void OpenChest(const std::string& chestKey, CHEST_TYPE type, const std::optional<std::string>& transactionId,
               Callback<> onPresented) {
    GameMenuUIManager* const menu = GameMenuUIManager::Instance();
    // Captures by value, because it runs on the reply, when the arguments may be gone. The menu is
    // the receiver, so nothing here depends on the caller's screen.
    const auto present = [menu, type, onPresented](const RPCResponse& response) {
        menu->spawnerLayerChestOpen->Spawn<LayerChestOpen>().ShowRewardsWithChestType(
            RPCResponseHelper::GetChestOpenResponse(response).reward, type);
        onPresented();
    };
    RPCRequestHelper::ChestOpen(chestKey, transactionId, BlockUntilReply({menu, present}));
}

void WatchVideoForChest(const std::string& channel, Callback<> onVideoEnd) {
    const auto onEnd = [onVideoEnd](AdState, const std::optional<AdReward>& reward) {
        // Without a reward no request goes out, but the caller is still told that the video is
        // over. That call does not wait for the chest to be presented.
        if (reward) OpenChest("character_chest", CHEST_TYPE::AD, reward->transactionId);
        onVideoEnd();
    };
    AdHelper::ShowAd(AdHelper::AD_ID_OPEN_CHEST, channel, {GameMenuUIManager::Instance(), onEnd});
}

}  // namespace glintrove

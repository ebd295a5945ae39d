/*
 * Offers the two ends of an account transfer. One button requests a code from the server and shows
 * it in the label; the other opens LayerInsertTransferCode, where a code from another device is
 * typed in. The code lives only in the label's text, which is emptied whenever the layer is opened
 * or left for the other one.
 */
#include "screens/account/layer_link_device.h"

#include "screens/account/layer_insert_transfer_code.h"
#include "screens/menu_calls.h"
#include "server/api/rpc_request_helper.h"
#include "server/api/rpc_response_helper.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {

// The spawner is added beside the dialog's content and bound to the field through which
// OnInsertTransferCodeTap opens the next layer.
Node LayerLinkDevice::View(LayerLinkDevice& layer) {
    return Dialog(Title("transfer_title"),
                  Column(Theme::GAP, Paragraph("transfer_hint", 960),
                         Well().Size(960, 130).Add(
                             Text({}, 68, Theme::VIOLET).Fill(16).Bind(FIELD(layer.transferCodeText))),
                         Row(Theme::GAP,
                             TextButton(Tone::Green, "icons/key", "transfer_get_code")
                                 .Width(468)
                                 .Named("generateButton")
                                 .OnTap(layer, &LayerLinkDevice::OnGenerateTransferCodeTap),
                             TextButton(Tone::Blue, "icons/pencil", "transfer_enter_code")
                                 .Width(468)
                                 .Named("insertButton")
                                 .OnTap(layer, &LayerLinkDevice::OnInsertTransferCodeTap))),
                  {CloseButton().Named("closeButton").OnTap(layer, &UILayer::Close)})
        .Add(Spawner<LayerInsertTransferCode>().Bind(layer.spawnerLayerInsertTransferCode));
}

void LayerLinkDevice::OnSpawned() {
    UILayer::OnSpawned();
    transferCodeText->text.clear();
}

// Each tap sends a new request. ShowCode overwrites the label, so only the latest code is to be
// seen.
void LayerLinkDevice::OnGenerateTransferCodeTap() {
    RPCRequestHelper::UserGenerateTransferCode(BlockUntilReply({this, &LayerLinkDevice::ShowCode}));
}

// Can be const because it changes the label behind the Ref, not the layer itself.
void LayerLinkDevice::ShowCode(const RPCResponse& response) const {
    transferCodeText->text = Literal(RPCResponseHelper::GetUserGenerateTransferCodeResponse(response).userTransferCode);
}

void LayerLinkDevice::OnInsertTransferCodeTap() {
    // The label is cleared once the other layer is open, so no old code is there when the player
    // comes back.
    spawnerLayerInsertTransferCode->StartSpawnNodeAndActivate();
    transferCodeText->text.clear();
}

}  // namespace glintrove

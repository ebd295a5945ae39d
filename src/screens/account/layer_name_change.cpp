/*
 * Lets the player type a new name and sends it to the server. OnSpawned sets up the field's rules
 * each time the layer opens, and OnOKTap trims the text, sends it and hands the reply on to a
 * handler that can close the layer.
 */
#include "screens/account/layer_name_change.h"

#include "core/string_extensions.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/settings.h"
#include "platform/drawn_characters.h"
#include "screens/menu_calls.h"
#include "server/api/rpc_request_helper.h"
#include "ui/kit/kit.h"

namespace glintrove {

// The limit of 0 is only a start value; OnSpawned sets the real one from the stored settings.
Node LayerNameChange::View(LayerNameChange& layer) {
    const auto field = TextField("rename_placeholder", 0).Width(760).Bind(FIELD(layer.playerNameInputField));
    field->onSubmit.Add({&layer, &LayerNameChange::OnOKTap});
    return Dialog(Title("rename_title"),
                  Column(36, field, PrimaryButton("confirm").Named("okButton").OnTap(layer, &LayerNameChange::OnOKTap)),
                  {CloseButton().Named("closeButton").OnTap(layer, &UILayer::Close)});
}

void LayerNameChange::OnSpawned() {
    UILayer::OnSpawned();
    playerNameInputField->characterLimit =
        static_cast<int>(StoredOrEmpty<Settings>(StoreKey::SETTING)->userNameLengthMax);
    // Refuses a character that DrawnCharacters does not draw, so that it cannot be typed into a
    // name.
    playerNameInputField->acceptsCharacter = [](char32_t character) {
        return DrawnCharacters::Shipped().Draws(character);
    };
    playerNameInputField->SetText("");
    playerNameInputField->Focus();
}

void LayerNameChange::OnOKTap() {
    const std::string name = Trim(playerNameInputField->Text());
    if (name.empty()) return;
    // BlockUntilReply runs here, while the lambda is being made and before the request is sent.
    // The lambda adds a log line and must then call `finish`, or the wrapped handler would never
    // hear of the reply.
    const auto onReply = [finish = BlockUntilReply({this, &UILayer::Close})](const RPCResponse& response) {
        Log::Info("{}", response.IsSuccess() ? "Player Name Changed!" : "Cannot Change Player Name!");
        finish(response);
    };
    RPCRequestHelper::UserUpdateName(name, {this, onReply});
}

}  // namespace glintrove

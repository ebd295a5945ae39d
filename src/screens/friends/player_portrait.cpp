/*
 * Shows a character icon at once and puts a downloaded picture in its place if one arrives. Show
 * resets the portrait and starts the routine, which waits frame by frame for the transfer.
 */
#include "screens/friends/player_portrait.h"

#include "core/pool_helper.h"
#include "data/config/game_settings.h"
#include "engine/render/bitmap.h"
#include "platform/http/http_client.h"
#include "platform/services/address_opener.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_node.h"

namespace glintrove {

Node PlayerPortrait::View(PlayerPortrait& portrait) {
    return Group(
        Group().Fill().Bind(portrait.iconContainer),
        Picture().Set(&Image::fit, Image::Fit::Cover).Set(&Image::cornerRadius, 20).Fill().Bind(portrait.picture));
}

void PlayerPortrait::Show(const std::string& characterId, const std::string& pictureUrl) {
    // Stopping comes first, or an earlier download could still put the previous player's picture
    // over the new one.
    download.Stop();
    picture->sprite = {};
    iconContainer->SetActive(true);
    if (IsWebAddress(pictureUrl)) download = StartRoutine(LoadURLImage(pictureUrl));

    // The exchange stores the new id and yields the old one. For the same character the spawned
    // icon is kept.
    if (std::exchange(shownCharacterId, characterId) == characterId) return;
    DespawnChildren(*iconContainer);
    if (const auto character = GameSettings::GetInstance()->GetCharacterSettings(characterId)) {
        PoolHelper::QuickSpawn(PoolType::UI, character->displayIconTemplate, iconContainer);
    }
}

// The address is taken by value since the routine outlives the caller's string. A failed transfer
// or an undecodable body leaves the icon showing.
Routine PlayerPortrait::LoadURLImage(std::string url) {
    const auto transfer = Shared<HttpClient>().Send({.url = std::move(url)});
    while (!transfer->isDone) co_await NextFrame();
    if (auto bitmap = transfer->Succeeded() ? Bitmap::Decode(transfer->body) : std::nullopt) {
        picture->sprite = Sprite::Of(std::move(*bitmap));
        iconContainer->SetActive(false);
    }
}

}  // namespace glintrove

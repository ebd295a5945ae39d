/*
 * Asks the server for a new language and, once it agrees, records it for the current user,
 * rebuilds the text lookup and redraws the localized components. After a failure the user's
 * language and the lookup stay as they were.
 */
#include "server/localization/localization_manager.h"

#include "data/player/user.h"
#include "data/tables/data_texts.h"
#include "platform/log.h"
#include "server/api/rpc_request_helper.h"
#include "server/storage/storage_manager.h"

namespace glintrove {

void LocalizationManager::UpdateAllLocalizationUI() {
    using enum LocalizationEvent;
    for (const LocalizationEvent event : {Text, Image, RawImage, RichTextUI}) NotifyLocalizationEvent(event);
}

void LocalizationManager::SwitchLanguage(const std::string& language, Callback<const RPCResponse&> onReply) {
    // Set before the reply and not put back on failure, so notifications carry the language last
    // asked for.
    currentLanguage = language;
    const auto finish = [this, language, onReply = std::move(onReply)](const RPCResponse& response) {
        if (response.IsSuccess()) {
            Log::Info("Switch language to : {}", language);
            User::Current()->language = language;
            // The refresh is handed over as the callback, so that components redraw from the new
            // lookup and not from the old one.
            DataTexts::BuildLookup({this, &LocalizationManager::UpdateAllLocalizationUI});
        } else {
            Log::Warn("Failed to switch language to : {}", language);
        }
        onReply(response);
    };
    RPCRequestHelper::UserUpdateLanguage(language, {this, finish});
}

bool LocalizationManager::LocalizationReady() {
    const StorageManager* store = StorageManager::GetInstance();
    return store && store->IsDBReady();
}

}  // namespace glintrove

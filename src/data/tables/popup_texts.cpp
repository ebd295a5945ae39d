/*
 * Builds a pop-up's title and message by looking up the text key and then filling in the pop-up's
 * replacements.
 */
#include "data/tables/popup_texts.h"

#include "core/string_extensions.h"
#include "data/tables/data_texts.h"
#include "server/rpc/rpc_response.h"

namespace glintrove {
namespace {

std::string Localize(const std::string& key, const RPCResponseExtraPopup& popup) {
    std::string text = DataTexts::GetTextForKey(key);
    for (const RPCResponseTextValues& replacement : popup.replace) {
        // An empty key names nothing to replace. Later replacements also act on the text that
        // earlier ones put in, so their order matters.
        if (!replacement.key.empty()) text = ReplaceAll(text, replacement.key, replacement.text);
    }
    return text;
}

}  // namespace

std::string Extensions::GetLocalizedTitle(const RPCResponseExtraPopup& popup) {
    return Localize(popup.title, popup);
}

std::string Extensions::GetLocalizedMessage(const RPCResponseExtraPopup& popup) {
    return Localize(popup.msg, popup);
}

}  // namespace glintrove

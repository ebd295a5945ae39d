/*
 * Turns text keys into words of the display language through a hash lookup kept in one shared
 * `TextState`. The lookup is filled from stored texts, either by `BuildLookup`, which can wait for
 * them, or by the first `GetTextForKey` that finds them. Until then the English texts serve.
 */
#include "data/tables/data_texts.h"

#include <optional>
#include <unordered_map>

#include "core/string_extensions.h"
#include "data/stored_items.h"
#include "engine/scene/shared.h"
#include "engine/text/font.h"
#include "platform/log.h"
#include "server/localization/localization_manager.h"

namespace glintrove {

namespace {

constexpr const char* SHIPPED_LANGUAGE = "en";

struct TextState : Tracked {
    std::string currentLanguage = SHIPPED_LANGUAGE;
    std::optional<std::unordered_map<std::string, std::string>> textLookup;
    /// Those who wait for the current language's texts.
    Event<> onBuilt;

    void OnTexts(const std::string& key, DataUpdateEvent event, const std::shared_ptr<GeneralStorage>& record) {
        if (event != DataUpdateEvent::DataUpdated && event != DataUpdateEvent::NoUpdate) return;
        const auto texts = record->GetModel<DataTexts>();
        // Texts of a language that was current when they were requested but no longer is are
        // ignored, and the listener stays for the right ones.
        if (!texts || key != StoreKey::Texts(currentLanguage)) return;
        StorageManager::GetInstance()->RemoveDataListener({this, &TextState::OnTexts});
        DataTexts::BuildLookUpInternal(*texts);
        // The waiting callbacks are moved out before they run, so one that calls `BuildLookup`
        // again joins a fresh list and is not lost.
        std::exchange(onBuilt, {})();
    }
};

std::string ShippedText(const std::string& key) {
    const auto text = FindStored<DataTexts>(StoreKey::Texts(SHIPPED_LANGUAGE), &DataText::key, key);
    return text ? text->text : key;
}

}  // namespace

MemberList DataText::Members() {
    return {{"key", key}, {"text", text}};
}

MemberList DataTexts::Members() {
    return {{"items", items}};
}

std::string DataTexts::GetTextForKey(const std::string& key) {
    // A reference to the shared optional itself, so the lookup that `BuildLookUpInternal` puts
    // there below is visible through it.
    const auto& lookup = Shared<TextState>().textLookup;
    if (!lookup) {
        const auto texts = Stored<DataTexts>(StoreKey::Texts(CurrentLanguage()));
        // Nothing is cached here, so each later call tries the current language again.
        if (!texts) return ShippedText(key);
        BuildLookUpInternal(*texts);
    }
    const auto entry = lookup->find(key);
    if (entry != lookup->end()) return entry->second;
    if (!key.empty() && key.find(' ') == std::string::npos) Log::Error("No text for the key \"{}\"", key);
    return key;
}

std::string DataTexts::Format(const std::string& key, std::string_view value) {
    return ReplaceAll(GetTextForKey(key), "{0}", value);
}

bool DataTexts::HasLookup() {
    return Shared<TextState>().textLookup.has_value();
}

const std::string& DataTexts::CurrentLanguage() {
    return Shared<TextState>().currentLanguage;
}

void DataTexts::SetCurrentLanguage(std::string language) {
    Font* traditional = Font::Named("traditional");
    Font* simplified = Font::Named("simplified");
    if (language == Language::TRADITIONAL_CHINESE) Font::Named("main")->SetFallbacks({traditional, simplified});
    if (language == Language::SIMPLIFIED_CHINESE) Font::Named("main")->SetFallbacks({simplified, traditional});
    Shared<TextState>().currentLanguage = std::move(language);
}

void DataTexts::BuildLookup(Callback<> callback) {
    auto& state = Shared<TextState>();
    // Added before the request, because texts that are already stored are answered at once and the
    // callback must be in the list by then.
    state.onBuilt.Add(std::move(callback));
    StorageManager::GetInstance()->GetData(StoreKey::Texts(state.currentLanguage), DataActuality::Local,
                                           {&state, &TextState::OnTexts});
}

void DataTexts::BuildLookUpInternal(const DataTexts& texts) {
    // `emplace` discards the former lookup, so no text of another language lingers. If a key
    // occurs twice, the later entry wins.
    auto& lookup = Shared<TextState>().textLookup.emplace();
    for (const DataText& entry : texts.items) lookup[entry.key] = entry.text;
}

}  // namespace glintrove

#pragma once

#include "core/notification_center.h"
#include "core/singleton.h"

namespace glintrove {

class LocalizationManager;
struct RPCResponse;

namespace Language {
constexpr const char* ENGLISH = "en";
constexpr const char* TRADITIONAL_CHINESE = "zh-TW";
constexpr const char* SIMPLIFIED_CHINESE = "zh-CN";
/// The preference that holds the display language.
constexpr const char* PREFERENCE = "language";
}  // namespace Language

/// The kind of localized component that a refresh is meant for.
enum class LocalizationEvent { Text, Image, RawImage, RichTextUI };

using LocalizationEventNotificationCenter =
    NotificationCenter<LocalizationEvent, LocalizationManager&, const std::string&>;

/// Switches the player's language with the server, and tells the localized components when to redraw.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    using Handler = LocalizationEventNotificationCenter::NotificationHandler;

    /// A handler lapses with its owner.
    void ListenLocalizationEvent(LocalizationEvent event, Handler handler) {
        center.AddListener(event, std::move(handler));
    }
    void RemoveLocalizationEventListener(const Handler& handler) { center.RemoveListener(handler); }
    void NotifyLocalizationEvent(LocalizationEvent event) { center.Notify(event, *this, currentLanguage); }
    void UpdateAllLocalizationUI();

    /// The texts follow the language that the server confirms in the "status" record. `onReply` runs last.
    void SwitchLanguage(const std::string& language, Callback<const RPCResponse&> onReply = {});

    /// Until a language's own texts are stored, the shipped ones serve.
    static bool LocalizationReady();

private:
    /// The language last asked for; empty before the first switch.
    std::string currentLanguage;
    LocalizationEventNotificationCenter center;
};

}  // namespace glintrove

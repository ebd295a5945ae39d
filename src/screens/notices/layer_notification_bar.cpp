/*
 * Slides a notification banner in from the right, fills it with a title, text, icon and colour,
 * and takes it away after a short stay or a tap. View builds the nodes and binds them to the
 * layer's fields, which OnSpawned and Notify then write to, so the nodes must exist before either
 * runs. The timer and the tap both end in Close.
 */
#include "screens/notices/layer_notification_bar.h"

#include "app/menu/game_menu_ui_manager.h"
#include "core/routines/component_routines.h"
#include "data/tables/data_texts.h"
#include "ui/kit/kit.h"
#include "ui/nodes/ui_spawner.h"

namespace glintrove {
namespace {

constexpr Vec2 OUTSIDE{1361, 293};
constexpr Vec2 INSIDE{586.8F, 293};
constexpr float SLIDE_SECONDS = 0.4F;
// Counted from the spawn, so it includes the slide in: 2.5 s less 0.4 s leaves the bar at rest for
// about 2.1 s.
constexpr double STAY_SECONDS = 2.5;

const char* IconOf(NotificationBarType type) {
    switch (type) {
        case NotificationBarType::Mission: return "icons/scroll";
        case NotificationBarType::Achievement: return "icons/medal";
        case NotificationBarType::PlayerInfo: return "kit/star";
        default: return "icons/trophy";
    }
}

Tone ToneOf(NotificationBarType type, const std::string& title) {
    if (type != NotificationBarType::Channel) return Tone::Violet;
    // A channel bar tells good news from bad by its localized title, so the caller must pass
    // exactly the text of "channel_up" to get green.
    return title == DataTexts::GetTextForKey("channel_up") ? Tone::Green : Tone::Rose;
}

}  // namespace

Node LayerNotificationBar::View(LayerNotificationBar& layer) {
    layer.ignoreBackButton = true;
    return Group(
        Tappable(Raised(Tone::Violet).Bind(layer.bgImage))
            .Size(720, 180)
            .Bind(FIELD(layer.dialog))
            .OnTap(layer, &LayerNotificationBar::OnBarTap)
            .Add(Icon({}, 104).At(-276, 8).Bind(FIELD(layer.icon)),
                 Flush(LEFT, Outlined({}, 44, Theme::SUN)).Size(530, 54).At(62, 42).Bind(FIELD(layer.titleText)),
                 Flush(LEFT, Text({}, 30, WHITE))
                     .Set(&Label::wraps, true)
                     .Size(530, 76)
                     .At(62, -22)
                     .Bind(FIELD(layer.contentText))));
}

void LayerNotificationBar::OnSpawned() {
    UILayer::OnSpawned();
    navigatedToOtherLayer = false;
    dialog->SetLocalPosition(OUTSIDE);
    dialog->LocalMoveTo(INSIDE, SLIDE_SECONDS);
    autoCloseRoutine = RunAfter(this, STAY_SECONDS, [this] { Close(); });
}

void LayerNotificationBar::Notify(NotificationBarType barType, const std::string& title, const std::string& content,
                                  Callback<> onTap) {
    type = barType;
    onTapCallback = std::move(onTap);
    bgImage->sprite = RaisedSprite(ToneOf(type, title));
    icon->sprite = Sprite::Named(IconOf(type));
    titleText->text = title;
    contentText->text = content;
}

void LayerNotificationBar::OnBarTap() {
    if (IsClosing()) return;
    onTapCallback();
    GameMenuUIManager& menu = *GameMenuUIManager::Instance();
    // Set before a screen opens, and taken back for the types that lead nowhere: None, Channel and
    // Season.
    navigatedToOtherLayer = true;
    switch (type) {
        case NotificationBarType::PlayerInfo: menu.OnPlayerNameClick(); break;
        case NotificationBarType::Mission: menu.spawnerLayerQuest->SpawnNode(); break;
        case NotificationBarType::Achievement: menu.spawnerLayerAchievement->SpawnNode(); break;
        default: navigatedToOtherLayer = false;
    }
    Close();
}

void LayerNotificationBar::OnClose() {
    // The timer may still be pending after a tap, and the slide in may still be running; both must
    // end before the slide out takes over the dialog's position.
    StopRoutineIfExist(autoCloseRoutine);
    Tween::KillAllOf(dialog);
    dialog->LocalMoveTo(OUTSIDE, SLIDE_SECONDS).OnComplete({this, [this] { UILayer::OnClose(); }});
}

}  // namespace glintrove

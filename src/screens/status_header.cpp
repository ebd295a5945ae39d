/*
 * Shows the player's level, experience, coins and gems, and keeps them current. Enabling the
 * header subscribes it to the stored status and disabling it unsubscribes, so the two must stay
 * paired. Both a change and the enabling itself end in the same full refresh.
 */
#include "screens/status_header.h"

#include "data/config/game_settings.h"
#include "data/player/status.h"
#include "data/store_keys.h"
#include "data/stored_items.h"
#include "data/tables/data_texts.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node BalancePill(const std::string& icon, NodeOf<Label> figure) {
    // The icon is taller than the pill, 78 against 66, and sticks out 14 to the left. The figure
    // is shifted by 22 to make room for it.
    return Plate(Theme::NIGHT, 33)
        .Size(270, 66)
        .Add(Icon(icon, 78).Anchor(LEFT).At(-14, 0), figure.Width(170).At(22, 0));
}

Node StatusHeader::View(StatusHeader& header) {
    return Row(40,
               Row(6, Icon("kit/star", 92).Add(Outlined({}, 36).At(0, -4).Bind(FIELD(header.levelText))),
                   ProgressBar(BarFill().Bind(FIELD(header.playerExpFillImage)))
                       .Size(230, 40)
                       .Add(Outlined({}, 28).Bind(FIELD(header.playerExpText)))),
               BalancePill("icons/coin", Text({}, 42, WHITE).Bind(FIELD(header.coinText))),
               BalancePill("icons/gem", Text({}, 42, WHITE).Bind(FIELD(header.gemText))))
        .Anchor(TOP_RIGHT)
        .At(-40, 0)
        .Height(Theme::HEADER_HEIGHT);
}

void StatusHeader::OnEnable() {
    StorageManager::GetInstance()->ListenDataWithNotificationHandler(StoreKey::STATUS,
                                                                     {this, &StatusHeader::RefreshStatus});
    // Changes made while the header was disabled were not heard, so it catches up at once.
    RefreshStatus();
}

void StatusHeader::OnDisable() {
    // `Existing` may give null, in which case there is no store left to unsubscribe from.
    if (StorageManager* store = StorageManager::Existing()) store->RemoveDataListenersOf(this);
}

void StatusHeader::RefreshStatus() {
    const auto status = StoredOrEmpty<Status>(StoreKey::STATUS);
    const int64_t needed = GameSettings::GetInstance()->GetLevelUpExpForLevel(status->level);
    coinText->text = std::to_string(status->coin);
    gemText->text = std::to_string(status->credit);
    levelText->text = std::to_string(status->level);
    // A need of 0 or less marks the top level: the text says so and the bar is full, which also
    // avoids dividing by zero. Otherwise 50 of 200 reads "50/200" and fills 0.25.
    playerExpText->text = needed > 0 ? fmt::format("{}/{}", status->exp, needed) : DataTexts::GetTextForKey("max");
    playerExpFillImage->fillAmount = needed > 0 ? static_cast<float>(status->exp) / static_cast<float>(needed) : 1;
}

}  // namespace glintrove

/*
 * Keeps the golden chest's display up to date by reading the current user once a second, from the
 * moment the component is enabled. View binds the labels and the machine, and Refresh decides
 * which of them show.
 */
#include "screens/chests/chest_open_timer.h"

#include "data/player/user.h"
#include "data/tables/data_chests.h"
#include "screens/chests/chest_figures.h"
#include "ui/kit/kit.h"

namespace glintrove {

Node ChestOpenTimer::View(ChestOpenTimer& timer) {
    const auto pill = [] { return Plate(Theme::NIGHT.WithA(0.8F), 25).Size(180, 50); };
    return Group(ChestMachine(CHEST_TYPE::GOLDEN).Scale(0.4F).At(0, -84).Bind(FIELD(timer.skeletonGraphic)),
                 pill().At(0, -106).Add(Icon("icons/ticket", 52).At(-62, 0),
                                        Text({}, 32, WHITE).Width(110).At(24, 0).Bind(FIELD(timer.ticketText))),
                 Pulsing(Outlined("open", 44, Theme::SUN).At(0, -104).Hidden().Bind(FIELD(timer.readyText))),
                 pill().At(0, 158).Hidden().Add(Text({}, 30, WHITE).Width(160).Bind(FIELD(timer.text))))
        .Size(200, 270);
}

Routine ChestOpenTimer::RefreshEverySecond() {
    while (true) {
        Refresh();
        co_await Seconds(1);
    }
}

void ChestOpenTimer::Refresh() {
    const auto user = User::Current();
    // Without a status there are no figures to show, so the display stays as it is until a later
    // second.
    if (!user->status) return;
    const int32_t needed = DataChests::GetGoldenChestTicketRequirement();
    const bool hasTickets = user->Tickets() >= needed;
    ticketText->text = fmt::format("{}/{}", user->Tickets(), needed);
    // The label sits in a pill, so the parent is switched to hide the background along with the
    // text.
    ticketText->GetObject().Parent()->SetActive(!hasTickets);
    readyText->SetActive(hasTickets);
    text->text = user->GetGoldenChestTimeText();
    text->GetObject().Parent()->SetActive(user->GoldenChestCount() < DataChests::GetGoldenChestMaxCount());
    // Enough tickets alone bring up the ready text; the chest hops only if one is in stock as
    // well.
    ShowChestReady(*skeletonGraphic, hasTickets && user->GoldenChestCount() > 0);
}

}  // namespace glintrove

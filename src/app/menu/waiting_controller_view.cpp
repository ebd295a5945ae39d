/*
 * Builds the matching view's nodes and binds them to the fields of WaitingController, which then
 * fills, shows and hides them. The outer blocker starts hidden and stays in place, while the
 * canvas-sized picture inside it is the `screen` that the controller moves and scales. Neither
 * button calls the controller: one goes to the matchmaking menu, the other to the local player's
 * data transfer object.
 */
#include "app/menu/menu_matchmaking.h"
#include "app/menu/waiting_controller.h"
#include "engine/animation/animator.h"
#include "match/net/data_transfer_controller.h"
#include "screens/friends/player_portrait.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

// How far each card's centre lies from the middle. Cards 520 wide at -470 and 470 have their inner
// edges at -210 and 210, which leaves a gap of 420 for the "VS".
constexpr float SLOT_X = 470;
constexpr float SLOT_Y = 110;

Node PlayerCard(WaitingController::Slot& slot, Tone tone) {
    return Popping(Raised(tone)
                       .Size(520, 560)
                       .Bind(slot.panel)
                       .Add(Glow(WHITE.WithA(0.7F), 480).At(0, 60),
                            Compose<PlayerPortrait>().Size(380).At(0, 60).Bind(slot.portrait),
                            NameLabel(Outlined({}, 60)).Size(440, 80).At(0, -190).Bind(FIELD(slot.playerName)),
                            Icon({}, 64).Anchor(TOP_LEFT).At(28, -28).Bind(slot.gender)));
}

// Has the size of a PlayerCard and is placed where the second one goes, so the arriving player
// takes over its place without a jump in the layout.
Node Searching() {
    return Plate(Theme::NIGHT.WithA(0.55F), 44)
        .Size(520, 560)
        .Add(Bobbing(Rocking(Icon("icons/magnifier", 220), 12, 1.3F), {60, 10}, 2.6F).At(0, 60),
             Outlined("matching_searching").Size(460, 80).At(0, -190));
}

Node Versus(WaitingController& view) {
    // The sign shrinks from four times its size to its own in 0.3 seconds, with a bounce, and is
    // fully opaque after the first 0.15. The trigger name must match the one that PlayVS sets.
    const auto slam = AnimationClip().Scale({}, {{0, 4}, {0.3F, 1, Ease::OutBounce}}).Alpha({}, {{0, 0}, {0.15F, 1}});
    return Group(Rays(Theme::SUN, 700), Outlined(Verbatim("VS"), 240, Theme::SUN))
        .Bind(FIELD(view.playerVSEffect))
        .With<Animator>(AnimatorStates{{.name = "Slam", .clip = slam, .trigger = "play"}})
        .Bind(view.VSAnim);
}

}  // namespace

Node WaitingController::View(WaitingController& view) {
    const auto cancel = [] { MenuMatchmaking::Instance()->Dismiss(); };
    const auto startNow = [] {
        // Without a control for the local player the tap does nothing.
        if (auto* self = DataTransferController::GetSelfControl()) self->TestStartGameNow();
    };
    const Node screen =
        Picture()
            .Size(CANVAS_WIDTH, CANVAS_HEIGHT)
            .Bind(view.screen)
            .Bind(FIELD(view.page))
            .Add(Outlined({}, Theme::BODY_SIZE).Size(1600, 60).At(0, 460).Bind(FIELD(view.waitText)),
                 Outlined(Verbatim("VS"), 140, Theme::LILAC).At(0, SLOT_Y),
                 PlayerCard(view.slots[0], Tone::Blue).At(-SLOT_X, SLOT_Y),
                 Searching().At(SLOT_X, SLOT_Y).Bind(FIELD(view.searching)),
                 PlayerCard(view.slots[1], Tone::Rose).At(SLOT_X, SLOT_Y), Versus(view).At(0, SLOT_Y),
                 Plate(Theme::NIGHT.WithA(0.6F), 55)
                     .Size(1460, 110)
                     .At(0, -260)
                     .Add(Icon("powerups/hint", 72).Anchor(LEFT).At(28, 0),
                          Text({}, Theme::BODY_SIZE, WHITE).Fill({120, 10, 40, 10}).Bind(FIELD(view.tips))),
                 Row(32, CancelButton("cancel").Bind(FIELD(view.CancelBtn)).OnTap(view, cancel),
                     TextButton(Tone::Green, "icons/robot", "matching_start_now")
                         .Width(560)
                         .Bind(FIELD(view.StartWithAIBtn))
                         .OnTap(view, startNow))
                     .At(0, -420));
    return Blocker().Hidden().Add(screen);
}

}  // namespace glintrove

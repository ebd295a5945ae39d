/*
 * Builds the older chest page and the animator states that drive it. Showing leads to a waiting
 * loop that polls the page for a tap; a gain plays and returns to that loop, while hiding ends in
 * a state that polls nothing. The page's methods steer this by triggers, so the trigger names here
 * must match the ones they set.
 */
#include "app/menu/game_menu_ui_manager.h"
#include "engine/animation/animator.h"
#include "screens/chests/open_chest_controller.h"
#include "screens/chests/particle_motion_controller.h"
#include "ui/kit/kit.h"

namespace glintrove {

namespace {

NodeOf<ParticleMotionController> Flight(const Sprite& picture, const Ref<Object>& target) {
    return Compose<ParticleMotionController>()
        .Set(&ParticleMotionController::particleMat, picture)
        .Set(&ParticleMotionController::TargetPosition, target);
}

AnimatorStates States(OpenChestController& page, Node sheet, Node gain) {
    constexpr float SECONDS = 0.3F;
    // Scales the gain to nothing, so loot from an earlier opening does not show beside the closed
    // chest.
    const auto show = AnimationClip().Shown(sheet, 0).Alpha(sheet, {{0, 0}, {SECONDS, 1}}).Scale(gain, {{0, 0}});
    // Polls 20 times a second, so a tap is answered within about 0.05 seconds of coming to rest.
    const auto wait = AnimationClip().Call(0, {&page, &OpenChestController::Next}).Lasts(0.05F).Loop();
    // A tap made while the gain rises stays in `next` until the wait resumes, so it does not cut
    // the animation short.
    const auto rise = AnimationClip()
                          .Scale(gain, {{0, 0}, {SECONDS, 1, Ease::OutBack}})
                          .Y(gain, {{0, 0}, {SECONDS, 280, Ease::OutQuad}});
    const auto hide = AnimationClip().Shown(sheet, 0, SECONDS).Alpha(sheet, {{0, 1}, {SECONDS, 0}});
    // `HidePage` sets "hide" and "reset" together. The reset may start from "Hidden" alone, which
    // keeps the gain from vanishing before the sheet has faded.
    return {{.name = "Show", .clip = show, .trigger = "show", .then = "Wait"},
            {.name = "Wait", .clip = wait},
            {.name = "Gain", .clip = rise, .trigger = "show_gain", .then = "Wait"},
            {.name = "Hide", .clip = hide, .trigger = "hide", .then = "Hidden"},
            {.name = "Hidden"},
            {.name = "Reset", .clip = AnimationClip().Scale(gain, {{0, 0}}), .trigger = "reset", .from = "Hidden"}};
}

}  // namespace

Node OpenChestController::View(OpenChestController& page) {
    // The sprites come first: `ShowPage` and `ShowNext` choose among them later, and the flights
    // below take their pictures from the two icons.
    page.woodClosed = Sprite::Named("chests/older/wood_closed");
    page.woodOpened = Sprite::Named("chests/older/wood_opened");
    page.goldClosed = Sprite::Named("chests/older/gold_closed");
    page.goldOpened = Sprite::Named("chests/older/gold_opened");
    page.coinIcon = Sprite::Named("icons/coin");
    page.gemIcon = Sprite::Named("icons/gem");
    page.woodPlatform = RaisedSprite(Tone::Cream);
    page.starPlatform = RaisedSprite(Tone::Violet);

    // Starts at full scale; it is the "Show" clip that shrinks it before the first reveal.
    const Node gain = Group(Rays(Theme::SUN, 460), Icon({}, 200).Bind(FIELD(page.loot)),
                            Outlined({}, Theme::TITLE_SIZE).At(0, -140).Bind(FIELD(page.amountText)));
    // The sheet starts hidden, and the "Show" clip brings it up.
    const Node sheet =
        Scrim().Hidden().Add(Picture().Size(620, 110).At(0, -290).Bind(FIELD(page.platform)),
                             Icon({}, 400).At(0, -80).Bind(FIELD(page.chest)), gain,
                             Pulsing(Outlined(Verbatim("TAP TO OPEN"))).At(0, -430).Bind(FIELD(page.nextText)),
                             TapArea().Named("nextButton").OnTap(page, &OpenChestController::SetNext));
    const GameMenuUIManager& menu = *GameMenuUIManager::Instance();
    // The flights sit beside the sheet, not inside it, so coins and gems stay visible while the
    // sheet fades out.
    return Group(sheet, Flight(page.coinIcon, menu.CoinPos).Bind(page.coinParSys),
                 Flight(page.gemIcon, menu.GemPos).Bind(page.gemParSys))
        .Fill()
        .With<Animator>(States(page, sheet, gain))
        .Bind(page.anim);
}

}  // namespace glintrove

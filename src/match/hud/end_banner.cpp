/*
 * Plays the closing animation of a match. Each Play routine calls Begin to show the banner with
 * its text and a slowly darkening ground, lets the ribbon grow, and finishes with Cover, which
 * fades a picture in over the scene. ResetEndGameScreen makes both layers transparent again and
 * hides the banner.
 */
#include "match/hud/end_banner.h"

#include "data/tables/data_texts.h"
#include "match/hud/match_effects.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int BELLS = 3;
constexpr float BELL_INTERVAL = 0.3F;
constexpr float DIMMED = 0.8F;

}  // namespace

Node EndBanner::View(EndBanner& banner) {
    return Group(Solid(Theme::NIGHT.WithA(0)).Bind(FIELD(banner.bgImage)),
                 Picture("match/background").Fill().Tint(WHITE.WithA(0)).Bind(FIELD(banner.coverImage)),
                 Popping(Group(Picture("match/gong").Pivot(TOP).At(0, 112).Bind(FIELD(banner.gong)),
                               Picture("match/gong_stand")))
                     .At(0, 150)
                     .Bind(FIELD(banner.gongStand))
                     .Hidden(),
                 Confetti().Bind(FIELD(banner.confetti)).Hidden(),
                 Picture("match/ribbon")
                     .At(0, -110)
                     .Add(Outlined({}, 116).At(0, 18).Size(800, 150).Bind(FIELD(banner.endGameText)))
                     .Bind(FIELD(banner.ribbon)),
                 Group().Bind(FIELD(banner.notes)))
        .Fill()
        .Hidden();
}

Routine EndBanner::PlayGameSet() {
    Begin("game_set", WHITE);
    gongStand->SetActive(true);
    // Started but not awaited, so the bells ring while the ribbon bounces. Both take 0.9 seconds:
    // three bells of 0.3, and 0.5 + 0.2 + 0.2 for the ribbon.
    StartRoutine(RingBells());
    co_await BounceAndCover();
}

Routine EndBanner::PlayStageClear() {
    SoundManager::Play("WUMBLES UISFX011");
    Begin("stage_clear", WHITE);
    confetti->SetActive(true);
    co_await BounceAndCover();
}

Routine EndBanner::PlayGameOver() {
    SoundManager::Play("WUMBLES BATTLESFX002");
    Begin("game_over", Color::Hex(0x8f9cff));
    co_await ribbon->GetObject().ScaleTo(1, 1.5F);
    co_await Cover();
    // The ribbon comes after the cover in the tree and so lies on top of it; without this it would
    // stay in view.
    ribbon->GetObject().localScale = Vec3(0);
}

void EndBanner::Begin(const std::string& textKey, Color ribbonTint) {
    SetActive(true);
    endGameText->text = DataTexts::GetTextForKey(textKey);
    ribbon->color = ribbonTint;
    // Starts at zero, so that the first ScaleTo makes the ribbon grow out of nothing.
    ribbon->GetObject().localScale = Vec3(0);
    // Not awaited: its two seconds run beside the ribbon's animation and end before the cover is
    // complete, which takes 2.4 seconds after a bounce and 3 in PlayGameOver.
    bgImage->FadeTo(DIMMED, 2).Eased(Ease::OutCubic);
}

Routine EndBanner::BounceAndCover() {
    Object& banner = ribbon->GetObject();
    co_await banner.ScaleTo(1.2F, 0.5F);
    co_await banner.ScaleTo(0.7F, 0.2F);
    co_await banner.ScaleTo(1, 0.2F);
    co_await Cover();
}

Routine EndBanner::Cover() {
    // The delay leaves the text on the dimmed scene for half a second before the cover starts to
    // fade in.
    co_await coverImage->FadeTo(1, 1).Delay(0.5F);
}

Routine EndBanner::RingBells() {
    for (int bell = 0; bell < BELLS; ++bell) {
        SoundManager::Play("BoxingBell");
        // Awaiting the swing is what spaces the bells 0.3 seconds apart.
        co_await gong->PunchRotation({0, 0, 12}, BELL_INTERVAL);
    }
}

void EndBanner::ShowPerfect(int32_t bonus, Vec2 point) {
    const std::string text = DataTexts::Format("match_perfect_bonus", bonus);
    // The note hangs under the banner, so it shows only while the banner is active.
    Instantiate(Popping(Outlined(Verbatim(text), 48, Theme::SUN)).Size(380, 64).At(point.x, point.y), notes);
}

void EndBanner::ResetEndGameScreen() {
    bgImage->color.a = 0;
    coverImage->color.a = 0;
    SetActive(false);
}

}  // namespace glintrove

/*
 * Covers the photos with two doors, fills them with what is about to be played, and opens them
 * after a count. An `Introduce` method puts figures and names on the doors, `Appear` fades the
 * dark screen away, and `CountDown` starts the routine that ends in `Close`. `Skip` goes straight
 * to `Close` and `Appear` instead. Figures must be in place before the doors open, because `Close`
 * destroys them and hides the whole page.
 */
#include "match/hud/start_animation.h"

#include "data/config/game_settings.h"
#include "data/player/user.h"
#include "data/tables/data_stages.h"
#include "data/tables/data_texts.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/text/rich_text.h"
#include "match/photos/photo_board.h"
#include "match/rules/piece_choice.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr int COUNT_FROM = 3;
constexpr double COUNT_SECONDS = 0.7;
constexpr float OPEN_SECONDS = 0.35F;
constexpr float APPEAR_SECONDS = 0.4F;

}  // namespace

Node UIStartAnimationEvents::View(UIStartAnimationEvents& start) {
    // Called for index 0 and then 1. Each call binds one more entry to `doors`, `figures` and
    // `names`, so in all three lists 0 is left and 1 is right.
    const auto door = [&start](int index) {
        const bool isLeft = index == 0;
        return Plate(isLeft ? Theme::BLUE : Theme::ROSE)
            .At(isLeft ? -PhotoBoard::COPY_X : PhotoBoard::COPY_X, 0)
            .Size(PHOTO_DISPLAY_SIZE.x + 10, PHOTO_DISPLAY_SIZE.y + 10)
            .Add(Rays(WHITE.WithA(0.45F), 820).At(0, 20), Picture("result/stand").At(0, -208),
                 Group().At(0, -200).Scale(0.9F).Bind(start.figures),
                 NameLabel(Outlined({}, 64)).At(0, -336).Size(760, 90).Bind(FIELD(start.names)), Frame(Theme::CREAM))
            .Bind(start.doors);
    };
    return Group(Group(Repeat(2, door),
                       Disc(Theme::CREAM, 290)
                           .Add(Disc(Theme::INK, 270),
                                Outlined({}, 170, Theme::SUN).Size(220, 200).Bind(FIELD(start.countText))))
                     .At(0, PhotoBoard::Y)
                     .Bind(FIELD(start.startPage)),
                 Bobbing(Column(0, Picture("match/pointer"), Outlined("match_you", 36, Theme::SUN)), {0, 8}, 0.8F)
                     .At(-750, 312)
                     .Bind(FIELD(start.playerIndicator))
                     .Hidden(),
                 Solid(Theme::NIGHT).Bind(FIELD(start.sceneLoadScreen)))
        .Fill();
}

void UIStartAnimationEvents::IntroducePlayers(const User& self, const User& opponent) {
    self.character->displayModelTemplate.Instantiate(figures[0]);
    opponent.character->displayModelTemplate.Instantiate(figures[1]);
    names[0]->text = Literal(self.name);
    names[1]->text = Literal(opponent.name);
    countText->text = "VS";
    playerIndicator->SetActive(true);
}

void UIStartAnimationEvents::IntroduceStage(const DataStage& stage, const User& self) {
    self.character->displayModelTemplate.Instantiate(figures[0]);
    // A stage has no opponent, so the right door shows a magnifier and, below, the number of
    // pieces to find.
    Instantiate(Rocking(Icon("icons/magnifier", 380), 8).At(0, 250), figures[1]);
    const int pieces = DistributionForStage(stage.level, stage.order).Total();
    names[0]->text = DataTexts::GetTextForKey(stage.name);
    names[1]->text = DataTexts::Format("match_goal", pieces);
    countText->text = std::to_string(COUNT_FROM);
}

void UIStartAnimationEvents::Appear() {
    // Once it is transparent the screen is also switched off, so it does not stay active over the
    // match.
    sceneLoadScreen->FadeTo(0, APPEAR_SECONDS).OnComplete({this, [this] { sceneLoadScreen->SetActive(false); }});
}

void UIStartAnimationEvents::Skip() {
    Close();
    playerIndicator->SetActive(false);
    Appear();
}

void UIStartAnimationEvents::CountDown(double delay, Callback<> onOpen) {
    // Set before the routine starts, so `IsCounting` is already true during the delay.
    isCounting = true;
    StartRoutine(RunCountDown(delay, std::move(onOpen)));
}

Routine UIStartAnimationEvents::RunCountDown(double delay, Callback<> onOpen) {
    co_await Seconds(delay);
    // Shows 3, 2 and 1 for 0.7 s each, so the doors start to move 2.1 s after the delay.
    for (int count = COUNT_FROM; count > 0; --count) {
        ShowCount(std::to_string(count));
        co_await Seconds(COUNT_SECONDS);
    }
    ShowCount(DataTexts::GetTextForKey("match_go"));
    playerIndicator->SetActive(false);
    // Relative to where the door stands: each one moves outwards by half the canvas width.
    doors[0]->MoveXTo(-CANVAS_WIDTH / 2, OPEN_SECONDS).Relative().Eased(Ease::InQuad);
    doors[1]->MoveXTo(CANVAS_WIDTH / 2, OPEN_SECONDS).Relative().Eased(Ease::InQuad);
    co_await Seconds(OPEN_SECONDS);
    // Cleared before the callback, so code run by `onOpen` already finds the count-down over. That
    // is 2.1 + 0.35 = 2.45 s after the delay.
    isCounting = false;
    onOpen();
    // The parent is the disc behind the number, so both shrink together. `Close` has to wait for
    // this, since it hides the page they are on.
    co_await countText->GetObject().Parent()->ScaleTo(0, OPEN_SECONDS / 2).Eased(Ease::InBack);
    Close();
}

void UIStartAnimationEvents::Close() {
    startPage->SetActive(false);
    for (const auto& figure : figures) {
        // Only the models go; the holders in `figures` stay.
        for (const auto& model : figure->Children()) model->Destroy();
    }
}

void UIStartAnimationEvents::ShowCount(const std::string& text) {
    SoundManager::Play("WUMBLES BATTLESFX001");
    countText->text = text;
    // Jumps to 1.8 times the size and settles within 0.25 s, well before the next count at 0.7 s.
    countText->GetObject().localScale = Vec3(1.8F);
    countText->GetObject().ScaleTo(1, 0.25F).Eased(Ease::OutBack);
}

}  // namespace glintrove

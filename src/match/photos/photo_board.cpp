/*
 * Shows the photo in play as two framed copies and changes it for the next. ShowPhoto swaps at
 * once; ChangePhoto sets the banner's text and starts TurnOver, which calls ShowPhoto while both
 * frames are scaled to no width. `shown` remembers which photo to hide at the next swap.
 */
#include "match/photos/photo_board.h"

#include "match/hud/match_hud.h"
#include "match/photos/hunting_photo_controller.h"
#include "server/sound/sound_manager.h"
#include "ui/kit/kit.h"

namespace glintrove {
namespace {

constexpr float FLIP_SECONDS = 0.2F;
constexpr float FRAME_WIDTH = 4;

// The mask holds the picture and the marks but not the frame, which reaches past the copy's edge
// and would be clipped.
Node Copy(const std::string& name, Ref<Image>& photo, Ref<Object>& marks) {
    return Group(Group(Picture().Fill().Named(name).Bind(photo), Group().Fill().Named("marks").Bind(marks))
                     .Fill()
                     .With<Mask>(),
                 Picture("match/frame").Fill(-FRAME_WIDTH))
        .Size(PHOTO_DISPLAY_SIZE.x, PHOTO_DISPLAY_SIZE.y);
}

}  // namespace

Node PhotoBoard::View(PhotoBoard& board) {
    return Group(Copy("Left Photo", board.leftPhoto, board.leftCorrectMarkParent).At(-COPY_X, 0).Bind(board.frames),
                 Copy("Right Photo", board.rightPhoto, board.rightCorrectMarkParent).At(COPY_X, 0).Bind(board.frames),
                 Picture("match/ribbon")
                     .Add(Outlined({}, 110).At(0, 18).Size(780, 150).Bind(FIELD(board.turnText)))
                     .Bind(FIELD(board.turnBanner))
                     .Hidden())
        .At(0, Y)
        .Size(2 * COPY_X + PHOTO_DISPLAY_SIZE.x, PHOTO_DISPLAY_SIZE.y);
}

bool PhotoBoard::IsOnPhoto(Vec2 canvasPoint) const {
    return std::ranges::any_of(frames, [&](const auto& frame) { return frame->ContainsCanvasPoint(canvasPoint); });
}

void PhotoBoard::ShowPhoto(HuntingPhotoController& photo) {
    // Hiding comes first, so that passing the photo already shown leaves it visible.
    if (shown) shown->SetShown(false);
    shown = &photo;
    photo.SetShown(true);
    // Copied after SetShown, which may only then have given the sprite its texture.
    leftPhoto->sprite = rightPhoto->sprite = photo.photo;
}

void PhotoBoard::ChangePhoto(HuntingPhotoController& next, int turn, double seconds) {
    turnText->text = MatchHud::TurnText(turn);
    StartRoutine(TurnOver(&next, seconds));
}

Routine PhotoBoard::TurnOver(Ref<HuntingPhotoController> next, double seconds) {
    // Puts the swap at half time: of 5 seconds, 2.1 pass here, then 0.2 each for the banner and
    // the closing flip, so it comes at 2.5. The banner is gone at 4.8. `seconds` must be at least
    // 0.8 to keep this from being negative.
    const double rest = seconds / 2 - 2 * FLIP_SECONDS;
    co_await Seconds(rest);
    SoundManager::Play("WUMBLES BATTLESFX008");
    turnBanner->SetActive(true);
    turnBanner->localScale = Vec3(0);
    co_await turnBanner->ScaleTo(1, FLIP_SECONDS).Eased(Ease::OutBack);

    for (const auto& frame : frames) frame->ScaleTo({0, 1, 1}, FLIP_SECONDS).Eased(Ease::InSine);
    co_await Seconds(FLIP_SECONDS);
    ShowPhoto(*next);
    for (const auto& frame : frames) {
        // A closing tween that has not quite ended would otherwise work against the opening one.
        Tween::KillAllOf(frame);
        frame->ScaleTo(1, FLIP_SECONDS).Eased(Ease::OutSine);
    }

    co_await Seconds(rest);
    co_await turnBanner->ScaleTo(0, FLIP_SECONDS).Eased(Ease::InBack);
    turnBanner->SetActive(false);
}

}  // namespace glintrove

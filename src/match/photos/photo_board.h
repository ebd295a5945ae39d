#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class HuntingPhotoController;
class Image;
class Label;

/// The two copies of the photo in play, side by side in their frames.
class PhotoBoard final : public Component {
public:
    /// Of the board's centre on the canvas, and of each copy's centre from that.
    static constexpr float Y = -102;
    static constexpr float COPY_X = 477;

    static Node View(PhotoBoard& board);

    /// The parents of the pieces. Turning one over turns its pieces and their hit shapes with it.
    Ref<Image> leftPhoto, rightPhoto;
    Ref<Object> leftCorrectMarkParent, rightCorrectMarkParent;

    bool IsOnPhoto(Vec2 canvasPoint) const;
    /// In place of the one shown so far.
    void ShowPhoto(HuntingPhotoController& photo);
    /// Announces the turn and turns both copies over to `next` half-way through `seconds`.
    void ChangePhoto(HuntingPhotoController& next, int turn, double seconds);

private:
    Routine TurnOver(Ref<HuntingPhotoController> next, double seconds);

    std::vector<Ref<Object>> frames;
    Ref<Object> turnBanner;
    Ref<Label> turnText;
    Ref<HuntingPhotoController> shown;
};

}  // namespace glintrove

#pragma once

#include "engine/scene/node.h"

namespace glintrove {

class Image;
struct DataStage;

/// Fills its object's image with a stage's photo as soon as that has come out of its bundle.
class StagePicture : public Component {
public:
    /// The whole photo, not its thumbnail.
    bool isLarge = false;

    /// Null shows nothing.
    void Show(const DataStage* stage);
    void Update() override;

    /// Frees the photos that were kept for the next picture to show them.
    static void ForgetPhotos();

private:
    /// Empty once it is shown.
    std::string awaitedAsset;
};

/// For views: an image, cropped to its rectangle, whose `StagePicture` goes into `field`.
NodeOf<Image> StageImage(Ref<StagePicture>& field, bool isLarge = false);

}  // namespace glintrove

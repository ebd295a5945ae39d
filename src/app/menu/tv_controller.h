#pragma once

#include "engine/assets/bundled_sprite.h"
#include "engine/scene/node.h"

namespace glintrove {

class Image;

/// The lobby's television: it shows photos of the player's league channel in turn, with a burst of noise between two.
/// Only the photo on show and the next one are decoded, and only their files are held: each is fetched from its bundle
/// while the one before it is on show.
class TVController : public Component {
public:
    Ref<Image> TVImage;
    /// The channel's badge over the picture; hidden during the noise.
    Ref<Image> channelBadge;
    float eachImageTime = 5;
    float noiseTransitionTime = 0.4F;

    static Node View(TVController& tv);

    /// Starts over with up to ten random photos of the player's channel, unless it holds photos of that channel loaded
    /// ahead, or is still loading them.
    void LoadImages();
    /// Loads them while the lobby is still covered, so that the lobby's first picture already has its photo.
    void LoadImagesAhead();
    void Update() override;
    void OnDisable() override { ReleaseBundles(); }

private:
    Routine LoadPhotos(std::vector<std::string> names);
    /// Binds `next` to the first photo from `photos[from]` on that its bundle holds.
    Routine FetchNext(size_t from);
    void ReleaseBundles();

    /// Noise over a photo: the same for every photo, which is opaque, of its shape, and so made once rather than
    /// from each photo.
    const Sprite& NoiseOver(const Sprite& photo);

    /// The photos to show in turn, of which the bundles may lack some.
    std::vector<std::string> photos;
    /// The photo after the one on show, once fetched.
    BundledSprite next;
    size_t currentImageIndex = 0;
    Sprite onShow;
    /// The photo after the one on show, decoded when the noise before it starts.
    Sprite upcoming;
    Sprite noise;
    float timeCount = 0;
    RoutineHandle loading, fetching;
    /// The channel of the photos loaded ahead, until the lobby shows them.
    std::string aheadChannel;
    /// One entry for each load that has not been matched by an unload.
    std::vector<std::string> heldBundles;
};

}  // namespace glintrove

#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace glintrove {

class Image;

/// Gives `image` a picture of the bundle "banners": at once if the download has loaded it with the shop's.
/// One that the bundle lacks leaves the image empty.
Routine ShowBannerPicture(Ref<Image> image, std::string assetKey);

}  // namespace glintrove

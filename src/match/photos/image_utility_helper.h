#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/picture_filter.h"
#include "platform/rooms/net_value.h"

/// Looks at patches of a photo. Their rectangles are measured from its centre.
namespace glintrove::ImageUtilityHelper {

/// Whether the patch holds more than 1800 colours, and so shows more than a flat area.
bool CheckTexturePixels(const NetRect& rect, const Bitmap& photo);

/// Whether it also shows things, and not just the grain of a sky or a lawn.
bool ShowsDetail(const NetRect& rect, const Bitmap& photo);

/// The patch under the filter. Where that would hardly show, as a swirl in a clear sky, it is recoloured instead.
Bitmap VisiblyFiltered(const NetRect& rect, const Bitmap& photo, PictureFilter filter);

}  // namespace glintrove::ImageUtilityHelper

#pragma once

#include "engine/render/bitmap.h"

namespace glintrove {

enum class PictureFilter {
    None,
    Grey,
    /// White wherever the picture is visible.
    Silhouette,
    /// A television without a signal.
    Noise,
    // These fade out towards the picture's edge, so that a filtered patch sits in its photo without a seam.
    HueShift,
    Negative,
    Swirl,
    Bulge,
    Mirror,
    Mosaic,
};

Bitmap ApplyFilter(const Bitmap& picture, PictureFilter filter);

}  // namespace glintrove

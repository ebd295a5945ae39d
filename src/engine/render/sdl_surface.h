#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/bitmap.h"

namespace glintrove {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// A surface over the bitmap's own pixels, for reading only.
SdlSurface SurfaceOver(const Bitmap& bitmap);

/// An empty bitmap when there is no surface.
Bitmap ToBitmap(SdlSurface surface);

}  // namespace glintrove

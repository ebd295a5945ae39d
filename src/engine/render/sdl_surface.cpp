/*
 * Passes pictures between `Bitmap` and SDL: `SurfaceOver` lends the pixels in their stored row
 * order, while `ToBitmap` copies them and turns the rows over.
 */
#include "engine/render/sdl_surface.h"

#include <cstring>

namespace glintrove {

SdlSurface SurfaceOver(const Bitmap& bitmap) {
    // SDL does not own these pixels, so the bitmap must outlive the surface.
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(),
                                                         bitmap.Height(), 32, bitmap.Width() * 4,
                                                         SDL_PIXELFORMAT_RGBA32));
}

Bitmap ToBitmap(SdlSurface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w <= 0) return {};

    Bitmap bitmap(surface->w, surface->h);
    for (int row = 0; row < surface->h; ++row) {
        // Row by row, because the pitch may include padding.
        std::memcpy(static_cast<void*>(&bitmap.At(0, surface->h - 1 - row)),
                    static_cast<const char*>(surface->pixels) + row * surface->pitch, surface->w * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace glintrove

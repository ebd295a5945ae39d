#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace glintrove::bake {

/// A colour whose channels are not multiplied by its alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A rectangle of pixels, measured from the top left.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Area&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// A copy of an area that lies inside the picture.
    Bitmap Crop(Area area) const;
    /// Replaces pixels with those of a picture that fits at this top left corner.
    void Paste(const Bitmap& picture, int x, int y);
    /// The smallest area that holds everything visible; empty for a blank picture.
    Area VisibleArea() const;
    /// Gives invisible pixels the colour of a visible neighbour, so that filtering draws no dark fringe.
    void BleedEdges();
};

std::string EncodePng(const Bitmap& bitmap);
/// Drops the alpha channel. The quality runs from 1 to 100.
std::string EncodeJpeg(const Bitmap& bitmap, int quality = 90);

}  // namespace glintrove::bake

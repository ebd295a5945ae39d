#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace glintrove {

/// Not premultiplied.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const { return Color::Bytes(r, g, b, a); }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory. Coordinates start at the bottom left, though the rows lie top first, as in image files.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file's bytes; nothing when they are neither or the picture is absurdly large.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    /// Unchecked.
    Pixel& At(int x, int y) { return pixels[(height - 1 - y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[(height - 1 - y) * width + x]; }
    /// Beyond the edge, the nearest pixel on it.
    const Pixel& Clamped(int x, int y) const { return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)); }

    std::vector<Pixel>& Pixels() { return pixels; }
    const std::vector<Pixel>& Pixels() const { return pixels; }

    /// A copy of a region; what lies beyond the edge repeats the edge.
    Bitmap Crop(int x, int y, int cropWidth, int cropHeight) const;
    /// Half as wide and high.
    Bitmap Halved() const;
    /// Smoothly scaled up or down to the size given.
    Bitmap Scaled(int newWidth, int newHeight) const;

private:
    /// Gives transparent pixels the colour of a visible neighbour, so that smooth scaling draws no dark fringe.
    void BleedEdges();

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace glintrove

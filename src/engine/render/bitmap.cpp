#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cmath>

#include "engine/render/sdl_surface.h"

namespace glintrove {
namespace {

constexpr uint32_t LONGEST_SIDE = 4096;

/// The longer side that a file claims, read before any memory is set aside for it; 0 when it names none.
uint32_t ClaimedSide(std::string_view file, bool isPng) {
    const auto number = [file](size_t at, size_t length) {
        uint32_t value = 0;
        for (const unsigned char byte : file.substr(std::min(at, file.size()), length)) value = value << 8 | byte;
        return value;
    };
    if (isPng) return std::max(number(16, 4), number(20, 4));

    // A JPEG file is a chain of segments, each with a marker and a length; the frame header holds the size.
    for (size_t at = 2; number(at, 1) == 0xFF; at += 2 + number(at + 2, 2)) {
        const uint32_t marker = number(at + 1, 1);
        if (marker >= 0xC0 && marker <= 0xC2) return std::max(number(at + 5, 2), number(at + 7, 2));
    }
    return 0;
}

uint8_t ToByte(float value) {
    return static_cast<uint8_t>(static_cast<int>(Clamp01(value) * 510 + 1) / 2);
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)), height(std::max(height, 0)), pixels(size_t(this->width) * this->height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const bool isPng = bytes.starts_with("\x89PNG");
    if (const uint32_t side = ClaimedSide(bytes, isPng); side == 0 || side > LONGEST_SIDE) return std::nullopt;

    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SdlSurface surface(isPng ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source));
    SDL_RWclose(source);

    Bitmap bitmap = ToBitmap(std::move(surface));
    if (bitmap.pixels.empty()) return std::nullopt;
    if (isPng) bitmap.BleedEdges();
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    constexpr size_t ROOM_FOR_HEADERS = 1 << 16;
    std::string bytes(pixels.size() * (sizeof(Pixel) + 1) + ROOM_FOR_HEADERS, '\0');
    SDL_RWops* target = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool isSaved = IMG_SavePNG_RW(SurfaceOver(*this).get(), target, 0) == 0;
    bytes.resize(isSaved ? SDL_RWtell(target) : 0);
    SDL_RWclose(target);
    return bytes;
}

Bitmap Bitmap::Crop(int x, int y, int cropWidth, int cropHeight) const {
    Bitmap part(cropWidth, cropHeight);
    if (pixels.empty()) return part;
    for (int row = 0; row < part.height; ++row) {
        for (int column = 0; column < part.width; ++column) part.At(column, row) = Clamped(x + column, y + row);
    }
    return part;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel& pixel = Clamped(2 * x + corner % 2, 2 * y + corner / 2);
                r += pixel.r * pixel.a;
                g += pixel.g * pixel.a;
                b += pixel.b * pixel.a;
                a += pixel.a;
            }
            if (a > 0) half.At(x, y) = {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t((a + 3) / 4)};
        }
    }
    half.BleedEdges();
    return half;
}

Bitmap Bitmap::Scaled(int newWidth, int newHeight) const {
    struct Tap {
        int index;
        float weight;
    };
    // Each pixel of the result blends the pixels under a tent as wide as the pixels it stands for, or as two of
    // them when scaling up.
    const auto tapsAlong = [](int from, int to) {
        const float ratio = static_cast<float>(from) / static_cast<float>(to), reach = std::max(ratio, 1.0F);
        std::vector<std::vector<Tap>> taps(to);
        for (int i = 0; i < to; ++i) {
            const float centre = (static_cast<float>(i) + 0.5F) * ratio - 0.5F;
            float sum = 0;
            for (int source = static_cast<int>(std::floor(centre - reach)) + 1; source < centre + reach; ++source) {
                const float weight = 1 - std::abs(static_cast<float>(source) - centre) / reach;
                taps[i].push_back({std::clamp(source, 0, from - 1), weight});
                sum += weight;
            }
            for (Tap& tap : taps[i]) tap.weight /= sum;
        }
        return taps;
    };
    Bitmap scaled(newWidth, newHeight);
    if (pixels.empty()) return scaled;
    const auto columns = tapsAlong(width, newWidth), rows = tapsAlong(height, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            // Colours are weighed by their alpha, so that what is transparent lends none.
            float r = 0, g = 0, b = 0, a = 0;
            for (const Tap& row : rows[y]) {
                for (const Tap& column : columns[x]) {
                    const Pixel& pixel = At(column.index, row.index);
                    const float weight = row.weight * column.weight * pixel.a;
                    r += pixel.r * weight;
                    g += pixel.g * weight;
                    b += pixel.b * weight;
                    a += weight;
                }
            }
            if (a <= 0) continue;
            scaled.At(x, y) = {uint8_t(std::lround(r / a)), uint8_t(std::lround(g / a)), uint8_t(std::lround(b / a)),
                               uint8_t(std::lround(a))};
        }
    }
    scaled.BleedEdges();
    return scaled;
}

void Bitmap::BleedEdges() {
    // Only pixels that were visible from the start lend their colour, so the order of the walk does not matter. Of
    // several visible neighbours, the one above wins, then the one below, then right over left.
    for (int row = 0; row < height; ++row) {
        Pixel* const line = pixels.data() + static_cast<ptrdiff_t>(row) * width;
        const Pixel* const lineAbove = row > 0 ? line - width : nullptr;
        const Pixel* const lineBelow = row + 1 < height ? line + width : nullptr;
        for (int x = 0; x < width; ++x) {
            if (line[x].a > 0) continue;
            const Pixel* source = nullptr;
            if (x > 0 && line[x - 1].a > 0) source = &line[x - 1];
            if (x + 1 < width && line[x + 1].a > 0) source = &line[x + 1];
            if (lineBelow && lineBelow[x].a > 0) source = &lineBelow[x];
            if (lineAbove && lineAbove[x].a > 0) source = &lineAbove[x];
            if (source) line[x] = {source->r, source->g, source->b, 0};
        }
    }
}

}  // namespace glintrove

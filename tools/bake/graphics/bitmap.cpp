/*
 * Copies, measures and recolours pixels in memory, and encodes them as PNG or JPEG. `At` checks no
 * range, so `Crop` and `Paste` test the whole rectangle before they copy row by row. Both encoders
 * read the pixel array directly, which relies on `Pixel` being four bytes in the order r, g, b, a.
 */
#include "bake/graphics/bitmap.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
// Needs <cstdio> before it.
#include <jpeglib.h>

#include "bake/jobs/sources.h"

namespace glintrove::bake {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Crop(Area area) const {
    // Touching the border is allowed: in a picture 10 wide, x 6 with width 4 passes and width 5
    // fails.
    if (area.x < 0 || area.y < 0 || area.x + area.width > width || area.y + area.height > height) {
        Fail("an area to crop lies outside its picture");
    }
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &part.At(0, y));
    return part;
}

void Bitmap::Paste(const Bitmap& picture, int x, int y) {
    if (x < 0 || y < 0 || x + picture.width > width || y + picture.height > height)
        Fail("a pasted picture does not fit");
    for (int row = 0; row < picture.height; ++row) std::copy_n(&picture.At(0, row), picture.width, &At(x, y + row));
}

Area Bitmap::VisibleArea() const {
    // The limits start inside out, so the first visible pixel sets all four, and a `right` still
    // at -1 means that none was found. Visible columns 2 to 5 and rows 1 to 3 give {2, 1, 4, 3}.
    int left = width;
    int right = -1;
    int top = height;
    int bottom = -1;
    const Pixel* pixel = pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            if (pixel->a == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? Area{} : Area{left, top, right - left + 1, bottom - top + 1};
}

// Works in place: a filled pixel keeps alpha 0, so it does not count as visible for the next one,
// and the colour spreads by a single pixel. A clear pixel beside an opaque red one becomes {255,
// 0, 0, 0}.
void Bitmap::BleedEdges() {
    Pixel* pixel = pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            if (pixel->a != 0) continue;
            // Left, right, above and below are tried in that order. The tests on x keep the
            // pointer from reaching into the neighbouring row, and those on y keep it within the
            // array. Without a visible neighbour the pixel keeps its own colour.
            const Pixel* neighbour = x > 0 && pixel[-1].a               ? pixel - 1
                                     : x + 1 < width && pixel[1].a      ? pixel + 1
                                     : y > 0 && pixel[-width].a         ? pixel - width
                                     : y + 1 < height && pixel[width].a ? pixel + width
                                                                        : pixel;
            *pixel = {neighbour->r, neighbour->g, neighbour->b, 0};
        }
    }
}

std::string EncodePng(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound for the buffer; the write replaces it with the true length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        Fail("cannot encode a PNG: {}", image.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string EncodeJpeg(const Bitmap& bitmap, int quality) {
    // libjpeg's standard error handler ends the process on an empty image, so this is caught
    // before as an ordinary failure.
    if (bitmap.pixels.empty()) Fail("cannot encode an empty picture");
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the buffer and may replace it as it grows. Pointer and size are valid
    // after `jpeg_finish_compress`, and the buffer is freed here with `std::free`.
    jpeg_mem_dest(&encoder, &buffer, &size);

    encoder.image_width = static_cast<JDIMENSION>(bitmap.width);
    encoder.image_height = static_cast<JDIMENSION>(bitmap.height);
    encoder.input_components = sizeof(Pixel);
    encoder.in_color_space = JCS_EXT_RGBA;
    // Must come after the input colour space, from which it derives its choices, and before the
    // quality and sampling factors, which it would overwrite.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, quality, TRUE);
    // Colour is kept at full resolution: halving it smears the edges of drawn art.
    encoder.comp_info[0].h_samp_factor = 1;
    encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < bitmap.height; ++y) {
        // The cast is there because libjpeg takes rows as non-const, though it just reads them
        // when compressing.
        auto* row = const_cast<JSAMPLE*>(&bitmap.At(0, y).r);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);

    std::string bytes(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

}  // namespace glintrove::bake

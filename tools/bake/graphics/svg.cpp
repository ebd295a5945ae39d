/*
 * Turns SVG text into a bitmap: emoji references are replaced by embedded images, librsvg parses
 * the result, Cairo draws it, and the pixels are converted to colours not multiplied by alpha.
 * `ParseSvg` is for callers that edit a document first and then hand it to the second `RenderSvg`.
 * The GLib, librsvg and Cairo objects sit in owning pointers, because `Fail` throws.
 */
#include "bake/graphics/svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>

#include "bake/graphics/emoji.h"
#include "bake/jobs/sources.h"

namespace glintrove::bake {
namespace {

// Includes the opening quote, so it matches at the start of a double-quoted value and not in the
// middle of one.
constexpr std::string_view EMOJI_HREF = "\"emoji:";
constexpr int MAX_SIDE = 8192;
constexpr unsigned OPAQUE = 255;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void FailWith(GError* error) {
    // Copied first, since the error must be freed before `Fail` leaves the function.
    const std::string reason = error->message;
    g_error_free(error);
    Fail("{}", reason);
}

// Moves through the text by shortening `svg`: each pass copies up to and including the opening
// quote, skips "emoji:", and puts the image data in place of the emoji. The closing quote stays in
// `svg` and is copied by the next pass or at the end.
std::string InlineEmoji(std::string_view svg) {
    std::map<std::string, std::string> hrefs;
    std::string inlined;
    for (size_t start = svg.find(EMOJI_HREF); start != std::string_view::npos; start = svg.find(EMOJI_HREF)) {
        inlined += svg.substr(0, start + 1);
        svg.remove_prefix(start + EMOJI_HREF.size());
        const std::string emoji(svg.substr(0, svg.find('"')));
        // A new entry starts empty, and a finished one cannot be, so an emoji used many times in a
        // document is drawn once.
        std::string& href = hrefs[emoji];
        if (href.empty()) href = ImageHref(EmojiBitmap(emoji));
        inlined += href;
        svg.remove_prefix(emoji.size());
    }
    return inlined += svg;
}

Handle Load(const std::string& svg) {
    GError* error = nullptr;
    // The stream borrows the bytes of `svg`, which must live until the synchronous load below
    // returns.
    const std::unique_ptr<GInputStream, decltype(&g_object_unref)> stream(
        g_memory_input_stream_new_from_data(svg.data(), static_cast<gssize>(svg.size()), nullptr), g_object_unref);
    // The flag lifts the parser's size limits, which long embedded images could exceed.
    Handle handle(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
                  g_object_unref);
    if (!handle) FailWith(error);
    return handle;
}

/// The document's size in units: its width and height, or else those of its view box.
RsvgRectangle Bounds(RsvgHandle* handle) {
    RsvgRectangle bounds{};
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &bounds.width, &bounds.height)) return bounds;
    gboolean hasViewBox = FALSE;
    rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &bounds);
    if (!hasViewBox) Fail("the root element needs a width and a height, or a viewBox");
    // The origin of the view box is dropped, as this is a size: "10 10 200 100" gives 200 by 100
    // at 0, 0.
    return {0, 0, bounds.width, bounds.height};
}

/// Cairo keeps a pixel as one ARGB word, its colour multiplied by its alpha.
Bitmap FromCairo(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    Bitmap bitmap(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const auto* word = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    Pixel* const end = bitmap.pixels.data() + bitmap.pixels.size();
    // One running pointer is enough because rows of this format, at four bytes a pixel, have no
    // padding.
    for (Pixel* pixel = bitmap.pixels.data(); pixel != end; ++pixel, ++word) {
        const unsigned alpha = *word >> 24;
        // Skipping leaves the pixel all zero and avoids a division by zero below.
        if (alpha == 0) continue;
        // A stored red of 64 under alpha 128 becomes 64 * 255 / 128 = 127.
        pixel->r = static_cast<uint8_t>((*word >> 16 & OPAQUE) * OPAQUE / alpha);
        pixel->g = static_cast<uint8_t>((*word >> 8 & OPAQUE) * OPAQUE / alpha);
        pixel->b = static_cast<uint8_t>((*word & OPAQUE) * OPAQUE / alpha);
        pixel->a = static_cast<uint8_t>(alpha);
    }
    return bitmap;
}

}  // namespace

Bitmap RenderSvg(std::string_view svg, double scale) {
    const Handle handle = Load(InlineEmoji(svg));
    const RsvgRectangle bounds = Bounds(handle.get());
    const double width = std::round(bounds.width * scale);
    const double height = std::round(bounds.height * scale);
    // Tested before the casts to int: a side of 5000 units at scale 2 is refused.
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE) {
        Fail("{}x{} pixels is not between 1 and {} a side", width, height, MAX_SIDE);
    }

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    // Uses the rounded size instead of `scale`, so the drawing fills the surface exactly: 100.4
    // units on 100 pixels are scaled by 100 / 100.4.
    cairo_scale(context.get(), width / bounds.width, height / bounds.height);
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle.get(), context.get(), &bounds, &error)) FailWith(error);
    return FromCairo(surface.get());
}

Bitmap RenderSvg(const pugi::xml_document& svg, double scale) {
    std::ostringstream text;
    // Raw format adds no indentation, which could otherwise show up as spaces in text.
    svg.save(text, "", pugi::format_raw);
    return RenderSvg(text.str(), scale);
}

pugi::xml_document ParseSvg(std::string_view svg) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(svg.data(), svg.size());
    if (!result) {
        const std::string_view before = svg.substr(0, static_cast<size_t>(result.offset));
        Fail("line {}: {}", std::ranges::count(before, '\n') + 1, result.description());
    }
    if (!document.child("svg")) Fail("the root element is not <svg>");
    return document;
}

std::string ImageHref(const Bitmap& bitmap) {
    const std::string png = EncodePng(bitmap);
    const std::unique_ptr<gchar, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()), g_free);
    return fmt::format("data:image/png;base64,{}", text.get());
}

}  // namespace glintrove::bake

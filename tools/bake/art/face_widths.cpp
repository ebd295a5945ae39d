/*
 * Measures horizontal advances with HarfBuzz and scales them to hundredths of an em, leaving out
 * characters that resolve to no glyph.
 */
#include "bake/art/face_widths.h"

#include <hb.h>

#include <algorithm>

#include "bake/jobs/sources.h"

namespace glintrove::bake {

std::map<char32_t, unsigned> FaceWidths(const std::filesystem::path& font, unsigned face) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(font.c_str());
    if (!blob) Fail("cannot read {}", font.string());
    hb_face_t* shapingFace = hb_face_create(blob, face);
    hb_blob_destroy(blob);
    hb_font_t* shaper = hb_font_create(shapingFace);
    const auto unitsPerEm = static_cast<long>(hb_face_get_upem(shapingFace));
    hb_set_t* mapped = hb_set_create();
    hb_face_collect_unicodes(shapingFace, mapped);

    std::map<char32_t, unsigned> widths;
    for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(mapped, &character);) {
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(shaper, character, &glyph)) continue;
        // A negative advance becomes 0, since the cast to unsigned would turn it into a huge
        // width.
        const long advance = std::max<long>(hb_font_get_glyph_h_advance(shaper, glyph), 0);
        // Adding one less than the divisor rounds up: 333 of 1000 units gives 34299 / 1000 = 34.
        widths[character] = static_cast<unsigned>((advance * 100 + unitsPerEm - 1) / unitsPerEm);
    }
    hb_set_destroy(mapped);
    hb_font_destroy(shaper);
    hb_face_destroy(shapingFace);
    return widths;
}

}  // namespace glintrove::bake

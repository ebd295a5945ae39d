/*
 * Finds which face has a glyph for a character, shapes runs of text with HarfBuzz and draws single
 * glyphs with FreeType. A `Font` starts as a mere file name; the first character lookup, shaping
 * or drawing opens its `Face`, which serves both libraries. Glyph numbers found by HarfBuzz are
 * later handed to FreeType, so both must read the same face of the same file. The built-in fonts
 * live together in one shared `Fonts`, which links them into chains of fallbacks.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/scene/shared.h"
#include "platform/paths.h"

namespace glintrove {
namespace {

/// The only size at which the emoji are held.
constexpr int EMOJI_SIZE = 109;
/// Advances are whole pixels, rounded up, at this size or at the size of a coloured font's pictures, as they have
/// always been measured, so that letters stand where they always stood.
constexpr int MEASURING_SIZE = 512;

/// Kerning would move the letters of every text from where they have always stood.
const std::array<hb_feature_t, 1> FEATURES{
    hb_feature_t{HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

// The fonts hold plain pointers to one another, so they must stay where they were made. Making
// them opens no file.
struct Fonts {
    Fonts() {
        main.SetFallbacks({&traditional, &simplified});
        std::vector<Font*> lastResorts;
        for (Font& font : scripts) lastResorts.push_back(&font);
        lastResorts.push_back(&emoji);
        // Only these three get last resorts; the chain of a script's face or of the emoji is that
        // face alone.
        for (Font* font : {&main, &traditional, &simplified}) font->SetLastResorts(lastResorts);
    }

    Font main{"main.ttf"};
    // The collection holds the faces for Japan, Korea, mainland China, Taiwan and Hong Kong, in that order.
    Font traditional{"chinese.ttc", 3};
    Font simplified{"chinese.ttc", 2};
    // Latin, Greek and Cyrillic with all their marks first, then the scripts that these lack.
    std::array<Font, 35> scripts{
        Font{"latin.ttf"},    Font{"arabic.ttf"},   Font{"hebrew.ttf"},    Font{"devanagari.ttf"},
        Font{"bengali.ttf"},  Font{"gurmukhi.ttf"}, Font{"gujarati.ttf"},  Font{"oriya.ttf"},
        Font{"tamil.ttf"},    Font{"telugu.ttf"},   Font{"kannada.ttf"},   Font{"malayalam.ttf"},
        Font{"sinhala.ttf"},  Font{"thai.ttf"},     Font{"lao.ttf"},       Font{"khmer.ttf"},
        Font{"myanmar.ttf"},  Font{"georgian.ttf"}, Font{"armenian.ttf"},  Font{"ethiopic.ttf"},
        Font{"thaana.ttf"},   Font{"tibetan.ttf"},  Font{"mongolian.ttf"}, Font{"syriac.ttf"},
        Font{"cherokee.ttf"}, Font{"canadian.ttf"}, Font{"adlam.ttf"},     Font{"nko.ttf"},
        Font{"tifinagh.ttf"}, Font{"yi.ttf"},       Font{"vai.ttf"},       Font{"javanese.ttf"},
        Font{"olchiki.ttf"},  Font{"symbols.ttf"},  Font{"symbols2.ttf"},
    };
    Font emoji{"emoji.ttf", 0, EMOJI_SIZE};
};

/// A slot's bitmap as a picture: coverage as the alpha of white, or colours as they are.
Bitmap ToBitmap(const FT_Bitmap& glyph) {
    Bitmap bitmap(static_cast<int>(glyph.width), static_cast<int>(glyph.rows), {255, 255, 255, 0});
    std::vector<Pixel>& pixels = bitmap.Pixels();
    for (unsigned row = 0; row < glyph.rows; ++row) {
        // A row may take more bytes than its pixels fill, so rows are stepped by `pitch`. It is
        // signed, hence the signed multiplication.
        const unsigned char* source = glyph.buffer + static_cast<ptrdiff_t>(row) * glyph.pitch;
        Pixel* target = &pixels[static_cast<size_t>(row) * glyph.width];
        for (unsigned x = 0; x < glyph.width; ++x) {
            if (glyph.pixel_mode == FT_PIXEL_MODE_GRAY) {
                target[x].a = source[x];
                continue;
            }
            // Blue, green, red and alpha, taken as they are, as the pictures have always been drawn.
            const unsigned char* bgra = source + 4 * x;
            target[x] = {bgra[2], bgra[1], bgra[0], bgra[3]};
        }
    }
    return bitmap;
}

}  // namespace

// One open face, held by both libraries, with a FreeType library of its own.
struct Font::Face {
    Face(const std::filesystem::path& file, int index, int pictureSize) {
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot read fonts");
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
        // The destructor does not run when a constructor throws, so what is open by now is
        // released by hand. The blob may be null here, which HarfBuzz accepts.
        if (!blob || FT_New_Face(library, file.c_str(), index, &face) != 0) {
            hb_blob_destroy(blob);
            FT_Done_FreeType(library);
            throw std::runtime_error("Cannot open the font " + file.string());
        }
        // Picks the held size nearest to the one asked, the earlier on a tie. With 96 and 128 held
        // and 109 asked, the distances are 13 and 19, so 96 is taken. `y_ppem` counts in 64ths of
        // a pixel.
        if (pictureSize > 0 && face->num_fixed_sizes > 0) {
            int best = 0;
            for (int i = 1; i < face->num_fixed_sizes; ++i) {
                const auto distance = [&](int strike) {
                    return std::abs(static_cast<int>(face->available_sizes[strike].y_ppem >> 6) - pictureSize);
                };
                if (distance(i) < distance(best)) best = i;
            }
            FT_Select_Size(face, best);
        }
        hb_face_t* shapingFace = hb_face_create(blob, static_cast<unsigned>(index));
        // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so
        // destroying `shaper` later frees all three.
        hb_blob_destroy(blob);
        // The scale of `shaper` is left at its default, so HarfBuzz measures in these units.
        unitsPerEm = static_cast<float>(hb_face_get_upem(shapingFace));
        if (pictureSize > 0) measuringSize = static_cast<float>(pictureSize);
        shaper = hb_font_create(shapingFace);
        hb_face_destroy(shapingFace);
    }
    ~Face() {
        hb_font_destroy(shaper);
        // The face goes before its library, which would otherwise free it first.
        FT_Done_Face(face);
        FT_Done_FreeType(library);
    }

    // From font units to a fraction of the font size. At 2048 units per em, 1101 units are 275.25
    // pixels at size 512, rounded up to 276, which gives 276 / 512, about 0.539.
    float Advance(hb_position_t units) const {
        return std::ceil(static_cast<float>(units) * measuringSize / unitsPerEm) / measuringSize;
    }

    // Skips FreeType's work when the size is the one set last. Coloured faces must not come here,
    // as it would replace the size chosen on opening.
    void SetPixelSize(int pixels) {
        if (std::exchange(size, pixels) != pixels) FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    float unitsPerEm = 1;
    float measuringSize = MEASURING_SIZE;
    int size = 0;
};

Font* Font::Named(const std::string& name) {
    Fonts& fonts = Shared<Fonts>();
    if (name == "main") return &fonts.main;
    if (name == "traditional") return &fonts.traditional;
    return name == "simplified" ? &fonts.simplified : nullptr;
}

Font* Font::Emoji() {
    return &Shared<Fonts>().emoji;
}

Font::Font(std::string file, int faceIndex, int pictureSize)
    : file(std::move(file)), faceIndex(faceIndex), pictureSize(pictureSize) {}

// Defined here because `Face` is incomplete in the header, and the `unique_ptr` needs its
// destructor.
Font::~Font() = default;

// Goes one level deep: the fallbacks' own fallbacks are not followed.
std::vector<Font*> Font::Chain() {
    std::vector<Font*> chain{this};
    chain.insert(chain.end(), fallbacks.begin(), fallbacks.end());
    chain.insert(chain.end(), lastResorts.begin(), lastResorts.end());
    return chain;
}

Font::Glyph Font::Find(char32_t character) {
    // Faces are opened only as far as the search gets, and the glyph names the font that had it.
    for (Font* font : Chain()) {
        if (const auto glyph = font->Own(character)) return *glyph;
    }
    // Without even a question mark, the glyph has number 0 and no advance.
    return Own('?').value_or(Glyph{this, '?'});
}

bool Font::Has(char32_t character) {
    return Own(character).has_value();
}

std::optional<Font::Glyph> Font::Own(char32_t character) {
    // The new entry starts empty, so a character that the font lacks is remembered as well and not
    // looked up again.
    const auto [entry, isNew] = glyphs.try_emplace(character);
    if (!isNew) return entry->second;
    hb_codepoint_t index = 0;
    // `OpenFace` must run first, as the next line uses `face` directly.
    if (hb_font_get_nominal_glyph(OpenFace().shaper, character, &index)) {
        const float advance = face->Advance(hb_font_get_glyph_h_advance(face->shaper, index));
        entry->second = Glyph{this, character, index, advance};
    }
    return entry->second;
}

std::vector<Font::Shaped> Font::Shape(std::u32string_view text, size_t begin, size_t end, bool isRightToLeft) {
    Face& own = OpenFace();
    hb_buffer_t* buffer = hb_buffer_create();
    // HarfBuzz gets the whole text and the range within it, so letters join correctly with
    // neighbours outside the run, and clusters count from the start of `text`, not from `begin`.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer, isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is unset, here script and language; the direction set above stands.
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES |
                                                               (begin == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                               (end == text.size() ? HB_BUFFER_FLAG_EOT : 0)));
    hb_shape(own.shaper, buffer, FEATURES.data(), FEATURES.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<Shaped> shaped;
    shaped.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // A character that the font lacks after all is left out rather than drawn as an empty box.
        if (infos[i].codepoint == 0) continue;
        const float advance = own.Advance(positions[i].x_advance);
        // Unlike advances, offsets are not rounded, so marks sit exactly where the font puts them.
        const Vec2 offset = Vec2(positions[i].x_offset, positions[i].y_offset) / own.unitsPerEm;
        shaped.push_back({{this, text[infos[i].cluster], infos[i].codepoint, advance}, offset, infos[i].cluster});
    }
    // `infos` and `positions` point into the buffer, so it goes only after the loop.
    hb_buffer_destroy(buffer);
    return shaped;
}

Font::Raster Font::Rasterize(uint32_t index, int pixelSize) {
    Face& own = OpenFace();
    if (!IsColoured()) own.SetPixelSize(pixelSize);
    const FT_Int32 flags = FT_LOAD_RENDER | (IsColoured() ? FT_LOAD_COLOR : FT_LOAD_NO_HINTING);
    if (FT_Load_Glyph(own.face, index, flags) != 0) return {};
    const FT_GlyphSlot slot = own.face->glyph;
    Raster raster{ToBitmap(slot->bitmap),
                  Vec2(-slot->bitmap_left, static_cast<int>(slot->bitmap.rows) - slot->bitmap_top)};
    // A blank has no size to divide by below.
    if (!IsColoured() || raster.bitmap.Width() == 0 || raster.bitmap.Height() == 0) return raster;

    // A picture of 136 by 128 held at 109 and asked at 32 becomes 40 by 38. At least one pixel is
    // kept each way.
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(pictureSize);
    Bitmap scaled = raster.bitmap.Scaled(std::max(RoundToInt(raster.bitmap.Width() * scale), 1),
                                         std::max(RoundToInt(raster.bitmap.Height() * scale), 1));
    // Uses the rounded sizes rather than `scale`, so the pen fits the actual bitmap. It must be
    // worked out before `scaled` is moved away.
    const Vec2 origin = raster.origin * scaled.Size() / raster.bitmap.Size();
    return {std::move(scaled), origin};
}

// A file that cannot be opened throws and leaves `face` null, so a later call tries again.
Font::Face& Font::OpenFace() {
    if (!face) face = std::make_unique<Face>(ContentFolder() / "resources/fonts" / file, faceIndex, pictureSize);
    return *face;
}

}  // namespace glintrove

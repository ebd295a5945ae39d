/*
 * Finds the character sequences that a face draws as one glyph by working backwards from its GSUB
 * ligatures. Ligatures reads the table into a map from ligature glyph to component glyphs, and
 * Spell turns the components back into characters, expanding nested ligatures on the way.
 * FacePictures then shapes each candidate and keeps it if the expected glyph alone comes out. The
 * set that it collects into removes duplicates and gives the order.
 */
#include "bake/art/face_pictures.h"

#include <hb.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "bake/jobs/sources.h"

namespace glintrove::bake {
namespace {

// Lookup types of the GSUB table; an extension wraps a subtable of another type behind a 32-bit
// offset.
constexpr unsigned EXTENSION = 7, LIGATURE = 4;
/// Deeper than any ligature built of ligatures.
constexpr int MOST_NESTING = 8;

/// Big-endian numbers of a font table, read within its bounds.
class TableReader {
public:
    // Keeps a pointer into the blob without taking a reference, so the blob must outlive the
    // reader.
    explicit TableReader(hb_blob_t* blob) {
        unsigned length = 0;
        data = reinterpret_cast<const unsigned char*>(hb_blob_get_data(blob, &length));
        size = length;
    }

    // The bytes 01 and 02 give 258. U32 and Coverage read through here, so a wrong offset ends in
    // this failure instead of a read past the table.
    unsigned U16(size_t at) const {
        if (at + 2 > size) Fail("the font's substitutions are cut short");
        return unsigned{data[at]} << 8 | data[at + 1];
    }
    size_t U32(size_t at) const { return size_t{U16(at)} << 16 | U16(at + 2); }

    /// The glyphs of a coverage table, in the order of its indexes.
    std::vector<hb_codepoint_t> Coverage(size_t at) const {
        std::vector<hb_codepoint_t> glyphs;
        const unsigned format = U16(at), count = U16(at + 2);
        for (unsigned i = 0; i < count; ++i) {
            if (format == 1) {
                glyphs.push_back(U16(at + 4 + 2 * i));
            } else {
                // A range takes six bytes: first glyph, last glyph and a starting index, which is
                // not read because the ranges already stand in index order.
                const size_t range = at + 4 + 6 * i;
                for (unsigned glyph = U16(range); glyph <= U16(range + 2); ++glyph) glyphs.push_back(glyph);
            }
        }
        return glyphs;
    }

private:
    const unsigned char* data = nullptr;
    size_t size = 0;
};

using LigatureMap = std::multimap<hb_codepoint_t, std::vector<hb_codepoint_t>>;

/// Each ligature glyph of the face's substitutions, with the glyphs that it stands for; a face may list one in both
/// orders, for either direction.
LigatureMap Ligatures(hb_face_t* face) {
    LigatureMap ligatures;
    const std::unique_ptr<hb_blob_t, void (*)(hb_blob_t*)> blob(
        hb_face_reference_table(face, HB_TAG('G', 'S', 'U', 'B')), hb_blob_destroy);
    const TableReader table(blob.get());
    // A face without the table yields an empty blob, and reading its header would fail.
    if (hb_blob_get_length(blob.get()) == 0) return ligatures;
    const size_t lookupList = table.U16(8);
    for (unsigned lookup = 0; lookup < table.U16(lookupList); ++lookup) {
        // Offsets count from the start of the structure that stores them: lookups from the lookup
        // list, subtables from their lookup, sets from the subtable, ligatures from their set.
        const size_t at = lookupList + table.U16(lookupList + 2 + 2 * lookup);
        const unsigned type = table.U16(at);
        for (unsigned sub = 0; sub < table.U16(at + 4); ++sub) {
            size_t subtable = at + table.U16(at + 6 + 2 * sub);
            if (type == EXTENSION) {
                if (table.U16(subtable + 2) != LIGATURE) continue;
                subtable += table.U32(subtable + 4);
            } else if (type != LIGATURE) {
                continue;
            }
            const std::vector<hb_codepoint_t> firsts = table.Coverage(subtable + table.U16(subtable + 2));
            // Set n belongs to the nth covered glyph, so a set without such a glyph is passed
            // over.
            for (unsigned set = 0; set < std::min<size_t>(table.U16(subtable + 4), firsts.size()); ++set) {
                const size_t ligatureSet = subtable + table.U16(subtable + 6 + 2 * set);
                for (unsigned i = 0; i < table.U16(ligatureSet); ++i) {
                    const size_t ligature = ligatureSet + table.U16(ligatureSet + 2 + 2 * i);
                    std::vector<hb_codepoint_t> components = {firsts[set]};
                    // The stored count includes the first glyph, which comes from the coverage
                    // table; a count of 3 reads two more, at bytes 4 and 6.
                    for (unsigned c = 1; c < table.U16(ligature + 2); ++c)
                        components.push_back(table.U16(ligature + 2 + 2 * c));
                    ligatures.emplace(table.U16(ligature), std::move(components));
                }
            }
        }
    }
    return ligatures;
}

/// The characters of glyphs, where a glyph that is itself a ligature is spelt as the first that it stands for.
bool Spell(const std::vector<hb_codepoint_t>& glyphs, const std::map<hb_codepoint_t, char32_t>& characters,
           const LigatureMap& ligatures, int depth, std::u32string& text) {
    // On failure the text may hold a partial spelling, so the caller discards it. The depth limit
    // also ends ligatures that refer back to themselves.
    return std::ranges::all_of(glyphs, [&](hb_codepoint_t glyph) {
        if (const auto character = characters.find(glyph); character != characters.end()) {
            text += character->second;
            return true;
        }
        const auto ligature = ligatures.find(glyph);
        return ligature != ligatures.end() && depth < MOST_NESTING &&
               Spell(ligature->second, characters, ligatures, depth + 1, text);
    });
}

bool IsPresentationSelector(char32_t c) {
    return c == 0xFE0E || c == 0xFE0F;
}

}  // namespace

std::vector<std::u32string> FacePictures(const std::filesystem::path& fontFile, unsigned faceIndex) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(fontFile.c_str());
    if (!blob) Fail("cannot read {}", fontFile.string());
    hb_face_t* face = hb_face_create(blob, faceIndex);
    hb_blob_destroy(blob);
    hb_font_t* font = hb_font_create(face);

    // The character of each glyph that a character maps to; the lowest when several share one.
    std::map<hb_codepoint_t, char32_t> characters;
    hb_set_t* mapped = hb_set_create();
    hb_face_collect_unicodes(face, mapped);
    for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(mapped, &character);) {
        hb_codepoint_t glyph = 0;
        if (hb_font_get_nominal_glyph(font, character, &glyph)) characters.try_emplace(glyph, character);
    }
    hb_set_destroy(mapped);

    const auto ligatures = Ligatures(face);
    std::set<std::u32string> pictures;
    hb_buffer_t* buffer = hb_buffer_create();
    for (const auto& ligature : ligatures) {
        std::u32string text;
        if (!Spell(ligature.second, characters, ligatures, 0, text)) continue;
        std::erase_if(text, IsPresentationSelector);
        // Counted after the selectors are gone: U+2764 U+FE0F shrinks to one character and is
        // dropped.
        if (text.size() < 2) continue;
        // Kept only when the shaper, given the characters, draws the one glyph.
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                            -1);
        // Clearing the buffer also dropped its direction and script, which shaping needs.
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(font, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
        // After shaping, codepoint holds a glyph index, not a character.
        if (count == 1 && glyphs[0].codepoint == ligature.first) pictures.insert(std::move(text));
    }
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    hb_face_destroy(face);
    return {pictures.begin(), pictures.end()};
}

}  // namespace glintrove::bake

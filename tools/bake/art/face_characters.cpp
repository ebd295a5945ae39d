/*
 * Lets HarfBuzz collect the characters of one font face into a set and copies them out in
 * ascending order, treating a face that maps none as an error.
 */
#include "bake/art/face_characters.h"

#include <hb.h>

#include "bake/jobs/sources.h"

namespace glintrove::bake {

std::vector<char32_t> FaceCharacters(const std::filesystem::path& font, unsigned face) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(font.c_str());
    if (!blob) Fail("cannot read {}", font.string());
    hb_face_t* shapingFace = hb_face_create(blob, face);
    hb_blob_destroy(blob);
    hb_set_t* mapped = hb_set_create();
    hb_face_collect_unicodes(shapingFace, mapped);
    hb_face_destroy(shapingFace);

    std::vector<char32_t> characters;
    // Starting from the invalid value makes hb_set_next return the lowest member first.
    for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(mapped, &character);)
        characters.push_back(character);
    hb_set_destroy(mapped);
    if (characters.empty()) Fail("{} (face {}) maps no character", font.string(), face);
    return characters;
}

}  // namespace glintrove::bake

/*
 * Lays out names in many scripts and checks the placed glyphs: their number, font, index, order
 * and position. LaidOut gives the engine's result, and ShapedAlone asks HarfBuzz directly for the
 * same text in a single font file, as an independent reference. Where the drawn shape matters, the
 * tests take the ink bounds from the shared GlyphAtlas and scale them by the font size.
 */
#include <gmock/gmock.h>
#include <hb.h>

#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "platform/paths.h"
#include "platform/utf8.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

// Ink bounds and advances are fractions of the font size; multiplying by this gives canvas units.
constexpr float SIZE = 40;

class NamesDrawing : public EngineTest {
protected:
    static TextLayout LaidOut(const std::string& name) {
        return TextLayout::Of({Literal(name), Font::Named("main"), SIZE, SIZE, {}, 0, false});
    }

    /// The glyphs that the shaping library gives for `text` in one baked face, from left to right, leaving out what
    /// shows nothing.
    static std::vector<uint32_t> ShapedAlone(const std::string& file, const std::string& text) {
        hb_blob_t* blob = hb_blob_create_from_file((ContentFolder() / "resources/fonts" / file).c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        hb_font_t* font = hb_font_create(face);
        hb_buffer_t* buffer = hb_buffer_create();
        // A length of -1 means that the text ends at its first zero byte.
        hb_buffer_add_utf8(buffer, text.c_str(), -1, 0, -1);
        // Sets script, direction and language from the text itself; shaping needs them to choose
        // joined forms and the order of the glyphs.
        hb_buffer_guess_segment_properties(buffer);
        // Drops characters such as the zero-width non-joiner in the Persian name, which would
        // otherwise stay in the result as invisible glyphs. It has to be set before shaping.
        hb_buffer_set_flags(buffer, HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
        hb_shape(font, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        std::vector<uint32_t> glyphs;
        // After shaping, codepoint holds the glyph's index in the font and no longer a character.
        for (unsigned i = 0; i < count; ++i) glyphs.push_back(infos[i].codepoint);
        // infos points into the buffer, so the indexes had to be copied out before this.
        hb_buffer_destroy(buffer);
        hb_font_destroy(font);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return glyphs;
    }

    /// The left and right edge of the glyph's ink, in canvas units.
    static std::pair<float, float> InkSpan(const TextLayout::PlacedGlyph& placed) {
        const Rect bounds = Shared<GlyphAtlas>().Get(placed.glyph, 64, 0).bounds;
        // With the pen at 20, bounds.x 0.1 and width 0.5, the ink runs from 20 + 4 = 24 to 20 + 24
        // = 44.
        return {placed.pen.x + bounds.x * SIZE, placed.pen.x + (bounds.x + bounds.width) * SIZE};
    }
};

TEST_F(NamesDrawing, EveryNameThatPlayersTypeIsDrawnWithoutAQuestionMarkOrAnEmptyBox) {
    struct Case {
        std::string name;
        /// Glyphs drawn; 0 for any number.
        size_t glyphs = 0;
    };
    // Selectors and joiners add no glyph: "Ann❤️" gives three letters and one picture, so 4.
    // Combining marks do count: five letters with a stroke each give 10. So does a space: 5 + 1 +
    // 5 = 11 for the Greek and Cyrillic pair.
    const std::vector<Case> cases = {
        {"❤️", 1},
        {"Ann❤️", 4},
        {"☺️", 1},
        {"✌️", 1},
        {"1️⃣", 1},
        {"👩‍💻", 1},
        {"🏳️‍🌈", 1},
        {"👨‍👩‍👧‍👦", 1},
        {"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", 1},
        {"🇯🇵", 1},
        {"👍🏽", 1},
        {"👍🏽👍🏽👍🏽", 3},
        {"علی‌رضا"},
        {"ශ්‍රී"},
        {"葛\U000E0100城", 2},
        {"प्रियंका"},
        {"สมศักดิ์"},
        {"Z̶a̶l̶g̶o̶", 10},
        {"שרה", 3},
        {"Ελένη Жанна", 11},
        {"a\u200Cb\u200Dc\uFE0F", 3},
        {"x\uFFFCy\uFFF9\uFFFB", 2},
        {"\u2800\u2800\u2800", 3},
        {"\u200B\u2060\u200E", 0},
        {"Ann小安", 5},
        {"བསྟན་འཛིན"},
        {"ᠪᠠᠲᠤ"},
        {"ܐܦܪܝܡ"},
        {"ᏣᎳᎩ ᐃᓄᒃ"},
        {"ߒߞߏ ⵜⴰⵎⴰⵣⵉⵖⵜ"},
        {"ꆈꌠ ꕙꔤ"},
        {"ꦗꦮ ᱥᱟᱱᱛᱟᱲᱤ 𞤀𞤣𞤤𞤢𞤥"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TextLayout layout = LaidOut(test.name);
        // For the name made of invisible characters 0 is a real expectation, not "any number", so
        // it is picked out by its first character.
        if (test.glyphs > 0 || test.name.starts_with("\u200B")) {
            EXPECT_EQ(layout.glyphs.size(), test.glyphs);
        }
        for (const TextLayout::PlacedGlyph& placed : layout.glyphs) {
            EXPECT_NE(placed.glyph.character, U'?');
            // Index 0 is the glyph a font shows for a character it lacks.
            EXPECT_NE(placed.glyph.index, 0U) << "an empty box";
        }
    }
}

TEST_F(NamesDrawing, AnEmojiSequenceIsOnePictureAsWideAsOneEmoji) {
    const float oneEmoji = LaidOut("😀").size.x;
    // The width is the yardstick for the names below, so the test stops here if it is implausible.
    ASSERT_GT(oneEmoji, SIZE);
    for (const std::string name :
         {"❤️", "☺️", "✌️", "1️⃣", "👩‍💻", "🏳️‍🌈", "👨‍👩‍👧‍👦",
          "🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", "🇯🇵", "👍🏽", "👍", "⚽", "🫧"}) {
        SCOPED_TRACE(name);
        const TextLayout layout = LaidOut(name);
        // Stops before glyphs[0] is read from an empty layout.
        ASSERT_EQ(layout.glyphs.size(), 1U);
        EXPECT_EQ(layout.glyphs[0].glyph.font, Font::Emoji());
        EXPECT_NEAR(layout.size.x, oneEmoji, oneEmoji * 0.02F);
        const Rect bounds = Shared<GlyphAtlas>().Get(layout.glyphs[0].glyph, 64, 0).bounds;
        // The longer side is measured, so a flag, which is wider than it is high, passes as well.
        // Ink may differ from the advance by a fifth, as pictures have margins.
        EXPECT_NEAR(std::max(bounds.width, bounds.height) * SIZE, oneEmoji, oneEmoji * 0.2F) << "one whole picture";
    }
    // A text selector asks for the character as the letters draw it, as does a symbol that is no picture by default.
    for (const std::string name : {"❤\uFE0E", "👍\uFE0E", "❤", "©"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(LaidOut(name).glyphs.at(0).glyph.font, Font::Emoji());
    }
}

TEST_F(NamesDrawing, AMarkSitsOverItsLetter) {
    for (const std::string name : {"Z̶a̶l̶g̶o̶", "สมศักดิ์", "Ё̈ñ"}) {
        SCOPED_TRACE(name);
        const TextLayout layout = LaidOut(name);
        int marks = 0;
        // The last glyph that moved the pen. A glyph without advance counts as a mark on it, so
        // marks must follow their letter in the layout.
        const TextLayout::PlacedGlyph* letter = nullptr;
        for (const TextLayout::PlacedGlyph& placed : layout.glyphs) {
            if (placed.glyph.advance > 0) {
                letter = &placed;
                continue;
            }
            ASSERT_NE(letter, nullptr);
            ++marks;
            // A mark is drawn where its letter stands, not beside it.
            const auto [markLeft, markRight] = InkSpan(placed);
            const auto [left, right] = InkSpan(*letter);
            // Two spans overlap when the larger left edge is below the smaller right edge: a mark
            // from 8 to 28 over a letter from 10 to 30 gives 10 < 28.
            EXPECT_LT(std::max(markLeft, left), std::min(markRight, right)) << "mark " << marks;
            // Overlap alone would accept a mark hanging off one side, so its centre must also lie
            // within the letter's advance, give or take a tenth of the font size, here 4 units.
            EXPECT_GE((markLeft + markRight) / 2, letter->pen.x - 0.1F * SIZE);
            EXPECT_LE((markLeft + markRight) / 2, letter->pen.x + (letter->glyph.advance + 0.1F) * SIZE);
        }
        // Without this, a layout that lost its marks would pass unchecked.
        EXPECT_GT(marks, 0);
    }
}

TEST_F(NamesDrawing, JoiningAndRightToLeftScriptsAreShapedAsTheShapingLibraryShapesThem) {
    struct Case {
        std::string name, file;
        // True for right-to-left names, whose first character is drawn last from the left.
        bool readsBack = false;
    };
    const std::vector<Case> cases = {
        {"علی‌رضا", "arabic.ttf", true},
        {"שרה", "hebrew.ttf", true},
        {"ශ්‍රී", "sinhala.ttf"},
        {"प्रियंका", "devanagari.ttf"},
        {"สมศักดิ์", "thai.ttf"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const TextLayout layout = LaidOut(test.name);
        std::vector<uint32_t> drawn;
        for (const TextLayout::PlacedGlyph& placed : layout.glyphs) drawn.push_back(placed.glyph.index);
        // Indexes mean something only within one font, so each name is shaped with the one file
        // that covers its script.
        EXPECT_EQ(drawn, ShapedAlone(test.file, test.name));
        // Each glyph stands right of the one before it, which is the reading order only from left to right.
        for (size_t i = 1; i < layout.glyphs.size(); ++i) EXPECT_GE(layout.glyphs[i].pen.x, layout.glyphs[i - 1].pen.x);
        std::string_view text = test.name;
        const char32_t first = Utf8::Next(text);
        EXPECT_EQ((test.readsBack ? layout.glyphs.back() : layout.glyphs.front()).glyph.character, first);
    }

    // Joined: the letters of the Persian name take other forms than their own.
    const TextLayout persian = LaidOut("علی‌رضا");
    int joined = 0;
    for (const TextLayout::PlacedGlyph& placed : persian.glyphs) {
        // Find gives the form a letter has when it stands alone; each glyph with another index
        // adds one.
        joined += placed.glyph.index != placed.glyph.font->Find(placed.glyph.character).index;
    }
    EXPECT_GE(joined, 3);
}

TEST_F(NamesDrawing, AWordOfTheOtherDirectionAndANumberKeepTheirOwnOrder) {
    // The expected text is in drawing order, from left to right, so the Hebrew letters are
    // reversed. The number stands left of the word it follows, yet reads 12, not 21.
    for (const auto& [name, shown] : {std::pair<std::string, std::u32string>{"Ann שרה", U"Ann \u05D4\u05E8\u05E9"},
                                      {"שרה 12", U"12 \u05D4\u05E8\u05E9"}}) {
        std::u32string order;
        // The loop binds to a member of the temporary layout, which keeps the whole layout alive
        // until the loop ends.
        for (const TextLayout::PlacedGlyph& placed : LaidOut(name).glyphs) order.push_back(placed.glyph.character);
        EXPECT_TRUE(order == shown) << name;
    }
}

}  // namespace
}  // namespace glintrove

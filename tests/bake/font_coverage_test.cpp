/*
 * The font named "main" is held against the characters that players can meet: those of the baked
 * texts and names, and those that the rule for names lets through. These two tests read the
 * content folder, so the content must be built first. The last test needs no content and takes the
 * table of drawn characters, its pictures and its widths through writing and reading back.
 */
#include "engine/text/font.h"
#include "platform/drawn_characters.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/utf8.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using FontCoverageTest = EngineTest;

TEST_F(FontCoverageTest, TheFontsShowEveryCharacterOfEveryLanguageAndName) {
    for (const char* file : {"server/texts/en.json", "server/texts/zh-TW.json", "server/texts/zh-CN.json",
                             "staging/name_list/AINameList.json"}) {
        // A missing file throws here, so it cannot pass as a text with nothing missing.
        const std::string text = ReadFile(ContentFolder() / file).value();
        std::string missing;
        // Next takes the character off the front of the rest, which brings the loop to its end.
        // The JSON's own signs are checked along with the texts.
        for (std::string_view rest = text; !rest.empty();) {
            const char32_t character = Utf8::Next(rest);
            if (!Font::Named("main")->CanShow(character)) Utf8::Append(missing, character);
        }
        EXPECT_EQ(missing, "") << file;
    }
}

// The table that the content build writes beside the fonts is what the rule of names reads, on the server and in the
// name fields; what it lets through must come out of a face, not as a question mark.
TEST_F(FontCoverageTest, EveryCharacterThatANameMayHoldIsDrawnByAShippedFace) {
    const DrawnCharacters& drawn = DrawnCharacters::Shipped();
    // The character is tried after a letter, so that a combining mark has something to sit on and
    // is not judged alone.
    const auto isTaken = [&](char32_t character) {
        std::string name = "a";
        Utf8::Append(name, character);
        return !Utf8::HidesCharacter(name) && drawn.DrawsAll(name);
    };
    std::string undrawn;
    size_t taken = 0;
    for (char32_t character = 0; character <= 0x10FFFF; ++character) {
        // Surrogates are not characters and have no UTF-8 form, so they are left out of the walk
        // over all code points.
        if ((character >= 0xD800 && character <= 0xDFFF) || !isTaken(character)) continue;
        ++taken;
        if (!Font::Named("main")->CanShow(character)) Utf8::Append(undrawn, character);
    }
    EXPECT_EQ(undrawn, "");
    // Without this a rule that took nothing would pass, as there would be nothing undrawn.
    EXPECT_GT(taken, 50'000U) << "the faces draw Latin, Chinese, the other scripts and the emoji";
    // The object replacement character, a musical null notehead and a runic letter are refused.
    for (const char32_t character : {U'\uFFFC', U'\U0001D159', U'\u16A0'})
        EXPECT_FALSE(isTaken(character)) << static_cast<uint32_t>(character);
    // A letter with a diaeresis, a Chinese, an Arabic and a Thai character, a combining accent and
    // an emoji are taken.
    for (const char32_t character : {U'\u00EB', U'\u9F8D', U'\u0639', U'\u0E17', U'\u0301', U'\U0001F44D'})
        EXPECT_TRUE(isTaken(character)) << static_cast<uint32_t>(character);
    EXPECT_FALSE(Utf8::ShowsSomething("\uFFFC"));
}

TEST(DrawnCharacters, ReadsBackWhatItWritesAndRefusesADamagedTable) {
    const DrawnCharacters table({{0x20, 0x7E}, {0x4E00, 0x9FFF}, {0x1F44D, 0x1F44D}});
    const DrawnCharacters read = DrawnCharacters::Parse(table.Write());
    EXPECT_EQ(read.Ranges(), table.Ranges());
    // Both ends of a range belong to it. The last two, the joiner and the variation selector, are
    // in no range and yet count as drawn.
    for (const char32_t character : {U' ', U'~', U'\u4E00', U'\u9FFF', U'\U0001F44D', U'\u200D', U'\uFE0F'})
        EXPECT_TRUE(read.Draws(character)) << static_cast<uint32_t>(character);
    for (const char32_t character : {U'\x1F', U'\x7F', U'\u4DFF', U'\uA000', U'\U0001F44C', U'\U0001F44E'})
        EXPECT_FALSE(read.Draws(character)) << static_cast<uint32_t>(character);
    // In turn: a range without an end, an end before its start, ranges that overlap, text after a
    // range, and an end past the last code point.
    for (const char* damaged : {"20", "7E 20\n", "20 7E\n30 40\n", "20 7E x\n", "20 110000\n"})
        EXPECT_THROW(DrawnCharacters::Parse(damaged), std::runtime_error) << damaged;

    // Pictures made of several characters, a flag and a family, are kept as whole sequences.
    const std::vector<std::u32string> pictures = {U"\U0001F1EF\U0001F1F5",
                                                  U"\U0001F468\u200D\U0001F469\u200D\U0001F466"};
    EXPECT_EQ(DrawnCharacters::Parse("", DrawnCharacters::WritePictures(pictures)).Pictures(), pictures);
    // In turn: a single character, sequences out of order, the same sequence twice, and a word
    // that is not a number.
    for (const char* damaged : {"1F468\n", "1F469 1F468\n1F468 1F469\n", "1F468 1F468\n1F468 1F468\n", "1F468 x\n"})
        EXPECT_THROW(DrawnCharacters::Parse("", damaged), std::runtime_error) << damaged;

    // Widths are in hundredths of an em, so 238 is more than two letters' room.
    const std::vector<DrawnCharacters::Width> widths = {{0xBCC, 0xBCC, 238}, {0xFDFD, 0xFDFD, 789}};
    const DrawnCharacters wide = DrawnCharacters::Parse("", "", DrawnCharacters::WriteWidths(widths));
    EXPECT_EQ(wide.Widths(), widths);
    // A letter takes no more than an em, its marks none; a sign beside it, as ௌ is, takes its own room.
    EXPECT_EQ(wide.Room(U"ạ́"), 100U);
    // The letter takes 100 and the sign 238, which makes 338.
    EXPECT_EQ(wide.Room(U"கௌ"), 338U);
    // One sign of 789 after three letters is too wide, while two of 238, each after its letter,
    // are not.
    EXPECT_TRUE(wide.DrawsTooWide(U"Ann﷽"));
    EXPECT_FALSE(wide.DrawsTooWide(U"கௌகௌ"));
    // In turn: no width, a width that is not a number, ranges out of order, and an end before its
    // start.
    for (const char* damaged : {"BCC BCC\n", "BCC BCC x\n", "FDFD FDFD 789\nBCC BCC 238\n", "BCD BCC 238\n"})
        EXPECT_THROW(DrawnCharacters::Parse("", "", damaged), std::runtime_error) << damaged;
}

}  // namespace
}  // namespace glintrove

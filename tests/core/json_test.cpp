/*
 * Checks the JSON reader and writer in two ways: seeded random documents compared with
 * nlohmann::json, and tables of exact expected texts. Most of the traffic passes through
 * Rewritten, which reads a text and writes it back. Written objects carry an extra "__" member
 * with their source text, so StripSources has to check and remove it before a result can be
 * compared with the original document. Fixed seeds make a failure repeatable.
 */
#include "core/json/json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <random>

#include "platform/utf8.h"

namespace glintrove {
namespace {

using Reference = nlohmann::ordered_json;

std::string Rewritten(std::string_view text) {
    return Json::Serialize(Json::Deserialize(text));
}

std::string RandomText(std::mt19937_64& random) {
    // The array also holds the literal's terminating zero, and std::size counts it, so U+0000 is
    // drawn as well.
    constexpr char32_t CHARACTERS[] = U"ab \"\\/\b\f\n\r\t\x01\x7f{}[],:é字\u3000🌲";
    std::string text;
    for (size_t n = random() % 8; n > 0; --n) Utf8::Append(text, CHARACTERS[random() % std::size(CHARACTERS)]);
    return text;
}

Reference RandomDocument(std::mt19937_64& random, int depth) {
    // At depth 0 the draw stops at 5, which leaves out arrays and objects and so ends the
    // recursion.
    switch (random() % (depth > 0 ? 8 : 6)) {
        case 0: return nullptr;
        case 1: return random() % 2 == 0;
        // The random shift spreads the integers over all magnitudes, from 64 bits wide down to 0
        // or -1.
        case 2: return static_cast<int64_t>(random()) >> (random() % 64);
        case 3: return std::ldexp(static_cast<double>(random() % 2000) - 999.5, static_cast<int>(random() % 200) - 100);
        case 4:
        case 5: return RandomText(random);
        case 6: {
            auto array = Reference::array();
            for (size_t n = random() % 5; n > 0; --n) array.push_back(RandomDocument(random, depth - 1));
            return array;
        }
        default: {
            auto object = Reference::object();
            // A name drawn twice overwrites its first value, so the reference document never holds
            // duplicate names.
            for (size_t n = random() % 5; n > 0; --n) object[RandomText(random)] = RandomDocument(random, depth - 1);
            return object;
        }
    }
}

/// Checks that every object's source text stands for that object, and removes it.
void StripSources(Reference& value) {
    if (!value.is_structured()) return;
    // Children go first: the source text has no added "__" members at any level, so they must be
    // gone below before the two are compared.
    for (Reference& child : value) StripSources(child);
    if (!value.is_object()) return;
    const auto source = Reference::parse(value.at("__").get<std::string>());
    value.erase("__");
    EXPECT_EQ(source, value);
}

TEST(Json, AgreesWithAnIndependentLibraryOnGeneratedDocuments) {
    std::mt19937_64 random(1);
    for (int i = 0; i < 1000; ++i) {
        const Reference document = RandomDocument(random, 4);
        // The indent cycles through -1 (compact), 0 and 1, while non-ASCII characters are
        // alternately escaped and written raw.
        const std::string text = document.dump(i % 3 - 1, ' ', i % 2 == 0);
        auto readBack = Reference::parse(Rewritten(text));
        StripSources(readBack);
        ASSERT_EQ(readBack, document) << text;
    }
}

TEST(Json, SurvivesDamagedTextsAndAlwaysWritesValidJson) {
    std::mt19937_64 random(2);
    constexpr std::string_view SYNTAX = "{}[],:\"\\u-e. ";
    for (int i = 0; i < 5000; ++i) {
        std::string text = RandomDocument(random, 3).dump(-1, ' ', i % 2 == 0);
        for (size_t n = 1 + random() % 4; n > 0; --n) {
            // The replacement is either a syntax character, which tends to break the structure, or
            // an arbitrary byte, which may break the UTF-8.
            text[random() % text.size()] =
                random() % 2 ? SYNTAX[random() % SYNTAX.size()] : static_cast<char>(random());
        }
        if (i % 4 == 0) text.resize(random() % text.size());
        // A damaged text may be refused with JsonError. If it is accepted, what is written must
        // still be valid JSON.
        try {
            ASSERT_TRUE(Reference::accept(Rewritten(text))) << text;
        } catch (const JsonError&) {
        }
    }
}

TEST(Json, ObjectsKeepTheirCompactSourceText) {
    const JsonValue value = Json::Deserialize("{ \"__\": 1,\n \"a\": [2.50, \"x y\\q\"], \"b\": { \"c\": oops } }");
    // The source loses blanks outside strings and the unreadable word oops, but keeps the unknown
    // escape \q and the spelling 2.50. The values drop the \q, and "c" reads as null.
    EXPECT_EQ(value.As<JsonObject>()->Source(), R"({"__":1,"a":[2.50,"x y\q"],"b":{"c":}})");
    EXPECT_EQ(value.As<JsonObject>()->Members().front().name, "__");
    EXPECT_EQ(Json::Serialize(*value.Find("a")), R"([2.5,"x y"])");
    EXPECT_TRUE(value.Find("b")->Find("c")->IsNull());
}

TEST(Json, AbsorbsMalformations) {
    const std::pair<const char*, const char*> cases[] = {
        {"  ", "null"},
        {"1 2", "1"},
        {"99999999999999999999", "0"},
        {"[1,,2,]", "[1,2]"},
        {"[1 ", "null"},
        {"[:]", "null"},
        {"{\"a\" 1}", "null"},
        {"\"open", "\"open\""},
        {"\u3000true", "true"},
        {"True", "null"},
        {"1e3", "1000"},
        {"1E-05", "1E-05"},
        {R"("\ud800x")", R"("\ufffdx")"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2,"__":"{\"a\":1,\"b\":2,\"a\":3}"})"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Rewritten(text), expected) << text;
}

TEST(Json, RefusesTextsThatAreCutShortOrNestTooDeep) {
    // Ending matters here: "[1" is refused, while "[1 " with a trailing blank is absorbed as null
    // above.
    for (const char* text : {"", "{", "[1", "{\"a\":", "\"\\u12", "\"\\u12x4\""}) {
        EXPECT_THROW(Json::Deserialize(text), JsonError) << text;
    }
    EXPECT_NO_THROW(Json::Deserialize(std::string(Json::MAX_DEPTH, '[') + std::string(Json::MAX_DEPTH, ']')));
    EXPECT_THROW(Json::Deserialize(std::string(1'000'000, '[')), JsonError);
}

TEST(Json, WritesTheShortFormOfNumbersAndPlainAscii) {
    // 0.1f must be written with float precision as 0.1, not as the longer digits it has as a
    // double. NaN and infinity have no JSON form and become null.
    const JsonArray values = {2.0, 0.1f, 0.1 + 0.2, 1e20, 1.5e-7, 0.0001, std::nan(""), HUGE_VALF, "é/\t🌲"};
    EXPECT_EQ(Json::Serialize(values),
              R"([2,0.1,0.30000000000000004,1E+20,1.5E-07,0.0001,null,null,"\u00e9/\t\ud83c\udf32"])");
}

}  // namespace
}  // namespace glintrove

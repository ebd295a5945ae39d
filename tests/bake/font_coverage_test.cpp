#include "engine/text/font.h"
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
        const std::string text = ReadFile(ContentFolder() / file).value();
        std::string missing;
        for (std::string_view rest = text; !rest.empty();) {
            const char32_t character = Utf8::Next(rest);
            if (!Font::Named("main")->CanShow(character)) Utf8::Append(missing, character);
        }
        EXPECT_EQ(missing, "") << file;
    }
}

}  // namespace
}  // namespace glintrove

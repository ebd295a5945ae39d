/*
 * Pins down the texts made from times and dates, the trimming of blanks and the lists kept inside
 * a single preference. The time, date and trim tests need no engine, while the preference list
 * uses the shared Preferences of the fixture. Expected values sit right at the points where a
 * format or a rule changes.
 */
#include <gmock/gmock.h>

#include "core/date_time_helper.h"
#include "core/preferences_helper.h"
#include "core/string_extensions.h"
#include "core/string_format_converter.h"
#include "engine/assets/preferences.h"
#include "support/engine_test.h"

namespace glintrove {
namespace {

using namespace DateTimeHelper;

TEST(TimerTexts, ChangeTheirFormAtEachBoundary) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {60, "60s", "00:60"},         {61, "1m01s", "01:01"},         {3600, "1h00m", "01:00:00"},
        {86400, "1d00h", "24:00:00"}, {604799, "6d23h", "167:59:59"}, {604800, "7d00h", "7d 00h"},
    };
    for (const auto& [seconds, friendly, colon] : cases) {
        EXPECT_EQ(GetFriendlyTimeDisplayForSeconds(seconds), friendly);
        EXPECT_EQ(GetColonTimeDisplayForSeconds(seconds), colon);
    }
    // 6005 s are 100 min 5 s: the minutes stop at 99 and the seconds stay.
    EXPECT_EQ(StringFormatConverter::SecToMinSec(6005), "99:05");
    EXPECT_EQ(StringFormatConverter::SecToMinSec(61, false, true), "1min1sec");
    // 93725 = 86400 + 2 * 3600 + 2 * 60 + 5. Minutes and seconds take a plural s, hours do not.
    EXPECT_EQ(StringFormatConverter::SecToDayHrMinSec(93725, false, true), "1d2h2mins5secs");
}

TEST(Dates, ReadOnlyTheirExactFormat) {
    EXPECT_EQ(ConvertToUnixTimestamp(ToDateTime("2024-02-29 13:05:09")), 1709211909);
    EXPECT_EQ(GetDateTimeStringWithFormat(1709211909, "dd/MM/yyyy at HH:mm"), "29/02/2024 at 13:05");
    // The third text is as long as a correct one, so a check of the length alone would let it
    // through.
    for (const char* text :
         {"2023-02-29 13:05:09", "2024-02-29 24:00:00", "2024-2-29  13:05:09", "2024-02-29", "2024-13-01 00:00:00"}) {
        EXPECT_EQ(ToDateTime(text), EARLIEST_DATE) << text;
    }
    // Halves go to the even second: 0.5 becomes 0 and 1.5 becomes 2.
    EXPECT_EQ(ConvertToUnixTimestamp(DateTime(std::chrono::milliseconds(500))), 0);
    EXPECT_EQ(ConvertToUnixTimestamp(DateTime(std::chrono::milliseconds(1500))), 2);
}

TEST(Trim, KnowsTheWideBlankOfChineseKeyboards) {
    EXPECT_EQ(Trim(" \u3000A n\t\u3000 "), "A n");
}

TEST(Trim, TakesEveryBlankOffBothEndsAndKeepsWhatIsBetween) {
    for (const char* blank :
         {"\u2002", "\u2003", "\u205F", "\u3000", "\u00A0", "\u3164", "\u115F", "\u1680", "\u2028", "\u0085"}) {
        const std::string b = blank;
        EXPECT_EQ(Trim(b + b), "") << blank;
        // Wide and plain blanks are mixed at both ends, so trimming has to go on until neither
        // kind is left. The blank between the letters stays.
        EXPECT_EQ(Trim(b + " A" + b + "n " + b), "A" + b + "n") << blank;
    }
    // Neither a blank nor part of one: a braille cell, a joiner, and bytes that are not UTF-8.
    for (const char* kept : {"\u2800", "\u200D", "\xE2\x80", "\x80"}) EXPECT_EQ(Trim(std::string(" ") + kept), kept);
}

using PreferenceListTest = EngineTest;

TEST_F(PreferenceListTest, MatchesWholeElementsAndGoesWithTheLast) {
    using namespace PreferencesHelper;
    for (const char* element : {"a", "bb", "a"}) AddElementToStringPreferences(element, "list");
    EXPECT_FALSE(IsStringPreferencesContainsElement("b", "list"));
    // From "a&bb&a" just the first "a" goes. A text search for "b" would wrongly match inside
    // "bb", hence the check before.
    RemoveElementFromStringPreferences("a", "list");
    EXPECT_EQ(Shared<Preferences>().GetString("list"), "bb&a");
    // Removing "other", which is not in the list, must leave the rest intact. With the last
    // element the key itself disappears.
    for (const char* element : {"bb", "other", "a"}) RemoveElementFromStringPreferences(element, "list");
    EXPECT_FALSE(Shared<Preferences>().HasKey("list"));
}

}  // namespace
}  // namespace glintrove

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glintrove {

/// Names that the limit of twelve characters and the bounds on marks and on a character's width judge as a player sees
/// them, for the server and for the name fields alike.
struct SeenName {
    enum Verdict { TAKEN, TOO_LONG, TOO_MANY_MARKS, TOO_WIDE };

    std::string name;
    /// As a player counts them on the screen.
    size_t characters;
    Verdict verdict = TAKEN;
};

inline std::string Repeated(std::string_view piece, int count, std::string_view between = {}) {
    std::string text;
    for (int i = 0; i < count; ++i) (text += i > 0 ? between : "") += piece;
    return text;
}

inline std::vector<SeenName> SeenNames() {
    const std::string man = "\U0001F468", zwj = "\u200D";
    const std::string family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    return {
        // One picture each.
        {Repeated(family, 10), 10},
        {Repeated("\U0001F1EF\U0001F1F5", 12), 12},
        {Repeated("\U0001F44D\U0001F3FD", 12), 12},
        {Repeated("#\uFE0F\u20E3", 12), 12},
        {"\U0001F441\uFE0F\u200D\U0001F5E8\uFE0F", 1},
        {"\U0001F469\u200D\u2764\uFE0F\u200D\U0001F468", 1},
        // Emoji that the face draws side by side, though Unicode makes one cluster of them.
        {Repeated(man, 12, zwj), 12},
        {Repeated(man, 13, zwj), 13, SeenName::TOO_LONG},
        {Repeated(man, 30, zwj), 30, SeenName::TOO_LONG},
        {"Ann" + man + zwj + "\U0001F469", 5},
        {Repeated("\U0001F34E\U0001F3FD", 7), 14, SeenName::TOO_LONG},
        {Repeated("\U0001F1E6\U0001F1E6", 7), 14, SeenName::TOO_LONG},
        // Towers of marks.
        {"a" + Repeated("\u0301", 127), 1, SeenName::TOO_MANY_MARKS},
        {"Zal" + Repeated("\u0300\u0316\u0334\u0351\u0489", 4) + "go", 5, SeenName::TOO_MANY_MARKS},
        // The marks that scripts spell with, stacked as their words stack them.
        {"Nguye\u0302\u0303n Tho\u031B\u0323", 10},
        {"O\u0323lo\u0323\u0301run E\u0323\u0300", 8},
        {"\u0F66\u0F92\u0FB2\u0F74\u0F56\u0F0B\u0F67\u0F71\u0F74\u0F83", 4},
        {"\u0F56\u0F66\u0F9F\u0F53\u0F0B\u0F60\u0F5B\u0F72\u0F53", 7},
        {"\u0932\u0915\u094D\u0937\u094D\u092E\u0940 \u0939\u0901\u0938", 7},
        {"\u0E19\u0E49\u0E33\u0E1D\u0E19 \u0E17\u0E35\u0E48\u0E23\u0E31\u0E01", 7},
        {"\u1019\u103C\u103D\u103E\u1031", 1},
        {"\u05E9\u05BC\u05C1\u05B8\u05DC\u05D5\u05B9\u05DD", 4},
        // One character drawn as wide as a phrase, or built as wide.
        {"\uFDFD", 1, SeenName::TOO_WIDE},
        {"Ann\uFDFD", 4, SeenName::TOO_WIDE},
        {"\u0BB9\u0BCC\u0BCC\u0BCC", 1, SeenName::TOO_WIDE},
        {"\u1100\u1100\u1100\u1161\u1161\u1161\u11A8\u11A8\u11A8", 1, SeenName::TOO_WIDE},
        // The widest clusters that scripts spell with, and symbols as wide as they are.
        {Repeated("\u0BB9\u0BCC", 12), 12},
        {"\u0B95\u0BCC\u0BA4\u0BAE\u0BCD", 3},
        {Repeated("\u102A", 12), 12},
        {"\uA9A7\uA9BF\uA9BA\uA9B4\uA9A0\uA9B6", 2},
        {"\u0D15\u0D4C\u0D38\u0D4D", 2},
        {"\u1112\u119E\u11AB \uD55C\uAD6D", 4},
        {"\uFDF6 \u0BF5 \u2E3B", 5},
    };
}

}  // namespace glintrove

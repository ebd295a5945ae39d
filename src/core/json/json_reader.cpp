#include <charconv>

#include "core/json/json.h"
#include "platform/utf8.h"

namespace glintrove {
namespace {

enum class Token {
    NONE,
    CURLY_OPEN,
    CURLY_CLOSE,
    SQUARED_OPEN,
    SQUARED_CLOSE,
    COLON,
    COMMA,
    STRING,
    NUMBER,
    TRUE_WORD,
    FALSE_WORD,
    NULL_WORD,
};

constexpr std::string_view WORD_BREAK = "{}[],:\"";

bool IsWhitespace(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= '\t' && c <= '\r');
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// Accepts only a word that is used up entirely and in range: 12ab and 99999999999999999999 both
// give 0, while the source text keeps them as written.
template <class Number>
Number ParseOrZero(std::string_view word) {
    Number number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    return result.ec == std::errc() && result.ptr == end ? number : 0;
}

/// Reads one document. What it accepts is also appended to `compact`, of which each object keeps its own stretch.
class Parser {
public:
    // Each appended byte stands for one consumed from the text, so this reservation suffices.
    explicit Parser(std::string_view text) : json(text) { compact.reserve(text.size()); }

    JsonValue ParseValue(int depth) { return ParseByToken(NextToken(), depth); }

private:
    JsonValue ParseByToken(Token token, int depth) {
        switch (token) {
            case Token::CURLY_OPEN: return ParseObject(Deeper(depth));
            case Token::SQUARED_OPEN: return ParseArray(Deeper(depth));
            case Token::STRING: return ParseString();
            case Token::NUMBER: return ParseNumber();
            // NextToken has consumed the word without recording it, so it is added here.
            case Token::TRUE_WORD: compact += "true"; return true;
            case Token::FALSE_WORD: compact += "false"; return false;
            case Token::NULL_WORD: compact += "null"; return {};
            default: return {};
        }
    }

    JsonValue ParseObject(int depth) {
        const size_t start = compact.size();
        JsonObject object;
        Take();
        for (Token token = NextToken(); token != Token::CURLY_CLOSE; token = NextToken()) {
            if (token == Token::NONE) return Fail(start);
            if (token == Token::COMMA) {
                compact += ',';
                continue;
            }
            const std::string name = ParseString();
            if (NextToken() != Token::COLON) return Fail(start);
            Take();
            object.Set(name, ParseValue(depth));
        }
        compact += '}';
        // Set last, so that it replaces a member of the same name in the text. For { "a" : { "b" :
        // 1 } } the inner object gets {"b":1} and the outer one {"a":{"b":1}}.
        object.Set(JsonObject::SOURCE, compact.substr(start));
        return object;
    }

    JsonValue ParseArray(int depth) {
        const size_t start = compact.size();
        JsonArray array;
        Take();
        for (Token token = NextToken(); token != Token::SQUARED_CLOSE; token = NextToken()) {
            if (token == Token::NONE || token == Token::COLON) return Fail(start);
            if (token == Token::COMMA) {
                // A comma is recorded but adds no element, so [1,,2] yields two.
                compact += ',';
            } else {
                array.push_back(ParseByToken(token, depth));
            }
        }
        compact += ']';
        return array;
    }

    std::string ParseString() {
        std::string text;
        Take();
        // A string that the text cuts short returns what it has; inside an object or array the
        // next NextToken then throws.
        while (!json.empty()) {
            const char c = Take();
            if (c == '"') break;
            if (c != '\\') {
                text += c;
            } else if (!json.empty()) {
                ParseEscape(text);
            }
        }
        return text;
    }

    void ParseEscape(std::string& text) {
        switch (const char c = Take()) {
            case '"':
            case '\\':
            case '/': text += c; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u': Utf8::Append(text, ParseCodePoint()); break;
            // An unknown escape vanishes from the value but stays in the source text.
            default: break;
        }
    }

    /// One UTF-16 code unit, or two when they are a surrogate pair.
    char32_t ParseCodePoint() {
        const char32_t unit = PeekCodeUnit(0);
        Take(4);
        const bool isHigh = unit >= 0xD800 && unit < 0xDC00;
        if (!isHigh || !json.starts_with("\\u")) return unit;
        const char32_t low = PeekCodeUnit(2);
        // A high unit without its low half is returned alone, and the escape after it stays unread
        // for its own turn.
        if (low < 0xDC00 || low > 0xDFFF) return unit;
        Take(6);
        // In hexadecimal, D83D and DE00 give 10000 + F400 + 200 = 1F600.
        return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }

    char32_t PeekCodeUnit(size_t offset) const {
        const std::string_view digits = json.substr(offset, 4);
        uint32_t unit = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16);
        // Too few digits, also at the end of the text, stop ptr before the fourth.
        if (result.ptr - digits.data() != 4) throw JsonError("A \\u escape needs four hexadecimal digits");
        return unit;
    }

    JsonValue ParseNumber() {
        const std::string_view word = NextWord();
        compact += word;
        if (word.find_first_of(".eE") == std::string_view::npos) return ParseOrZero<int64_t>(word);
        return ParseOrZero<double>(word);
    }

    /// Closing brackets, commas and words are consumed; everything else is left for the value's own reader.
    Token NextToken() {
        // Used-up text throws, which ends the loops of unfinished containers; text with only white
        // space left gives NONE instead.
        RequireMore();
        while (const size_t length = WhitespaceLength()) json.remove_prefix(length);
        if (json.empty()) return Token::NONE;

        const char c = json.front();
        switch (c) {
            case '{': return Token::CURLY_OPEN;
            case '[': return Token::SQUARED_OPEN;
            case '"': return Token::STRING;
            case ':': return Token::COLON;
            case '}': json.remove_prefix(1); return Token::CURLY_CLOSE;
            case ']': json.remove_prefix(1); return Token::SQUARED_CLOSE;
            case ',': json.remove_prefix(1); return Token::COMMA;
            default: break;
        }
        if (c == '-' || (c >= '0' && c <= '9')) return Token::NUMBER;

        // This consumes at least one byte, as c is neither a break nor white space, so unknown
        // input cannot stall the loops.
        const std::string_view word = NextWord();
        if (word == "true") return Token::TRUE_WORD;
        if (word == "false") return Token::FALSE_WORD;
        return word == "null" ? Token::NULL_WORD : Token::NONE;
    }

    std::string_view NextWord() {
        const std::string_view start = json;
        while (!json.empty() && WORD_BREAK.find(json.front()) == std::string_view::npos && WhitespaceLength() == 0) {
            json.remove_prefix(1);
        }
        return start.substr(0, start.size() - json.size());
    }

    /// The bytes of the next character if it is white space, else 0.
    size_t WhitespaceLength() const {
        std::string_view rest = json;
        return !rest.empty() && IsWhitespace(Utf8::Next(rest)) ? json.size() - rest.size() : 0;
    }

    char Take() {
        RequireMore();
        compact += json.front();
        json.remove_prefix(1);
        return compact.back();
    }

    void Take(size_t count) {
        compact += json.substr(0, count);
        // remove_prefix must not exceed what is left, so callers peek at these characters first.
        json.remove_prefix(count);
    }

    void RequireMore() const {
        if (json.empty()) throw JsonError("The JSON text ends too early");
    }

    JsonValue Fail(size_t start) {
        // Drops the failed container's stretch from the source text. The input is not rewound:
        // reading goes on from where it stopped.
        compact.resize(start);
        return {};
    }

    static int Deeper(int depth) {
        // The outermost container gets depth 1, so 128 levels pass and the 129th throws, which
        // bounds the recursion.
        if (depth == Json::MAX_DEPTH) throw JsonError("The JSON text nests too deep");
        return depth + 1;
    }

    /// What is still unread.
    std::string_view json;
    std::string compact;
};

}  // namespace

JsonValue Json::Deserialize(std::string_view text) {
    // Whatever follows the first value is not looked at.
    return Parser(text).ParseValue(0);
}

}  // namespace glintrove

/*
 * Turns a JsonValue tree into compact JSON text made up of printable ASCII alone. Json::Serialize
 * runs a fresh Serializer, whose SerializeValue picks the Write overload for the held type; arrays
 * and objects call back into it for what they contain. Every step appends to the one builder
 * string, so the order of calls is the order of the output.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "core/json/json.h"
#include "platform/utf8.h"

namespace glintrove {
namespace {

class Serializer {
public:
    std::string builder;

    void SerializeValue(const JsonValue& value) {
        std::visit([this](const auto& held) { this->Write(held); }, value.Held());
    }

private:
    void Write(std::monostate) { builder += "null"; }
    void Write(bool flag) { builder += flag ? "true" : "false"; }
    void Write(int64_t number) { builder += std::to_string(number); }
    void Write(float number) { WriteReal(number, 7, 9); }
    void Write(double number) { WriteReal(number, 15, 17); }

    void Write(const std::string& text) {
        builder += '"';
        for (std::string_view rest = text; !rest.empty();) WriteCharacter(Utf8::Next(rest));
        builder += '"';
    }

    void Write(const JsonArray& array) {
        builder += '[';
        for (const JsonValue& element : array) {
            // Compares addresses and not values, so in [1,1] the second element still gets its
            // comma.
            if (&element != &array.front()) builder += ',';
            SerializeValue(element);
        }
        builder += ']';
    }

    void Write(const JsonObject& object) {
        builder += '{';
        for (const JsonMember& member : object.Members()) {
            if (&member != &object.Members().front()) builder += ',';
            Write(member.name);
            builder += ':';
            SerializeValue(member.value);
        }
        builder += '}';
    }

    /// Uses the fewer digits whenever they read back as the same number.
    template <class Real>
    void WriteReal(Real number, int fewDigits, int allDigits) {
        // JSON has no NaN or infinity, so these become null.
        if (!std::isfinite(number)) return Write(std::monostate());
        const std::string text = fmt::format("{:.{}G}", number, fewDigits);
        Real readBack = 0;
        std::from_chars(text.data(), text.data() + text.size(), readBack);
        // For a double holding 0.1 + 0.2, 15 digits give 0.3, which reads back as another number,
        // so 17 digits write 0.30000000000000004.
        builder += readBack == number ? text : fmt::format("{:.{}G}", number, allDigits);
    }

    void WriteCharacter(char32_t c) {
        switch (c) {
            case '"': builder += "\\\""; return;
            case '\\': builder += "\\\\"; return;
            case '\b': builder += "\\b"; return;
            case '\f': builder += "\\f"; return;
            case '\n': builder += "\\n"; return;
            case '\r': builder += "\\r"; return;
            case '\t': builder += "\\t"; return;
            default: break;
        }
        if (c >= ' ' && c <= '~') {
            builder += static_cast<char>(c);
        } else if (c < 0x10000) {
            WriteCodeUnit(c);
        } else {
            // Above U+FFFF a character takes a surrogate pair: U+1F600 less 0x10000 is 0xF600,
            // whose top bits 0x3D give D83D, while the low ten bits 0x200 give DE00.
            WriteCodeUnit(0xD800 + ((c - 0x10000) >> 10));
            WriteCodeUnit(0xDC00 + (c & 0x3FF));
        }
    }

    void WriteCodeUnit(uint32_t unit) { builder += fmt::format("\\u{:04x}", unit); }
};

}  // namespace

std::string Json::Serialize(const JsonValue& value) {
    Serializer serializer;
    serializer.SerializeValue(value);
    // A member of a local is not moved implicitly, so without std::move the text would be copied.
    return std::move(serializer.builder);
}

}  // namespace glintrove

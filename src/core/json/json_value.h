#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace glintrove {

class JsonValue;
struct JsonMember;
using JsonArray = std::vector<JsonValue>;

/// The members of a JSON object, in the order in which their names were first set.
class JsonObject {
public:
    /// The extra member in which a parsed object carries its own compact source text.
    static constexpr std::string_view SOURCE = "__";

    /// Adds a member, or replaces its value in place.
    void Set(std::string_view name, JsonValue value);
    const JsonValue* Find(std::string_view name) const;
    /// The compact text this object was parsed from; empty for an object built in code.
    std::string_view Source() const;

    const std::vector<JsonMember>& Members() const { return members; }

private:
    std::vector<JsonMember> members;
};

/// Any JSON value; null by default. The reader never yields a `float`: it exists to be written with fewer digits.
class JsonValue {
public:
    using Variant = std::variant<std::monostate, bool, int64_t, float, double, std::string, JsonArray, JsonObject>;

    JsonValue();
    JsonValue(bool flag);
    JsonValue(int32_t number);
    JsonValue(int64_t number);
    JsonValue(float number);
    JsonValue(double number);
    JsonValue(const char* text);
    JsonValue(std::string text);
    JsonValue(JsonArray array);
    JsonValue(JsonObject object);

    // Out of line, so that no includer instantiates the variant's visitors.
    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    bool IsNull() const { return value.index() == 0; }

    /// The value if it is of this kind, else null.
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&value);
    }

    /// The member of that name if this is an object that has it, else null.
    const JsonValue* Find(std::string_view name) const;
    /// A text as it is; any other value as its compact JSON text.
    std::string ToText() const;

    const Variant& Held() const { return value; }

private:
    Variant value;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

}  // namespace glintrove

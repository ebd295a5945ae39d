/*
 * Stores an object as a list of members searched from the front, which keeps their order, and a
 * value as a variant whose kind the lookups test first. A lookup on the wrong kind thus yields
 * null or an empty text.
 */
#include "core/json/json_value.h"

#include "core/json/json.h"

namespace glintrove {

void JsonObject::Set(std::string_view name, JsonValue value) {
    for (JsonMember& member : members) {
        if (member.name == name) {
            member.value = std::move(value);
            return;
        }
    }
    // Growth may move the members, so a pointer from Find must not be kept across a Set.
    members.push_back({std::string(name), std::move(value)});
}

const JsonValue* JsonObject::Find(std::string_view name) const {
    for (const JsonMember& member : members) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

std::string_view JsonObject::Source() const {
    const JsonValue* source = Find(SOURCE);
    const std::string* text = source ? source->As<std::string>() : nullptr;
    return text ? std::string_view(*text) : std::string_view();
}

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool flag) : value(flag) {}
// Widened, so that As<int64_t> finds whole numbers of either width.
JsonValue::JsonValue(int32_t number) : value(int64_t{number}) {}
JsonValue::JsonValue(int64_t number) : value(number) {}
JsonValue::JsonValue(float number) : value(number) {}
JsonValue::JsonValue(double number) : value(number) {}
// Without this overload a literal would become a bool, since that built-in conversion beats the
// one to std::string.
JsonValue::JsonValue(const char* text) : value(std::string(text)) {}
JsonValue::JsonValue(std::string text) : value(std::move(text)) {}
JsonValue::JsonValue(JsonArray array) : value(std::move(array)) {}
JsonValue::JsonValue(JsonObject object) : value(std::move(object)) {}
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

const JsonValue* JsonValue::Find(std::string_view name) const {
    const auto* object = As<JsonObject>();
    return object ? object->Find(name) : nullptr;
}

std::string JsonValue::ToText() const {
    if (const auto* text = As<std::string>()) return *text;
    // The source text goes before the members, so a parsed object comes out with its numbers and
    // escapes as they were received.
    if (const auto* object = As<JsonObject>(); object && !object->Source().empty())
        return std::string(object->Source());
    return Json::Serialize(*this);
}

}  // namespace glintrove

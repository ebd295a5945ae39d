/*
 * Moves records to and from JSON by walking the list that Members() returns. Record hands each
 * Member the object; the Member looks up its name and passes the value through its stored read or
 * write function, which ends in a JsonField overload for the field's type. Nested records come
 * back into Record through the SerializableModel overloads, and lists go element by element
 * through ListAccess.
 */
#include "core/json/record.h"

#include <fmt/format.h>

#include <charconv>

#include "core/json/json.h"
#include "core/json/object_extensions.h"
#include "engine/math.h"
#include "platform/log.h"

namespace glintrove {

namespace JsonField {

void Read(const JsonValue& value, bool& field) {
    field = ObjectExtensions::ToBool(value);
}
void Read(const JsonValue& value, int32_t& field) {
    field = ObjectExtensions::ToInt(value);
}
void Read(const JsonValue& value, int64_t& field) {
    field = ObjectExtensions::ToInt64(value);
}
void Read(const JsonValue& value, float& field) {
    field = ObjectExtensions::ToFloat(value);
}
void Read(const JsonValue& value, double& field) {
    field = ObjectExtensions::ToDouble(value);
}
void Read(const JsonValue& value, std::string& field) {
    field = value.ToText();
}
void Read(const JsonValue& value, std::optional<std::string>& field) {
    field = value.ToText();
}
void Read(const JsonValue& value, SerializableModel& field) {
    // A value that is not an object arrives as a null pointer, which a Record answers with a
    // warning and not an exception.
    field.FromDeserializedObject(value.As<JsonObject>());
}

void Write(bool field, JsonValue& value) {
    value = field;
}
void Write(int32_t field, JsonValue& value) {
    value = field;
}
void Write(int64_t field, JsonValue& value) {
    value = field;
}
void Write(float field, JsonValue& value) {
    value = field;
}
void Write(double field, JsonValue& value) {
    value = field;
}
void Write(const std::string& field, JsonValue& value) {
    value = field;
}
void Write(const std::optional<std::string>& field, JsonValue& value) {
    value = field ? *field : JsonValue();
}
void Write(const SerializableModel& field, JsonValue& value) {
    value = field.ToSerializedObject();
}

void Read(const JsonValue& value, Color& field) {
    std::string text = value.ToText();
    // The short form gets an opaque alpha, so a single parse serves both. "#ff800080" gives
    // 0xff800080: the upper 24 bits are the colour ff8000, and the last byte 128 / 255 is an alpha
    // of about 0.5.
    if (text.size() == 7) text += "ff";
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        throw JsonError("not a colour");
    field = Color::Hex(static_cast<int>(rgba >> 8)).WithA(static_cast<float>(rgba & 255) / 255);
}

void Write(const Color& field, JsonValue& value) {
    std::string text = "#";
    // Clamping keeps each part to two digits: 0.2 becomes 51 and is written "33", and 1.5 becomes
    // "ff".
    for (const float part : {field.r, field.g, field.b, field.a})
        text += fmt::format("{:02x}", RoundToInt(Clamp01(part) * 255));
    value = field.a < 1 ? text : text.substr(0, 7);
}

// The position found becomes the enumeration's value, so the names must stand in order of value
// from 0. The match is exact, including case.
size_t ReadName(const JsonValue& value, std::span<const std::string_view> names) {
    const auto name = std::ranges::find(names, value.ToText());
    if (name == names.end()) throw JsonError("not one of the known names");
    return name - names.begin();
}

}  // namespace JsonField

void Member::ReadFrom(const JsonObject& object) const {
    const JsonValue* value = object.Find(name);
    // Null counts as absent: a plain field keeps its value, while a list is emptied.
    if (value && value->IsNull()) value = nullptr;
    try {
        if (list) {
            ReadList(value);
        } else if (value) {
            read(*value, field);
        }
    } catch (const JsonError& error) {
        // Each level of nested records adds its own name in front, so the message spells the path
        // to the bad member.
        throw JsonError(fmt::format("\"{}\": {}", name, error.what()));
    }
}

void Member::ReadList(const JsonValue* value) const {
    if (!value) return list->reset(field, 0);
    const auto* array = value->As<JsonArray>();
    if (!array) throw JsonError("not an array");
    // Comes after the type check, so a value of the wrong kind leaves the old list as it was. The
    // new elements hold their defaults, which null entries keep.
    list->reset(field, array->size());
    for (size_t i = 0; i < array->size(); ++i) {
        if (!(*array)[i].IsNull()) read((*array)[i], list->at(field, i));
    }
}

void Member::WriteTo(JsonObject& object) const {
    JsonValue value;
    if (list) {
        JsonArray array(list->size(field));
        for (size_t i = 0; i < array.size(); ++i) write(list->at(field, i), array[i]);
        value = std::move(array);
    } else {
        write(field, value);
    }
    object.Set(name, std::move(value));
}

void Record::FromDeserializedObject(const JsonObject* object) {
    if (!object) return Log::Warn("No object to copy from");
    // Members are set one by one, so when one throws, those before it have already changed.
    for (const Member& member : Members()) member.ReadFrom(*object);
}

JsonValue Record::ToSerializedObject() const {
    JsonObject object;
    // One list serves both directions; writing only looks at the fields.
    for (const Member& member : const_cast<Record*>(this)->Members()) member.WriteTo(object);
    return object;
}

}  // namespace glintrove

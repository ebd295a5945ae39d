#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/json/serializable_model.h"

namespace glintrove {

struct Color;

/// How one kind of field is read and written. `Read` is never given a JSON null.
namespace JsonField {

void Read(const JsonValue& value, bool& field);
void Read(const JsonValue& value, int32_t& field);
void Read(const JsonValue& value, int64_t& field);
void Read(const JsonValue& value, float& field);
void Read(const JsonValue& value, double& field);
void Read(const JsonValue& value, std::string& field);
void Read(const JsonValue& value, std::optional<std::string>& field);
void Read(const JsonValue& value, SerializableModel& field);
/// A colour is written "#rrggbb", or "#rrggbbaa" unless it is opaque.
void Read(const JsonValue& value, Color& field);

void Write(bool field, JsonValue& value);
void Write(int32_t field, JsonValue& value);
void Write(int64_t field, JsonValue& value);
void Write(float field, JsonValue& value);
void Write(double field, JsonValue& value);
void Write(const std::string& field, JsonValue& value);
void Write(const std::optional<std::string>& field, JsonValue& value);
void Write(const SerializableModel& field, JsonValue& value);
void Write(const Color& field, JsonValue& value);

size_t ReadName(const JsonValue& value, std::span<const std::string_view> names);

/// An enumeration goes by the names that its `EnumNames(Enum)` lists in order of value.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const JsonValue& value, Enum& field) {
    field = static_cast<Enum>(ReadName(value, EnumNames(field)));
}

template <class Enum>
requires std::is_enum_v<Enum>
void Write(Enum field, JsonValue& value) {
    Write(std::string(EnumNames(field)[static_cast<size_t>(field)]), value);
}

}  // namespace JsonField

/// Ties a JSON name to a field of a record: a flag, number, text, optional text (absent is written as null),
/// colour, enumeration, record, or a `std::vector` of these.
class Member {
public:
    template <class Field>
    Member(const char* name, Field& field) : name(name), field(&field), read(ReadAs<Field>), write(WriteAs<Field>) {}

    template <class Element>
    Member(const char* name, std::vector<Element>& list)
        : name(name), field(&list), read(ReadAs<Element>), write(WriteAs<Element>), list(&LIST_OF<Element>) {}

    void ReadFrom(const JsonObject& object) const;
    void WriteTo(JsonObject& object) const;

private:
    struct ListAccess {
        void (*reset)(void* list, size_t size);
        size_t (*size)(void* list);
        void* (*at)(void* list, size_t index);
    };

    template <class Element>
    static constexpr ListAccess LIST_OF = {
        [](void* list, size_t size) { *static_cast<std::vector<Element>*>(list) = std::vector<Element>(size); },
        [](void* list) { return static_cast<std::vector<Element>*>(list)->size(); },
        [](void* list, size_t index) -> void* { return &(*static_cast<std::vector<Element>*>(list))[index]; }};

    template <class Field>
    static void ReadAs(const JsonValue& value, void* field) {
        auto& target = *static_cast<Field*>(field);
        if constexpr (std::derived_from<Field, SerializableModel>) target = Field();
        JsonField::Read(value, target);
    }

    template <class Field>
    static void WriteAs(const void* field, JsonValue& value) {
        JsonField::Write(*static_cast<const Field*>(field), value);
    }

    void ReadList(const JsonValue* value) const;

    const char* name;
    void* field;
    void (*read)(const JsonValue&, void*);
    void (*write)(const void*, JsonValue&);
    const ListAccess* list = nullptr;
};

using MemberList = std::vector<Member>;

/// A model that lists its members once; reading and writing follow from the list, and it copies like any value.
/// Define the list in the record's .cpp file, so that no includer compiles it:
///
///     MemberList DataChest::Members() { return {{"key", key}, {"max_count", maxCount}}; }
///
/// Reading keeps a field whose member is absent or null, but always starts lists afresh. Numbers and texts are read
/// through their text, so 12 and "12" are alike. Writing gives every member, in the order of the list.
class Record : public SerializableModel {
public:
    void FromDeserializedObject(const JsonObject* object) override;
    JsonValue ToSerializedObject() const override;

protected:
    virtual MemberList Members() = 0;
};

}  // namespace glintrove

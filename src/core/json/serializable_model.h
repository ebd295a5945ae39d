#pragma once

#include <string>
#include <string_view>

namespace glintrove {

class JsonObject;
class JsonValue;

/// The base of every record, request and result: a value that is written as JSON and filled from it.
/// Reading throws `JsonError` when the text is cut short or a member is of the wrong kind.
class SerializableModel {
public:
    virtual ~SerializableModel() = default;

    /// The bytes that travel and are stored.
    virtual std::string Serialize() const;
    virtual std::string SerializeToString() const;
    /// Reads bytes from outside; whatever is not UTF-8 becomes U+FFFD.
    virtual void FromSerializedData(std::string_view bytes);
    virtual void FromSerializedDataString(std::string_view text);
    /// `object` is null when there was no JSON object to read.
    virtual void FromDeserializedObject(const JsonObject* object) = 0;
    virtual JsonValue ToSerializedObject() const;

protected:
    SerializableModel() = default;
    SerializableModel(const SerializableModel&) = default;
    SerializableModel& operator=(const SerializableModel&) = default;
};

}  // namespace glintrove

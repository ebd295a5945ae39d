/*
 * Chains the steps between bytes and fields, so that a model need only supply the object
 * conversions at the end.
 */
#include "core/json/serializable_model.h"

#include "core/json/json.h"
#include "platform/utf8.h"

namespace glintrove {

std::string SerializableModel::Serialize() const {
    return SerializeToString();
}

std::string SerializableModel::SerializeToString() const {
    return Json::Serialize(ToSerializedObject());
}

void SerializableModel::FromSerializedData(std::string_view bytes) {
    FromSerializedDataString(Utf8::Repair(bytes));
}

void SerializableModel::FromSerializedDataString(std::string_view text) {
    // The parsed value lives until this statement ends, so an override must not keep the pointer.
    FromDeserializedObject(Json::Deserialize(text).As<JsonObject>());
}

JsonValue SerializableModel::ToSerializedObject() const {
    return {};
}

}  // namespace glintrove

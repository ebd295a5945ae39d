/*
 * Keeps a record's text and its parsed model in step. New bytes drop the model, so the next
 * `GetModel` parses them; changes made in the model reach the bytes only through
 * `UpdateModelData`. Both ways mark the hash as changed.
 */
#include "server/storage/general_storage.h"

#include "core/date_time_helper.h"
#include "data/gr_model_factory.h"
#include "platform/log.h"

namespace glintrove {

GeneralStorage::GeneralStorage(std::string key, std::string dataType, std::string hash, std::string dataBytes,
                               std::string lastUpdateTs)
    : key(std::move(key)),
      dataType(std::move(dataType)),
      hash(std::move(hash)),
      dataBytes(std::move(dataBytes)),
      lastUpdateTs(std::move(lastUpdateTs)) {}

void GeneralStorage::UpdateLastUpdateTs() {
    lastUpdateTs = std::to_string(DateTimeHelper::GetCurrentTimeStamp());
}

void GeneralStorage::UpdateDataBytes(std::string bytes) {
    dataBytes = std::move(bytes);
    hash = CHANGED_HASH;
    convertedModel.reset();
}

void GeneralStorage::UpdateModelData() {
    if (!convertedModel) return;
    dataBytes = convertedModel->Serialize();
    hash = CHANGED_HASH;
}

std::shared_ptr<SerializableModel> GeneralStorage::GetModel(const std::type_info& type) {
    if (!convertedModel) convertedModel = GRModelFactory().CreateModelFromData(TypeName(type), dataBytes);
    const SerializableModel* model = convertedModel.get();
    // The caller casts the result statically, so the type must match exactly; even a class derived
    // from the requested one gives null.
    if (model && typeid(*model) != type) {
        Log::Error("The record \"{}\" is a {}, not a {}", key, TypeName(typeid(*model)), TypeName(type));
        return nullptr;
    }
    return convertedModel;
}

}  // namespace glintrove

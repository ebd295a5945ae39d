#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "core/json/serializable_model.h"

namespace glintrove {

/// One stored data item. Whoever holds it, or its model, keeps the old values when the store replaces it.
class GeneralStorage {
public:
    /// The hash of a record that was changed on the device.
    static constexpr const char* CHANGED_HASH = "-";

    GeneralStorage(std::string key, std::string dataType, std::string hash, std::string dataBytes,
                   std::string lastUpdateTs);

    /// The typed model, made on the first call and shared by every reader. Null when the bytes are malformed.
    template <class Model>
    std::shared_ptr<Model> GetModel() {
        return std::static_pointer_cast<Model>(GetModel(typeid(Model)));
    }

    /// These three change the record only; the caller writes it to the store afterwards.
    void UpdateLastUpdateTs();
    void UpdateDataBytes(std::string bytes);
    void UpdateModelData();

    std::string key;
    std::string dataType;
    std::string hash;
    /// Compact JSON text.
    std::string dataBytes;
    /// Unix seconds, as decimal text.
    std::string lastUpdateTs;

private:
    std::shared_ptr<SerializableModel> GetModel(const std::type_info& type);

    std::shared_ptr<SerializableModel> convertedModel;
};

using StoredRecord = std::shared_ptr<GeneralStorage>;

}  // namespace glintrove

/*
 * Creates a default model by class name, then fills it from the bytes.
 */
#include "core/json/model_factory.h"

#include "core/json/json.h"
#include "platform/log.h"

namespace glintrove {

std::shared_ptr<SerializableModel> ModelFactory::CreateModelFromData(std::string_view name,
                                                                     std::string_view bytes) const {
    auto model = NewModelFromType(name);
    if (!model) {
        Log::Error("The model factory has no class {}", name);
        return nullptr;
    }
    try {
        model->FromSerializedData(bytes);
    } catch (const JsonError& error) {
        Log::Warn("Malformed {} record: {}", name, error.what());
        // The model may be half filled by now, so it is dropped; exceptions other than JsonError
        // reach the caller.
        return nullptr;
    }
    return model;
}

}  // namespace glintrove

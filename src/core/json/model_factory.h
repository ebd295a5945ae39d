#pragma once

#include <memory>
#include <string_view>

#include "core/json/serializable_model.h"
#include "platform/type_name.h"

namespace glintrove {

/// Turns the bytes of a stored record into its typed model.
class ModelFactory {
public:
    virtual ~ModelFactory() = default;

    /// A model of the class with that short name, holding its defaults; null for an unknown name.
    virtual std::shared_ptr<SerializableModel> NewModelFromType(std::string_view name) const = 0;

    /// Null, with a log line, when the class is unknown or the bytes are malformed.
    std::shared_ptr<SerializableModel> CreateModelFromData(std::string_view name, std::string_view bytes) const;

    template <class Model>
    std::shared_ptr<Model> CreateModelFromData(std::string_view bytes) const {
        return std::static_pointer_cast<Model>(CreateModelFromData(TypeName(typeid(Model)), bytes));
    }
};

}  // namespace glintrove

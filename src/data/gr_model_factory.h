#pragma once

#include "core/json/model_factory.h"

namespace glintrove {

/// Makes any of the game's records by its class name.
class GRModelFactory : public ModelFactory {
public:
    std::shared_ptr<SerializableModel> NewModelFromType(std::string_view name) const override;
};

}  // namespace glintrove

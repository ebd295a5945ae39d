#pragma once

#include <string>
#include <typeinfo>

namespace glintrove {

/// The name of a class without its namespaces, such as "DataChest".
std::string TypeName(const std::type_info& type);

}  // namespace glintrove

/*
 * Creates and logs the object, named after the manager's type, to which `GetInstance` then adds
 * the manager.
 */
#include "core/singleton.h"

#include "platform/log.h"

namespace glintrove {

Object& CreateSingletonObject(const std::type_info& type) {
    Object& object = Object::Create("(singleton) " + TypeName(type));
    Log::Info(
        "[Singleton] An instance of {} is needed in the scene, so '{}' was created and is kept across scene loads.",
        TypeName(type), object.name);
    return object;
}

}  // namespace glintrove

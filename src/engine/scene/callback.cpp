/*
 * Names the owner of failed work in the log, and provides an owner for callbacks that have none.
 */
#include "engine/scene/callback.h"

#include "engine/scene/shared.h"
#include "platform/log.h"

namespace glintrove {

void LogCurrentException(const Tracked* owner) {
    const std::string name = owner ? owner->Describe() : "the engine";
    try {
        // Rethrows to learn the type, so this must run inside a catch block.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Exception in {}: {}", name, error.what());
    } catch (...) {
        Log::Error("Exception in {}", name);
    }
}

const Tracked* Forever() {
    struct Program : Tracked {};
    return &Shared<Program>();
}

}  // namespace glintrove

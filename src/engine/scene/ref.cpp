/*
 * Raises the error for using an empty `Ref` or `Template`.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

namespace glintrove {

void ThrowEmptyRef() {
    throw std::logic_error("An empty reference was used");
}

}  // namespace glintrove

#include "platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace glintrove {

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace glintrove

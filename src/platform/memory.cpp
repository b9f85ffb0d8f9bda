#include "memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmaro::platform {

void KeepFreedMemoryForReloads()
{
#ifdef __GLIBC__
    // Blocks up to this size come from the heap and stay there when freed; the default hands
    // large blocks straight back to the system.
    constexpr int kKeep = 64 << 20;
    mallopt(M_MMAP_THRESHOLD, kKeep);
    mallopt(M_TRIM_THRESHOLD, kKeep);
#endif
}

} // namespace velmaro::platform

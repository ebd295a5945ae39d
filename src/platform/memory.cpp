#include "platform/memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace glintrove {
namespace {

/// Decoded pictures and the files of bundles come and go in blocks of megabytes. By default the allocator raises the
/// size from which it maps a block of its own to the largest block freed so far, after which such blocks stay in the
/// heap once freed and keep the memory. A fixed size turns that off, and one picture of the largest size that stays
/// decoded lies just under it.
constexpr int SMALLEST_MAPPED_BLOCK = 256 * 1024 + 4096;
/// The software renderer takes a block of 64 KiB for each change of picture in a frame and frees them all when the
/// frame is drawn; with the small pictures in the display's shared pages, a match frame changes picture a few dozen
/// times. The fixed size above also fixes the free memory that the heap's top may hold before it is handed back at
/// 128 KiB, and then, wherever those blocks fell on the top, the heap gave them back and took them again every frame,
/// a page fault for every 4 KiB. This leaves them for the next frame, and no more: what the top holds beyond them is
/// memory that the process keeps for nothing. What a scene leaves is still handed back when the next one loads.
constexpr int MOST_FREE_AT_TOP = 4 * 1024 * 1024;
/// One heap for all threads. The renderer's threads, the decoders and the network's each kept a heap of their own,
/// with the free memory of each, and the main thread's frees landed on its top alone.
constexpr int HEAPS = 1;
/// By default each heap keeps the freed end of its memory, up to 128 KiB and more, for the next burst. So each of the
/// backend's HTTPS threads on which a few connections once met stayed grown, and with a thread a core the backend
/// grew match after match. Without that margin, a heap gives back its end whenever a block of this size or more is
/// freed into it, as a bundle's piece is.
constexpr int SMALLEST_FREE_END_GIVEN_BACK = 64 * 1024;

}  // namespace

void SetUpAllocator() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, SMALLEST_MAPPED_BLOCK);
    mallopt(M_TRIM_THRESHOLD, MOST_FREE_AT_TOP);
    mallopt(M_ARENA_MAX, HEAPS);
#endif
}

void SetUpServerAllocator() {
#if defined(__GLIBC__)
    mallopt(M_TOP_PAD, 0);
    mallopt(M_TRIM_THRESHOLD, SMALLEST_FREE_END_GIVEN_BACK);
#endif
}

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace glintrove

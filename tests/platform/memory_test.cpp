#include "platform/memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

namespace glintrove {
namespace {

double ResidentMebibytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// As the software renderer does for a match frame: a block of 64 KiB for each change of picture, all freed once the
// frame is drawn. The next frame should find them in the heap, not take them from the system page by page again.
TEST(Memory, WhatAFrameFreesIsTakenAgainByTheNextWithoutFaultingItsPagesIn) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checker has an allocator of its own";
#endif
    constexpr int BLOCKS = 48, BLOCK_BYTES = 64 * 1024 + 16, FRAMES = 10;
    SetUpAllocator();
    const auto frame = [] {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < BLOCKS; ++i) {
            blocks.emplace_back(new char[BLOCK_BYTES]);
            std::memset(blocks.back().get(), i, BLOCK_BYTES);
        }
    };
    frame();
    const long before = MinorFaults();
    for (int i = 0; i < FRAMES; ++i) frame();
    // Each frame touches 768 pages.
    EXPECT_LT(MinorFaults() - before, 77);
}

// Work on a thread of its own leaves its freed blocks in that thread's arena, around the few that it still holds, and
// the allocator keeps them there.
TEST(Memory, WhatAWorkerFreedAroundWhatItKeepsGoesBackToTheSystem) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address checker has an allocator of its own";
#endif
    constexpr size_t BLOCKS = 16'000, BLOCK_BYTES = 4'000, KEPT_EVERY = 64;
    std::vector<std::unique_ptr<char[]>> kept;
    std::thread([&] {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (size_t i = 0; i < BLOCKS; ++i) {
            blocks.emplace_back(new char[BLOCK_BYTES]);
            std::fill_n(blocks.back().get(), BLOCK_BYTES, char(i));
        }
        for (size_t i = 0; i < BLOCKS; i += KEPT_EVERY) kept.push_back(std::move(blocks[i]));
    }).join();
    const double before = ResidentMebibytes();

    GiveBackFreedMemory();

    // About 60 MB were freed; most of it should leave.
    EXPECT_LT(ResidentMebibytes(), before - 40);
    for (const auto& block : kept) EXPECT_EQ(block[0], block[BLOCK_BYTES - 1]);
}

}  // namespace
}  // namespace glintrove

#pragma once

namespace glintrove {

/// Sets how the allocator keeps memory for the game's programs. Call it first thing, before any thread starts: it
/// holds for the threads that allocate from then on. Calling it again changes nothing.
void SetUpAllocator();

/// The same for the backend, whose threads each allocate from a heap of their own, and must: one heap for all of them
/// would make them wait on each other. Call it before its threads start.
void SetUpServerAllocator();

/// Hands the pages of freed memory back to the system. The allocator keeps what is freed for reuse, so the memory of
/// a large piece of work that is over (a scene, the bundles of a start-up) would otherwise stay with the process.
/// It takes a few milliseconds: call it when such work ends, not every frame.
void GiveBackFreedMemory();

}  // namespace glintrove

#pragma once
// Memory for the engine's small reference-counted objects. Actions, frames and nodes are made and dropped by
// the thousand while effects play; each size class keeps its freed blocks on a list of the thread that freed
// them and hands them out again, so that most of these allocations never reach the general heap. Blocks are
// never given back to the heap. Larger objects, and every object in a sanitizer build (which must see each
// allocation), go to the general heap.

#include <cstddef>

namespace engine {

class SmallObjectPool {
public:
    static void* allocate(std::size_t size);
    // The same, null where the heap has no room left.
    static void* allocateOrNull(std::size_t size) noexcept;
    // `size` is the size the block was allocated with.
    static void deallocate(void* memory, std::size_t size) noexcept;
};

}  // namespace engine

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

// A standard allocator on the pool, for the short lists the engine's small objects keep.
template <typename T>
struct PooledAllocator {
    using value_type = T;

    PooledAllocator() = default;
    template <typename U>
    PooledAllocator(const PooledAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(SmallObjectPool::allocate(count * sizeof(T))); }
    void deallocate(T* memory, std::size_t count) noexcept { SmallObjectPool::deallocate(memory, count * sizeof(T)); }

    template <typename U>
    bool operator==(const PooledAllocator<U>&) const noexcept {
        return true;
    }
    template <typename U>
    bool operator!=(const PooledAllocator<U>&) const noexcept {
        return false;
    }
};

}  // namespace engine

/*
 * Hands out blocks of 1 to 512 bytes from free lists, one for each 16-byte size step in each
 * thread, so no lock is needed. An empty list is refilled with a chunk of 64 blocks; freed blocks
 * go on the list of the thread that frees them, and the newest is reused first. Other sizes go to
 * the global operators. The size passed on release must match the one allocated, as it alone picks
 * the list.
 */
#include "engine/SmallObjectPool.h"

#include <new>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestPooled = 512;
constexpr std::size_t kClassCount = kLargestPooled / kGranule;
constexpr std::size_t kBlocksPerChunk = 64;

struct FreeBlock {
    FreeBlock* next;
};

// Plain pointers only: nothing to destroy when a thread ends (its blocks stay allocated).
thread_local FreeBlock* free_lists[kClassCount] = {};

// 1 to 16 give 0, 17 gives 1 and 512 gives 31; a size of 0 would wrap round, so callers sort it
// out first.
std::size_t classOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule - 1;
}

// Cuts a fresh chunk into blocks of the class: the first is returned, the rest go on the list.
void* refill(std::size_t size_class) {
    const std::size_t block = (size_class + 1) * kGranule;
    char* chunk = static_cast<char*>(::operator new(block * kBlocksPerChunk));
    FreeBlock*& list = free_lists[size_class];
    // Pushed from the last block down, so the list gives out the other 63 blocks by rising
    // address.
    for (std::size_t i = kBlocksPerChunk - 1; i >= 1; --i) {
        auto* free_block = reinterpret_cast<FreeBlock*>(chunk + i * block);
        free_block->next = list;
        list = free_block;
    }
    return chunk;
}

}  // namespace

void* SmallObjectPool::allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargestPooled) {
        return ::operator new(size);
    }
    const std::size_t size_class = classOf(size);
    FreeBlock*& list = free_lists[size_class];
    if (list == nullptr) {
        return refill(size_class);
    }
    FreeBlock* block = list;
    list = block->next;
    return block;
}

void* SmallObjectPool::allocateOrNull(std::size_t size) noexcept {
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void SmallObjectPool::deallocate(void* memory, std::size_t size) noexcept {
    if (memory == nullptr) {
        return;
    }
    if (!kPooled || size == 0 || size > kLargestPooled) {
        ::operator delete(memory);
        return;
    }
    auto* block = static_cast<FreeBlock*>(memory);
    FreeBlock*& list = free_lists[classOf(size)];
    block->next = list;
    list = block;
}

}  // namespace engine

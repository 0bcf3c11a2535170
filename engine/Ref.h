#pragma once
// Reference counting shared by every engine object: retain, release, and autorelease into the frame's pool.

#include "engine/SmallObjectPool.h"

#include <cstddef>
#include <new>

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Engine objects come and go by the thousand in a frame: their memory is pooled.
    static void* operator new(std::size_t size) { return SmallObjectPool::allocate(size); }
    static void operator delete(void* memory, std::size_t size) { SmallObjectPool::deallocate(memory, size); }
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
        return SmallObjectPool::allocateOrNull(size);
    }
    static void operator delete(void* memory, std::size_t size, const std::nothrow_t&) noexcept {
        SmallObjectPool::deallocate(memory, size);
    }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void*, void*) noexcept {}

    void retain() { ++reference_count_; }
    // Deletes the object when the last reference goes. Releasing an object with no reference left aborts:
    // it is a use after free in the making.
    void release() {
        // The common case inline: another reference remains.
        if (reference_count_ > 1) {
            --reference_count_;
            return;
        }
        releaseLast();
    }
    // Hands one reference to the autorelease pool, which releases it at the end of the frame step.
    Ref* autorelease();

    unsigned getReferenceCount() const { return reference_count_; }

private:
    // Deletes the object on its last reference; aborts when there is none.
    void releaseLast();

    unsigned reference_count_ = 1;  // the creator's reference
};

// The end of every `create` factory: on success the object is handed to the pool and returned, otherwise it
// is released and the factory answers null.
template <typename T>
T* autoreleaseIfInit(T* object, bool initialised) {
    if (object == nullptr) {
        return nullptr;
    }
    if (!initialised) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine

#pragma once
// Reference counting shared by every engine object: retain, release, and autorelease into the frame's pool.

namespace engine {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++reference_count_; }
    // Deletes the object when the last reference goes. Releasing an object with no reference left aborts:
    // it is a use after free in the making.
    void release();
    // Hands one reference to the autorelease pool, which releases it at the end of the frame step.
    Ref* autorelease();

    unsigned getReferenceCount() const { return reference_count_; }

private:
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

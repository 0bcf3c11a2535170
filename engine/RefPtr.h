#pragma once
// An owning handle on a reference-counted engine object: it retains what it holds and releases it when it
// lets go.

#include <utility>

namespace engine {

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) { retainHeld(); }  // NOLINT: taking a raw pointer is the point
    RefPtr(const RefPtr& other) : object_(other.object_) { retainHeld(); }
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() { releaseHeld(); }

    RefPtr& operator=(const RefPtr& other) { return *this = other.object_; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releaseHeld();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        if (object != object_) {
            T* previous = object_;
            object_ = object;
            retainHeld();
            if (previous != nullptr) {
                previous->release();
            }
        }
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void reset() { *this = nullptr; }

private:
    void retainHeld() {
        if (object_ != nullptr) {
            object_->retain();
        }
    }
    void releaseHeld() {
        if (object_ != nullptr) {
            object_->release();
        }
    }

    T* object_ = nullptr;
};

}  // namespace engine

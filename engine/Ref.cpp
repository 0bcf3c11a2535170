/*
 * Holds the slow path of release, taken at a count of 0 or 1, and the hand-over to the pool.
 */
#include "engine/Ref.h"

#include "engine/AutoreleasePool.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

Ref::~Ref() = default;

void Ref::releaseLast() {
    // Tested before the decrement: the count is unsigned, so 0 would wrap round.
    if (reference_count_ == 0) {
        std::fputs("engine: release of an object that has no reference left\n", stderr);
        std::abort();
    }
    if (--reference_count_ == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    static AutoreleasePool& pool = AutoreleasePool::instance();  // every factory comes here
    pool.add(this);
    return this;
}

}  // namespace engine

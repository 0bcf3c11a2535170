#pragma once
// The pool of objects handed over by `autorelease`; the director drains it at the end of every frame step.

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases every object once per time it was added. Objects autoreleased while draining wait for the next
    // drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    AutoreleasePool() = default;

    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;  // kept between drains so that a drain does not allocate
};

}  // namespace engine

#pragma once
// The parts of a sequence or a spawn: held, in order, with the copies and reverses the two build alike.

#include "engine/FiniteTimeAction.h"
#include "engine/RefPtr.h"
#include "engine/SmallObjectPool.h"

#include <cstddef>
#include <vector>

namespace engine {

class ActionParts {
public:
    // Keeps the parts that are not null (a part whose factory failed does not break the whole).
    void assign(const std::vector<FiniteTimeAction*>& parts) { assign(parts.data(), parts.data() + parts.size()); }
    void assign(FiniteTimeAction* const* first, FiniteTimeAction* const* last);

    std::size_t size() const { return parts_.size(); }
    FiniteTimeAction* at(std::size_t index) const { return parts_[index].get(); }

    // A copy of every part, in order; false (and nothing) when one part cannot be copied.
    bool cloneAll(std::vector<FiniteTimeAction*>& copies) const;
    // The reverse of every part, in order or (for a sequence) back to front; false when one has none.
    bool reverseAll(std::vector<FiniteTimeAction*>& reverses, bool back_to_front) const;

private:
    std::vector<RefPtr<FiniteTimeAction>, PooledAllocator<RefPtr<FiniteTimeAction>>> parts_;
};

}  // namespace engine

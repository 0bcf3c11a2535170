/*
 * Holds a composite action's child actions and builds their copies or reverses all-or-nothing. The
 * output vector is emptied first and again on failure, so a caller never sees a partial list.
 */
#include "engine/ActionParts.h"

namespace engine {

void ActionParts::assign(FiniteTimeAction* const* first, FiniteTimeAction* const* last) {
    parts_.clear();
    parts_.reserve(static_cast<std::size_t>(last - first));
    for (; first != last; ++first) {
        if (*first != nullptr) {
            parts_.emplace_back(*first);
        }
    }
}

bool ActionParts::cloneAll(std::vector<FiniteTimeAction*>& copies) const {
    copies.clear();
    for (const RefPtr<FiniteTimeAction>& part : parts_) {
        FiniteTimeAction* copy = part->clone();
        if (copy == nullptr) {
            copies.clear();
            return false;
        }
        copies.push_back(copy);
    }
    return true;
}

bool ActionParts::reverseAll(std::vector<FiniteTimeAction*>& reverses, bool back_to_front) const {
    reverses.clear();
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        // Back to front, three parts are read at indexes 2, 1, 0. The order changes only the list;
        // each part is reversed either way.
        FiniteTimeAction* reverse = parts_[back_to_front ? parts_.size() - 1 - i : i]->reverse();
        if (reverse == nullptr) {
            reverses.clear();
            return false;
        }
        reverses.push_back(reverse);
    }
    return true;
}

}  // namespace engine

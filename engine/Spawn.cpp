/*
 * Plays several actions side by side on one target by turning the spawn's progress into seconds,
 * and those into each part's own progress. A state list runs parallel to the parts, and starting
 * or stopping the spawn sets its entries back to Waiting.
 */
#include "engine/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    auto* spawn = new Spawn();
    return autoreleaseIfInit(spawn, spawn->initWithActions(actions.begin(), actions.end()));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = new Spawn();
    return autoreleaseIfInit(spawn, spawn->initWithActions(actions));
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return initWithActions(actions.data(), actions.data() + actions.size());
}

bool Spawn::initWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last) {
    actions_.assign(first, last);
    float longest = 0;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        longest = std::max(longest, actions_.at(i)->getDuration());
    }
    // Sized from the stored parts, not from the range passed in: null parts are skipped, and both
    // lists must share their indices.
    states_.assign(actions_.size(), PartState::Waiting);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    return actions_.cloneAll(copies) ? create(copies) : nullptr;
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reverses;
    return actions_.reverseAll(reverses, false) ? create(reverses) : nullptr;
}

void Spawn::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    std::fill(states_.begin(), states_.end(), PartState::Waiting);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (states_[i] == PartState::Playing) {
            actions_.at(i)->stop();
        }
        states_[i] = PartState::Waiting;
    }
    IntervalAction::stop();
}

void Spawn::update(float t) {
    const double time = t * static_cast<double>(duration_);
    // The target is checked again for each part, since a part's call may end this spawn.
    for (std::size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
        if (states_[i] == PartState::Finished) {
            continue;
        }
        FiniteTimeAction* action = actions_.at(i);
        if (states_[i] == PartState::Waiting) {
            states_[i] = PartState::Playing;
            action->startWithTarget(target_);
        }
        const double length = action->getDuration();
        // With parts of 1 s and 4 s, t = 0.5 is 2 s: the first gets its final 1 and stops, the
        // second gets 2 / 4 = 0.5. At t = 1 each unfinished part ends, whatever rounding did to
        // the time.
        if (t < 1 && time < length - kTimeEpsilon) {
            // A negative t can bring a part of no length here, where the division would fail.
            if (length > kTimeEpsilon) {
                action->update(static_cast<float>(time / length));
            }
            continue;
        }
        action->update(1);
        if (target_ != nullptr) {
            action->stop();
            states_[i] = PartState::Finished;
        }
    }
}

}  // namespace engine

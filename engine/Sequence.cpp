#include "engine/Sequence.h"

#include "engine/DelayTime.h"

#include <limits>
#include <typeinfo>

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    auto* sequence = new Sequence();
    return autoreleaseIfInit(sequence, sequence->initWithActions(actions.begin(), actions.end()));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    return autoreleaseIfInit(sequence, sequence->initWithActions(actions));
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    return initWithActions(actions.data(), actions.data() + actions.size());
}

bool Sequence::initWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last) {
    actions_.assign(first, last);
    double end = 0;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        end += actions_.at(i)->getDuration();
    }
    return initWithDuration(static_cast<float>(end));
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    return actions_.cloneAll(copies) ? create(copies) : nullptr;
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reverses;
    return actions_.reverseAll(reverses, true) ? create(reverses) : nullptr;
}

void Sequence::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    current_ = 0;
    current_begin_ = 0;
    current_started_ = false;
    current_checked_ = false;
}

void Sequence::stop() {
    if (current_ < actions_.size() && current_started_) {
        actions_.at(current_)->stop();
    }
    current_started_ = false;
    quiet_until_ = -std::numeric_limits<double>::infinity();
    IntervalAction::stop();
}

void Sequence::update(float t) {
    const double time = t * static_cast<double>(duration_);
    while (target_ != nullptr && current_ < actions_.size()) {
        FiniteTimeAction* action = actions_.at(current_);
        if (!current_started_) {
            current_started_ = true;
            action->startWithTarget(target_);
        }
        const double begin = current_begin_;
        const double end = begin + action->getDuration();
        if (t < 1 && time < end - kTimeEpsilon) {
            // Not reached yet; a zero-length part waits (an easing curve can pull the time below its start).
            if (end - begin > kTimeEpsilon) {
                action->update(static_cast<float>(progressWithin(time - begin, end - begin)));
                if (!current_checked_) {
                    current_checked_ = true;
                    // Exact types only: a subclass may do something in its update.
                    if (typeid(*action) == typeid(DelayTime) && typeid(*this) == typeid(Sequence)) {
                        quietenDelay(end);
                    }
                }
            }
            return;
        }
        action->update(1);
        // A part may stop the whole sequence (a call that removes the node): nothing after it runs.
        if (target_ == nullptr) {
            return;
        }
        action->stop();
        advancePart(end);
    }
}

void Sequence::advancePart(double end) {
    ++current_;
    current_begin_ = end;
    current_started_ = false;
    current_checked_ = false;
    quiet_until_ = -std::numeric_limits<double>::infinity();
}

void Sequence::quietenDelay(double end) {
    // Many sequences spend most of their frames waiting in a delay, whose update does nothing. Below the
    // elapsed time found here a step would only reach that update, so it may stop at adding its time. The
    // time a step gives `update` grows with the elapsed time, so one elapsed time checked the way a step
    // computes it bounds every earlier one.
    const double candidate = (end - kTimeEpsilon) / (1 + 1e-6);
    double progress = 1;
    if (candidate < duration_ - kTimeEpsilon) {
        progress = candidate / duration_;
    }
    const float t = static_cast<float>(progress < 0 ? 0 : progress);
    if (t < 1 && t * static_cast<double>(duration_) < end - kTimeEpsilon) {
        quiet_until_ = candidate;
    }
}

}  // namespace engine

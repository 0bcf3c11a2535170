#pragma once
// Runs actions one after the other. Time carries across: the time a step leaves over after one part ends goes
// to the next part in the same step, and a zero-length part (a call, a delay of 0) runs as soon as it is
// reached.

#include "engine/ActionParts.h"
#include "engine/IntervalAction.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

class Sequence : public IntervalAction {
public:
    // Null parts are skipped, so a part whose factory failed does not break the chain.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(FiniteTimeAction* const* first, FiniteTimeAction* const* last);

    // Null when a part cannot be copied (or reversed).
    Sequence* clone() const override;
    // The reversed parts in reverse order.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    // Called while the current part is a delay: lets the steps that stay inside it skip the update.
    void quietenDelay(double end);
    void advancePart(double end);

    ActionParts actions_;
    std::size_t current_ = 0;     // the part playing now
    double current_begin_ = 0;    // the time at which it begins: the sum of the durations before it
    bool current_started_ = false;
    bool current_checked_ = false;  // the current part was looked at for a delay to wait through quietly
};

}  // namespace engine

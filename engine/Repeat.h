#pragma once
// Runs an action a number of times in a row; time left over at the end of one round goes to the next.

#include "engine/IntervalAction.h"
#include "engine/RefPtr.h"

namespace engine {

class Repeat : public IntervalAction {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool initWithAction(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned completed_ = 0;  // rounds finished
    bool inner_started_ = false;
};

}  // namespace engine

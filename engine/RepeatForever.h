#pragma once
// Runs an action again and again until it is stopped; time left over at the end of one round goes to the
// next. A zero-length action runs once per frame step.

#include "engine/Action.h"
#include "engine/FiniteTimeAction.h"
#include "engine/RefPtr.h"

namespace engine {

class RepeatForever : public Action {
public:
    static RepeatForever* create(FiniteTimeAction* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    // Ends the round that just finished and starts the next one.
    void restartRound();

    RefPtr<FiniteTimeAction> inner_;
    double round_time_ = 0;  // seconds into the current round
};

}  // namespace engine

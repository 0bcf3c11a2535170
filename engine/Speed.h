#pragma once
// Runs an action faster or slower: its steps are the frame's time times the speed.

#include "engine/Action.h"
#include "engine/RefPtr.h"

namespace engine {

class Speed : public Action {
public:
    static Speed* create(Action* action, float speed);

    Speed* clone() const override;
    Speed* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return inner_->isDone(); }

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    Action* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<Action> inner_;
    float speed_ = 1;
};

}  // namespace engine

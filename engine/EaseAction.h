#pragma once
// Plays an interval action (a move, or a whole sequence or spawn) along an easing curve of its progress.

#include "engine/Easing.h"
#include "engine/IntervalAction.h"
#include "engine/RefPtr.h"

namespace engine {

class EaseAction : public IntervalAction {
public:
    // `rate`: the power of In, Out and InOut, the period of the elastic curves; 0 takes the default.
    static EaseAction* create(IntervalAction* action, Easing easing, float rate = 0);

    EaseAction* clone() const override;
    // The reversed action along the reversed curve.
    EaseAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Easing getEasing() const { return easing_; }
    IntervalAction* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<IntervalAction> inner_;
    Easing easing_ = Easing::Linear;
    float rate_ = 0;
};

}  // namespace engine

#pragma once
// Plays an animation on a sprite: frame i of n shows during the i-th n-th of each loop, and the last frame
// shows at the end. On a node that is no sprite it only takes its time.

#include "engine/Animation.h"
#include "engine/IntervalAction.h"
#include "engine/RefPtr.h"

namespace engine {

class Sprite;

class Animate : public IntervalAction {
public:
    static Animate* create(Animation* animation);

    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;  // the target, when it is a sprite
    RefPtr<SpriteFrame> original_frame_;
    int shown_ = -1;  // the index of the frame on show
};

}  // namespace engine

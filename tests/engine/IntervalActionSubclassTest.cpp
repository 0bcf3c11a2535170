// The game's own timed actions derive from IntervalAction; these tests use one the way the game does.
#include "engine/IntervalAction.h"

#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/EaseAction.h"
#include "engine/MoveBy.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

#include <vector>

namespace {

using namespace engine;

// Moves its node 100 points to the right over its duration and records every progress it is given.
class Slide : public IntervalAction {
public:
    static Slide* create(float duration, std::vector<float>* seen) {
        auto* action = new Slide();
        action->seen_ = seen;
        return autoreleaseIfInit(action, action->initWithDuration(duration));
    }
    Slide* clone() const override { return create(getDuration(), seen_); }
    void startWithTarget(Node* target) override {
        IntervalAction::startWithTarget(target);
        start_ = target->getPosition();
    }
    void update(float t) override {
        seen_->push_back(t);
        getTarget()->setPosition(start_ + Vec2(100 * t, 0));
    }

private:
    std::vector<float>* seen_ = nullptr;
    Vec2 start_;
};

class IntervalActionSubclassTest : public EngineSceneTest {
protected:
    std::vector<float> seen;
};

TEST_F(IntervalActionSubclassTest, AGameActionGetsItsProgressInsideASequenceAndCanBeCopied) {
    node->setPosition(5, 5);
    const RefPtr<Sequence> chain = Sequence::create({DelayTime::create(0.25f), Slide::create(1, &seen)});
    node->runAction(chain->clone());
    TestDriver::stepFrames(5, 0.25);
    EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(node->getPosition(), Vec2(105, 5));
    EXPECT_EQ(chain->reverse(), nullptr);  // the game action has no reverse
    EXPECT_EQ(Slide::create(-1, &seen), nullptr);  // the base initialisation refuses a negative duration
}

TEST_F(IntervalActionSubclassTest, AnEasingThatDipsBelowZeroDoesNotRepeatAZeroLengthCall) {
    int calls = 0;
    node->runAction(EaseAction::create(Sequence::create({CallFunc::create([&calls] { ++calls; }),
                                                         MoveBy::create(1, {10, 0})}),
                                       Easing::BackIn));
    TestDriver::stepFrames(10);
    EXPECT_EQ(calls, 0);  // the back curve is still below zero
    TestDriver::stepFrames(60);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
}

}  // namespace

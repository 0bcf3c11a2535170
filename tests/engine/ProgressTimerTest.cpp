/*
 * Checks the progress timer and the actions that move its percentage over time. Each timer is
 * built round a sprite and put on the scene's node, since its actions advance with the engine's
 * frames. The tests then read the percentage at chosen moments, or set properties and look for
 * clamping and for what is passed on to the sprite.
 */
#include "engine/ProgressTimer.h"

#include "engine/ProgressFromTo.h"
#include "engine/ProgressTo.h"
#include "engine/RefPtr.h"
#include "engine/Sequence.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

#include <functional>
#include <vector>

namespace {

using namespace engine;

class ProgressTimerTest : public EngineSceneTest {
protected:
    ProgressTimer* timerAt(float percentage) {
        ProgressTimer* timer = ProgressTimer::create(Sprite::createWithSpriteFrameName("batch_back_128.png"));
        timer->setPercentage(percentage);
        node->addChild(timer);
        return timer;
    }
};

TEST_F(ProgressTimerTest, ProgressActionsReachTheirPercentagesAtChosenTimes) {
    struct Case {
        const char* name;
        float start;
        // A factory, so the action is created right before it runs and not when the table is
        // built.
        std::function<Action*()> make;
        std::vector<float> after_each_tenth;  // of a second
    };
    // The values are linear steps. From 20 to 80 in 0.2 s, the first tenth gives 50, the second
    // 80, and later ones stay there. In the sequence the second action must take its start when it
    // begins, at 0; a start taken early, at 40, would give 70 after its first tenth.
    const Case cases[] = {
        {"to, from where it stands", 20, [] { return ProgressTo::create(0.2f, 80); }, {50, 80, 80}},
        {"to, downwards", 100, [] { return ProgressTo::create(0.4f, 0); }, {75, 50, 25, 0, 0}},
        {"from to, ignoring where it stands", 90, [] { return ProgressFromTo::create(0.2f, 0, 100); },
         {50, 100}},
        {"from to, reversed", 0, [] { return ProgressFromTo::create(0.2f, 10, 30)->reverse(); }, {20, 10}},
        {"to, at once", 30, [] { return ProgressTo::create(0, 60); }, {60}},
        {"to, clamped to 100", 0, [] { return ProgressTo::create(0.1f, 150); }, {100}},
        {"in a sequence, each starts where the one before left it", 40,
         [] { return Sequence::create({ProgressTo::create(0.1f, 0), ProgressTo::create(0.2f, 100)->clone()}); },
         {0, 50, 100}},
    };
    for (const Case& c : cases) {
        ProgressTimer* timer = timerAt(c.start);
        timer->runAction(c.make());
        for (std::size_t i = 0; i < c.after_each_tenth.size(); ++i) {
            // Six frames of 1/60 s make one tenth of a second.
            TestDriver::stepFrames(6);
            // The steps add up in floats, so the percentage is compared with a tolerance.
            EXPECT_NEAR(timer->getPercentage(), c.after_each_tenth[i], 1e-3) << c.name << ", step " << i + 1;
        }
    }
}

TEST_F(ProgressTimerTest, ATimerKeepsItsShapeAndPassesColourAndOpacityToItsSprite) {
    ProgressTimer* timer = timerAt(0);
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::Radial);
    EXPECT_EQ(timer->getMidpoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(timer->getContentSize(), Size(128, 128));
    EXPECT_EQ(timer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    timer->setType(ProgressTimer::Type::Bar);
    // The 2 is out of range on purpose: each midpoint coordinate is held to 0 to 1, so (0, 1) is
    // expected back.
    timer->setMidpoint(Vec2(0, 2));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setReverseDirection(true);
    // Below zero, to show that the percentage is clamped at its lower end as well.
    timer->setPercentage(-5);
    timer->setColor(Color3B(255, 0, 0));
    timer->setOpacity(100);
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 1));
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 0));
    EXPECT_TRUE(timer->isReverseDirection());
    EXPECT_EQ(timer->getPercentage(), 0);
    EXPECT_EQ(timer->getSprite()->getColor(), Color3B(255, 0, 0));
    EXPECT_EQ(timer->getSprite()->getOpacity(), 100);

    // On another kind of node a progress action only takes its time.
    RefPtr<Action> action = ProgressTo::create(0.1f, 50);
    // node is no ProgressTimer, so the action has nothing to change, but it must still end on time
    // or a sequence holding it would get stuck. The RefPtr keeps it readable after it is done.
    node->runAction(action.get());
    TestDriver::stepFrames(6);
    EXPECT_TRUE(action->isDone());
}

}  // namespace

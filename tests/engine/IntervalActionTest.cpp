/*
 * Checks each kind of timed action by running it on a sprite and reading the sprite's state after
 * each frame step. A table holds the starting state, the action, the step length and the expected
 * texts; one loop plays every row in a fresh scene. A second test runs actions followed by their
 * reverses and expects the node back where it began. States are compared as short strings, so that
 * position, colour and visibility fit the same table.
 */
#include "engine/Animate.h"
#include "engine/BezierBy.h"
#include "engine/BezierTo.h"
#include "engine/Blink.h"
#include "engine/EaseAction.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/JumpBy.h"
#include "engine/JumpTo.h"
#include "engine/MoveBy.h"
#include "engine/MoveTo.h"
#include "engine/RefPtr.h"
#include "engine/RotateBy.h"
#include "engine/RotateTo.h"
#include "engine/ScaleBy.h"
#include "engine/ScaleTo.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "engine/TintBy.h"
#include "engine/TintTo.h"

#include "tests/support/EngineTest.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

std::string point(const Node* node) {
    char text[64];
    // %g drops trailing zeros and rounds to six significant digits, so 100 prints as "100" and
    // small float errors do not show.
    std::snprintf(text, sizeof text, "(%g, %g)", node->getPositionX(), node->getPositionY());
    return text;
}

std::string scale(const Node* node) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", node->getScaleX(), node->getScaleY());
    return text;
}

std::string rotation(const Node* node) {
    // Cuts off the fraction but does not wrap the angle, so a turn past 360 stays visible as 390.
    return std::to_string(static_cast<int>(node->getRotation()));
}

std::string opacity(const Node* node) {
    return std::to_string(node->getOpacity());
}

std::string color(const Node* node) {
    const Color3B& c = node->getColor();
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string visibility(const Node* node) {
    return node->isVisible() ? "shown" : "hidden";
}

std::string frame(const Node* node) {
    // The cast holds because the table loop passes nothing but sprites to the readers.
    return static_cast<const Sprite*>(node)->getResourceName();
}

struct ActionCase {
    const char* name;
    std::function<void(Sprite*)> prepare;  // the node's state before the action
    // A function and not a finished action, because the action is autoreleased and would not last
    // through the frame steps of the rows before it.
    std::function<Action*()> make;
    std::function<std::string(const Node*)> read;
    float dt;
    // Its length also sets the number of steps. Length times `dt` has to cover the action's
    // duration, or the check for no running actions fails.
    std::vector<std::string> after_each_step;  // what `read` gives after step 1, 2, ...
};

class IntervalActionTest : public EngineTest {};

TEST_F(IntervalActionTest, EveryKindReachesTheExactStatesAtChosenTimes) {
    // Two control points and the end, starting from (0, 0). At the middle the weights are 1/8,
    // 3/8, 3/8 and 1/8, so x is 37.5 + 12.5 = 50 and y is 37.5 + 37.5 = 75.
    const BezierConfig arch{{0, 100}, {100, 100}, {100, 0}};
    // From 350 to 10 degrees the turn is 20 forward through 0, not 340 back. Fading rounds to the
    // nearest value: 127.5 becomes 128. A jump's height is 4 * h * t * (1 - t), so 80 gives 60 at
    // a quarter. The eased jump turns 0.5 into 0.125, hence x 3.75 and y 5 + 87.5 = 92.5. A blink
    // hides in the first half of each 0.5 second round, and the end restores the shown state.
    const ActionCase cases[] = {
        {"move to", [](Sprite*) {}, [] { return MoveTo::create(1, {100, 50}); }, point, 0.25f,
         {"(25, 12.5)", "(50, 25)", "(75, 37.5)", "(100, 50)"}},
        {"move by", [](Sprite* n) { n->setPosition(10, 10); }, [] { return MoveBy::create(1, {40, -20}); }, point,
         0.25f, {"(20, 5)", "(30, 0)", "(40, -5)", "(50, -10)"}},
        {"scale to", [](Sprite*) {}, [] { return ScaleTo::create(1, 2, 0.5f); }, scale, 0.5f, {"(1.5, 0.75)", "(2, 0.5)"}},
        {"scale by", [](Sprite* n) { n->setScale(1.5f); }, [] { return ScaleBy::create(1, 2); }, scale, 0.5f,
         {"(2.25, 2.25)", "(3, 3)"}},
        {"rotate to", [](Sprite*) {}, [] { return RotateTo::create(1, 90); }, rotation, 0.5f, {"45", "90"}},
        {"rotate to, the short way", [](Sprite* n) { n->setRotation(350); }, [] { return RotateTo::create(1, 10); },
         rotation, 0.5f, {"0", "10"}},
        {"rotate by", [](Sprite* n) { n->setRotation(30); }, [] { return RotateBy::create(1, 360); }, rotation, 0.5f,
         {"210", "390"}},
        {"fade to", [](Sprite*) {}, [] { return FadeTo::create(1, 55); }, opacity, 0.5f, {"155", "55"}},
        {"fade out", [](Sprite*) {}, [] { return FadeOut::create(1); }, opacity, 0.25f, {"191", "128", "64", "0"}},
        {"fade in", [](Sprite* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, opacity, 0.5f, {"128", "255"}},
        {"tint to", [](Sprite*) {}, [] { return TintTo::create(1, {0, 100, 255}); }, color, 0.5f,
         {"128,178,255", "0,100,255"}},
        {"tint by", [](Sprite*) {}, [] { return TintBy::create(1, -255, -55, 0); }, color, 0.5f,
         {"128,228,255", "0,200,255"}},
        {"jump to", [](Sprite*) {}, [] { return JumpTo::create(1, {100, 0}, 80, 1); }, point, 0.25f,
         {"(25, 60)", "(50, 80)", "(75, 60)", "(100, 0)"}},
        {"jump by, twice in place", [](Sprite* n) { n->setPosition(5, 5); }, [] { return JumpBy::create(1, {0, 0}, 20, 2); },
         point, 0.25f, {"(5, 25)", "(5, 5)", "(5, 25)", "(5, 5)"}},
        {"bezier to", [](Sprite*) {}, [arch] { return BezierTo::create(1, arch); }, point, 0.5f, {"(50, 75)", "(100, 0)"}},
        {"bezier by", [](Sprite* n) { n->setPosition(10, 10); }, [arch] { return BezierBy::create(1, arch); }, point,
         0.5f, {"(60, 85)", "(110, 10)"}},
        {"blink twice, back to shown", [](Sprite*) {}, [] { return Blink::create(1, 2); }, visibility, 0.125f,
         {"hidden", "shown", "shown", "hidden", "hidden", "shown", "shown", "shown"}},
        {"eased move, quadratic in", [](Sprite*) {},
         [] { return EaseAction::create(MoveTo::create(1, {100, 0}), Easing::QuadraticIn); }, point, 0.5f,
         {"(25, 0)", "(100, 0)"}},
        {"eased jump ends on its target", [](Sprite*) {},
         [] { return EaseAction::create(JumpTo::create(1.2f, {30, 40}, 200, 1), Easing::In, 3); }, point, 0.6f,
         {"(3.75, 92.5)", "(30, 40)"}},
        {"flip-book of four frames", [](Sprite*) {},
         [] {
             // Four frames of 0.25 seconds last 1 second. The first reading comes after 0.25
             // seconds, when "b.png" is already due, and the last frame stays once the action has
             // ended.
             return Animate::create(Animation::createWithSpriteFrameNames({"a.png", "b.png", "c.png", "d.png"}, 0.25f));
         },
         frame, 0.25f, {"b.png", "c.png", "d.png", "d.png"}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each row a clean engine, so no scene, action or time carries over from the row
        // before.
        TestDriver::reset();
        Scene* scene = Scene::create();
        TestDriver::runScene(scene);
        Sprite* sprite = Sprite::create();
        scene->addChild(sprite);
        c.prepare(sprite);
        sprite->runAction(c.make());
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < c.after_each_step.size(); ++i) {
            // The first step already counts in full: after one step of 0.25 a one-second action
            // stands at a quarter.
            TestDriver::step(c.dt);
            seen.push_back(c.read(sprite));
        }
        EXPECT_EQ(seen, c.after_each_step);
        // The action has to be removed in the very step that reaches its end, not one step later.
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(IntervalActionTest, ReversedActionsComeBackToTheirStart) {
    Scene* scene = Scene::create();
    TestDriver::runScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    node->setPosition(10, 20);
    node->setScale(2);
    // Held, because an autoreleased action is gone after the frame step that drains the pool.
    const std::vector<RefPtr<FiniteTimeAction>> forth = {
        MoveBy::create(0.5f, {30, -10}), ScaleBy::create(0.5f, 4), RotateBy::create(0.5f, 45),
        JumpBy::create(0.5f, {6, 8}, 10, 2), BezierBy::create(0.5f, {{5, 40}, {20, 40}, {25, 0}})};
    for (const RefPtr<FiniteTimeAction>& action : forth) {
        // Made before the forward action runs and held in its own reference, as 30 frames pass
        // before it is used.
        const RefPtr<FiniteTimeAction> back = action->reverse();
        node->runAction(action.get());
        // 30 frames are the 0.5 seconds each action lasts, so every one is finished before its
        // reverse begins.
        TestDriver::stepFrames(30);
        node->runAction(back.get());
        TestDriver::stepFrames(30);
    }
    // The checks come after all five pairs, so a pair that fails to cancel out shows up here.
    // Positions get a tolerance for the float error gathered over many small steps. The scale goes
    // from 2 to 8 and back to 2.
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
    EXPECT_FLOAT_EQ(node->getScale(), 2);
    EXPECT_FLOAT_EQ(node->getRotation(), 0);
    // A move to a fixed point does not know where it will start from, so it has no reverse and
    // gives null.
    EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
}

}  // namespace

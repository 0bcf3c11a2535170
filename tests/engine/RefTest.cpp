/*
 * Checks reference counting through a counter of live objects. An object from create() starts out
 * held by the autorelease pool, and TestDriver::step() drains that pool, so what outlives a step
 * is what a parent or a retain still holds.
 */
#include "engine/Ref.h"

#include "engine/AutoreleasePool.h"
#include "engine/Node.h"
#include "engine/RefPtr.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

// A node that counts how many of its kind are alive.
struct Counted : Node {
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
    static Counted* create() { return autoreleaseIfInit(new Counted(), true); }
};

class RefTest : public EngineTest {};

TEST_F(RefTest, AutoreleasedObjectsLiveUntilTheFrameStepDrainsThePool) {
    Counted* loose = Counted::create();
    EXPECT_EQ(loose->getReferenceCount(), 1u);
    EXPECT_TRUE(AutoreleasePool::instance().contains(loose));
    EXPECT_EQ(Counted::alive, 1);
    TestDriver::step();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, AParentOrARetainKeepsAnObjectAliveAndTheLastReleaseFreesIt) {
    RefPtr<Node> parent = Node::create();
    Counted* child = Counted::create();
    parent->addChild(child);
    Counted* retained = Counted::create();
    retained->retain();
    // The step takes away the pool's reference: the child keeps the parent's one and the other
    // object the explicit retain, so one more release frees either.
    TestDriver::step();
    EXPECT_EQ(Counted::alive, 2);
    EXPECT_EQ(child->getReferenceCount(), 1u);

    parent->removeChild(child);
    EXPECT_EQ(Counted::alive, 1);
    retained->release();
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(RefTest, RemovingAllChildrenFreesThemAndAFailedInitGivesNull) {
    RefPtr<Node> parent = Node::create();
    for (int i = 0; i < 3; ++i) {
        parent->addChild(Counted::create());
    }
    TestDriver::step();
    parent->removeAllChildren();
    EXPECT_EQ(Counted::alive, 0);
    // The false stands for a failed init: the object is destroyed at once and null returned, so
    // the counter is back at zero without another step.
    EXPECT_EQ(autoreleaseIfInit(new Counted(), false), nullptr);
    EXPECT_EQ(Counted::alive, 0);
}

}  // namespace

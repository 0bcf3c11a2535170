/*
 * Checks the node tree: the order of children, lookups, parenting, coordinate conversion,
 * inherited opacity and colour, and the enter and exit hooks. Most tests build a small tree by
 * hand and query it directly, without running a frame. The hook test needs a scene run by the
 * Director, because nodes enter and exit with the running scene.
 */
#include "engine/Node.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

// Gives the names in the order the parent stores its children, so that a test can compare a whole
// ordering at once.
std::vector<std::string> childNames(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) {
        names.push_back(child->getName());
    }
    return names;
}

class NodeTest : public EngineTest {};

TEST_F(NodeTest, ChildrenStaySortedByZOrderThenArrivalAndAReorderIsANewArrival) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 1);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 1);
    parent->addChild(named("d"));
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "d", "a", "c"}));

    // a already has order 1. Setting it again still counts as a new arrival, so a moves behind c,
    // its equal.
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "d", "c", "a"}));
    parent->getChildByName("c")->setLocalZOrder(-5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"c", "b", "d", "a"}));
    parent->reorderChild(parent->getChildByName("b"), 1000);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"c", "d", "a", "b"}));
}

TEST_F(NodeTest, LookupsByNameAndTagGiveTheFirstDirectChildInChildOrder) {
    Node* parent = Node::create();
    // deep sits inside holder, which comes first in child order, so a lookup that searched
    // grandchildren would find deep before early.
    Node* deep = named("twin");
    Node* holder = named("holder");
    holder->addChild(deep);
    parent->addChild(holder, 0);
    Node* late = named("twin");
    Node* early = named("twin");
    parent->addChild(late, 5, 42);
    // Added after late but with a lower order (2 against 5), so early comes first in child order
    // and wins both lookups.
    parent->addChild(early, 2, 42);
    EXPECT_EQ(parent->getChildByName("twin"), early);
    EXPECT_EQ(parent->getChildByTag(42), early);
    EXPECT_EQ(parent->getChildByName("nobody"), nullptr);
    parent->addChild(Node::create(), 0, "named on adding");
    EXPECT_NE(parent->getChildByName("named on adding"), nullptr);
}

TEST_F(NodeTest, ANodeWithAParentIsNotAddedAgain) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // The second add is ignored: the child neither moves to the new parent nor ends up under both.
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

TEST_F(NodeTest, ConversionsFollowARotatedScaledAnchoredParentChainBothWays) {
    Node* outer = Node::create();
    outer->setPosition(100, 200);
    outer->setRotation(90);  // clockwise
    outer->setScale(2);
    outer->setAnchorPoint({0.5f, 0.5f});
    outer->setContentSize({50, 50});
    Node* inner = Node::create();
    inner->setPosition(10, 20);
    inner->setScale(1, 0.5f);
    inner->setContentSize({10, 10});
    outer->addChild(inner);

    // Inner scale and position take (4, 6) to (14, 23) in outer. Less outer's anchor point (25,
    // 25) that is (-11, -2), doubled (-22, -4), turned clockwise (-4, 22), and plus (100, 200) it
    // is (96, 222).
    EXPECT_EQ(inner->convertToWorldSpace({4, 6}), Vec2(96, 222));
    EXPECT_EQ(inner->convertToNodeSpace({96, 222}), Vec2(4, 6));
    EXPECT_EQ(outer->convertToNodeSpace({96, 222}), Vec2(14, 23));
    // The AR form measures from the anchor point instead of the corner: (14, 23) less (25, 25).
    EXPECT_EQ(outer->convertToNodeSpaceAR({96, 222}), Vec2(-11, -2));
    // The box is 10 by 5 in outer's space, doubled to 20 by 10, and the quarter turn swaps its
    // sides.
    EXPECT_EQ(inner->getWorldBoundingBox(), Rect(90, 210, 10, 20));
    // The 50 by 50 square doubled is 100 wide, centred on (100, 200) by its anchor, and a quarter
    // turn leaves it unchanged.
    EXPECT_EQ(outer->getBoundingBox(), Rect(50, 150, 100, 100));

    // Any angle: world-to-node undoes node-to-world.
    outer->setRotation(33.3f);
    inner->setRotation(-71);
    inner->setAnchorPoint({0.25f, 1});
    for (const Vec2& p : {Vec2(0, 0), Vec2(3.5f, -8), Vec2(1000, 2000), Vec2(-64, 64)}) {
        // These angles give inexact floats, so the round trip is compared with a tolerance.
        const Vec2 back = inner->convertToNodeSpace(inner->convertToWorldSpace(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
}

TEST_F(NodeTest, DefaultAnchorsPutSpritesOnTheirCentreAndPlainNodesAndLayersOnTheCorner) {
    EXPECT_EQ(Sprite::create()->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(Node::create()->getAnchorPoint(), Vec2(0, 0));
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(layer->getContentSize(), Size(1080, 1920));
    EXPECT_EQ(Scene::create()->getContentSize(), Size(1080, 1920));
}

TEST_F(NodeTest, OpacityAndColourReachTheChildrenOnlyThroughACascadingParent) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    // Without cascading, the parent's values do not reach the child, which shows its own opacity
    // and its default white.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::white());

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // The two opacities multiply as fractions of 255: 128 * 128 / 255 is about 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade
    child->setCascadeOpacityEnabled(true);
    // The grandchild takes the child's displayed 64, not its own set 128, so the parent's share
    // arrives through the chain.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
}

TEST_F(NodeTest, EnterAndExitHooksFollowTheRunningScene) {
    // Logs after the base call on entering and before it on exiting. As the base call passes the
    // event to the children, children log first on the way in and parents first on the way out.
    struct Hooked : Node {
        std::vector<std::string>* log = nullptr;
        void onEnter() override {
            Node::onEnter();
            log->push_back(getName() + " entered");
        }
        void onExit() override {
            log->push_back(getName() + " exits");
            Node::onExit();
        }
    };
    std::vector<std::string> log;
    auto make = [&log](const std::string& name) {
        // The node keeps a bare pointer to the local log, so the hooks may run only while this
        // test body does.
        auto* node = new Hooked();
        node->log = &log;
        node->setName(name);
        return autoreleaseIfInit(node, node->init());
    };
    Scene* scene = Scene::create();
    Hooked* parent = make("parent");
    parent->addChild(make("child"));
    scene->addChild(parent);
    Director::instance().runWithScene(scene);
    EXPECT_TRUE(parent->isRunning());
    // The parent is already running, so the new child enters at once.
    parent->addChild(make("late"));
    parent->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"child entered", "parent entered", "late entered", "parent exits",
                                             "child exits", "late exits"}));
}

}  // namespace

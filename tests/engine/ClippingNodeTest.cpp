/*
 * Checks that a clipping node carries its stencil through entering, leaving and cleanup although
 * the stencil is never in its child list, and that a DrawNode keeps a readable record of what was
 * drawn. The clipping tests hang their node under the fixture's `node`, which is already in a
 * running scene, let TestDriver move time on, then read positions and action counts. No pixels are
 * compared.
 */
#include "engine/ClippingNode.h"

#include "engine/DrawNode.h"
#include "engine/MoveBy.h"
#include "engine/RefPtr.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"

#include "tests/support/EngineSceneTest.h"

namespace {

using namespace engine;

class ClippingNodeTest : public EngineSceneTest {};

TEST_F(ClippingNodeTest, TheStencilRunsWithTheClippingNodeButIsNoChild) {
    Node* stencil = Node::create();
    stencil->runAction(MoveBy::create(1, Vec2(60, 0)));
    // Held by a RefPtr because frame steps pass before it has a parent, and because it is taken
    // out again while its stencil is still being looked at.
    RefPtr<ClippingNode> clip = ClippingNode::create(stencil);
    clip->addChild(Sprite::create("pic/pub/white_256.png"), 1);
    EXPECT_EQ(clip->getChildrenCount(), 1u);
    EXPECT_EQ(stencil->getParent(), nullptr);

    TestDriver::advance(0.5);
    EXPECT_EQ(stencil->getPositionX(), 0);  // not in the scene yet: nothing runs
    node->addChild(clip.get());
    EXPECT_TRUE(stencil->isRunning());
    // The half second before entering did not count, so the one-second move is now at its middle:
    // 60 * 0.5 = 30. The paused quarter second below adds 60 * 0.25 = 15, giving 45.
    TestDriver::advance(0.5);
    EXPECT_FLOAT_EQ(stencil->getPositionX(), 30);

    clip->pause();  // pausing reaches no other node, the stencil included
    TestDriver::advance(0.25);
    EXPECT_FLOAT_EQ(stencil->getPositionX(), 45);
    clip->resume();

    clip->removeFromParent();
    // The move has run for 0.75 of its 1 second, so a count of zero comes from the cleanup and not
    // from the action having finished.
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_EQ(stencil->getNumberOfRunningActions(), 0u);  // cleaned up with the clipping node
}

TEST_F(ClippingNodeTest, AReplacedStencilLeavesAndTheNewOneEnters) {
    ClippingNode* clip = ClippingNode::create();
    node->addChild(clip);
    EXPECT_EQ(clip->getStencil(), nullptr);
    EXPECT_FALSE(clip->isInverted());
    EXPECT_EQ(clip->getAlphaThreshold(), 1);

    // The test needs its own reference, since `first` is still queried after the clipping node has
    // swapped it for `shape`.
    RefPtr<Node> first(Node::create());
    first->runAction(MoveBy::create(1, Vec2(0, 10)));
    clip->setStencil(first.get());
    EXPECT_TRUE(first->isRunning());

    DrawNode* shape = DrawNode::create();
    shape->drawDot(Vec2(5, 5), 3, Color4F::white());
    clip->setStencil(shape);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.6f);
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(shape->isRunning());
    EXPECT_EQ(clip->getStencil(), shape);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.6f);
}

TEST_F(ClippingNodeTest, DrawNodesRecordTheirShapesWithColours) {
    DrawNode* draw = DrawNode::create();
    const Color4F white = Color4F::white();
    draw->drawDot(Vec2(10, 20), 5, white);
    draw->drawSolidRect(Vec2(0, 0), Vec2(4, 2), white);
    draw->drawRect(Vec2(1, 1), Vec2(3, 3), Color4F(1, 0, 0, 1));
    draw->drawSegment(Vec2(0, 0), Vec2(9, 0), 2, white);
    draw->drawSolidCircle(Vec2(0, 0), 2, 0, 4, white);
    draw->drawPolygon({Vec2(0, 0), Vec2(1, 1)}, white, 0, white);  // too few corners: nothing

    const auto& shapes = draw->getPrimitives();
    // Six draw calls leave five records, because the two-cornered polygon is dropped.
    ASSERT_EQ(shapes.size(), 5u);
    EXPECT_EQ(shapes[0].shape, DrawNode::Shape::Dot);
    EXPECT_EQ(shapes[0].points[0], Vec2(10, 20));
    EXPECT_EQ(shapes[0].radius, 5);
    // Two opposite corners are recorded as four points in order round the rectangle, starting from
    // the first one given.
    EXPECT_EQ(shapes[1].points, (std::vector<Vec2>{{0, 0}, {4, 0}, {4, 2}, {0, 2}}));
    EXPECT_EQ(shapes[1].fill, white);
    EXPECT_EQ(shapes[1].border_width, 0);
    EXPECT_EQ(shapes[2].fill.a, 0);  // an outline only
    EXPECT_EQ(shapes[2].border, Color4F(1, 0, 0, 1));
    EXPECT_EQ(shapes[3].shape, DrawNode::Shape::Segment);
    ASSERT_EQ(shapes[4].points.size(), 4u);
    // With radius 2, start angle 0 and 4 segments, the second point lies at 90 degrees, (0, 2). It
    // is compared by distance because sine and cosine leave a tiny float error.
    EXPECT_LT(shapes[4].points[1].distance(Vec2(0, 2)), 1e-5f);  // a quarter turn round from the first
    draw->clear();
    EXPECT_TRUE(draw->getPrimitives().empty());
}

}  // namespace

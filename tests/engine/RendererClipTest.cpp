/*
 * Draws clipping nodes and a clipping panel over a plain background and checks where their
 * children come through. A child larger than the clip is drawn, then boxes of pixels are compared
 * with the expected colour. The count of changed pixels completes each check, since it also
 * catches anything drawn outside those boxes.
 */
#include "engine/Renderer.h"

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Node.h"
#include "engine/Panel.h"
#include "engine/Sprite.h"

#include "tests/support/RenderTest.h"

namespace {

using namespace engine;

constexpr Color4B kBlue(0, 0, 255, 255);
constexpr Color4B kRed(255, 0, 0, 255);

class RendererClipTest : public RenderTest {
protected:
    // A blue square covering the whole canvas, as the clipping node's child.
    static Sprite* cover() {
        Sprite* sprite = solidSprite(kSize, kSize, kBlue);
        // Sprites are centred on their position by default, so without the zero anchor only a
        // quarter of the square would lie on the canvas.
        sprite->setAnchorPoint(Vec2());
        return sprite;
    }

    // A stencil of a solid square from (16, 16) to (48, 48), drawn transparent: its shape counts, not its
    // pixels.
    static DrawNode* squareStencil() {
        DrawNode* stencil = DrawNode::create();
        stencil->drawSolidRect(Vec2(16, 16), Vec2(48, 48), Color4F(1, 1, 1, 0.01f));
        return stencil;
    }
};

TEST_F(RendererClipTest, AClippedChildShowsOnlyInsideTheStencilOrOutsideItWhenInverted) {
    for (const bool inverted : {false, true}) {
        ClippingNode* clip = ClippingNode::create(squareStencil());
        clip->setInverted(inverted);
        clip->addChild(cover());
        draw(clip);
        const Color4B inside = inverted ? kBackground : kBlue;
        const Color4B outside = inverted ? kBlue : kBackground;
        EXPECT_TRUE(filled(16, 16, 48, 48, inside)) << inverted;
        EXPECT_TRUE(filled(0, 0, 64, 16, outside)) << inverted;
        EXPECT_TRUE(filled(48, 16, 64, 48, outside)) << inverted;
        // The stencil is 32 pixels a side: 1024 of the 4096 pixels change, or the other 3072 when
        // inverted.
        EXPECT_EQ(changedPixels().size(), inverted ? 64u * 64u - 32u * 32u : 32u * 32u);
    }
}

TEST_F(RendererClipTest, WithoutAStencilNothingShowsUnlessInverted) {
    for (const bool inverted : {false, true}) {
        ClippingNode* clip = ClippingNode::create();
        clip->setInverted(inverted);
        clip->addChild(cover());
        draw(clip);
        // A missing stencil counts as an empty one, so nothing passes, and its inverse lets the
        // whole canvas through.
        EXPECT_EQ(changedPixels().size(), inverted ? 64u * 64u : 0u);
    }
}

TEST_F(RendererClipTest, AnAlphaThresholdCountsOnlyTheStencilPixelsAboveIt) {
    // Left half transparent, right half opaque.
    std::vector<Color4B> halves;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            halves.push_back(x < 16 ? Color4B(0, 0, 0, 0) : Color4B(255, 255, 255, 255));
        }
    }
    struct Case {
        float threshold;
        int left_edge;  // where the shown part starts
    };
    // The stencil spans 16..48 each way and its opaque half starts at x = 32. A threshold of 1
    // lets the transparent half count too, which shows 32 x 32 pixels. Both 0.5 and 0 leave the 16
    // x 32 opaque half, because an alpha of 0 is not above 0.
    for (const Case& c : {Case{1, 16}, Case{0.5f, 32}, Case{0, 32}}) {
        Sprite* stencil = Sprite::createWithTexture(textureOf(32, 32, halves));
        stencil->setPosition(32, 32);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(c.threshold);
        clip->addChild(cover());
        draw(clip);
        EXPECT_TRUE(filled(c.left_edge, 16, 48, 48, kBlue)) << c.threshold;
        EXPECT_EQ(changedPixels().size(), static_cast<std::size_t>((48 - c.left_edge) * 32)) << c.threshold;
    }
}

TEST_F(RendererClipTest, NestedClipsShowOnlyWhereBothLet) {
    ClippingNode* outer = ClippingNode::create(squareStencil());
    DrawNode* right = DrawNode::create();
    right->drawSolidRect(Vec2(40, 0), Vec2(64, 64), Color4F(1, 1, 1, 1));
    ClippingNode* inner = ClippingNode::create(right);
    inner->addChild(cover());
    outer->addChild(inner);
    Sprite* after = solidSprite(4, 4, kRed);  // after the inner clip ends, only the outer one holds
    after->setPosition(20, 20);
    outer->addChild(after);
    draw(outer);
    // The stencils overlap on x 40..48 and y 16..48, which gives 8 x 32 blue pixels. The 4 x 4 red
    // square lies left of the inner stencil, so it would vanish if the inner clip were still in
    // force.
    EXPECT_TRUE(filled(40, 16, 48, 48, kBlue));
    EXPECT_TRUE(filled(18, 18, 22, 22, kRed));
    EXPECT_EQ(changedPixels().size(), 8u * 32u + 16u);
}

TEST_F(RendererClipTest, AClippingPanelClipsItsChildrenToItsRectangleInItsOwnSpace) {
    Panel* panel = Panel::create(Size(20, 10));
    panel->setClippingEnabled(true);
    panel->setPosition(10, 10);
    panel->setScale(2);  // 40 x 20 on screen
    // Centred on the panel's origin, the child spans -50..50 and so reaches past all four sides of
    // the 20 x 10 panel.
    Sprite* child = solidSprite(100, 100, kBlue);
    panel->addChild(child);
    draw(panel);
    EXPECT_TRUE(filled(10, 10, 50, 30, kBlue));
    EXPECT_EQ(changedPixels().size(), 40u * 20u);
}

}  // namespace

#include "engine/Renderer.h"

#include "engine/GLProgram.h"
#include "engine/GLProgramCache.h"
#include "engine/Node.h"
#include "engine/PixelBox.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TestDriver.h"
#include "engine/Text.h"

#include "tests/support/RenderTest.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr Color4B kRed(255, 0, 0, 255);
constexpr Color4B kGreen(0, 255, 0, 255);
constexpr Color4B kBlue(0, 0, 255, 255);
constexpr Color4B kWhite(255, 255, 255, 255);

class RendererTest : public RenderTest {};

TEST_F(RendererTest, ASpriteUnderARotatedScaledParentLandsWhereItsWorldTransformPutsIt) {
    Node* parent = Node::create();
    parent->setPosition(32, 32);
    parent->setRotation(90);  // clockwise: the parent's x axis points down
    parent->setScale(2);
    // 4 x 2 picture: the left half red, the right half green.
    Sprite* sprite = Sprite::createWithTexture(
        textureOf(4, 2, {kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen}));
    sprite->setPosition(4, 0);
    parent->addChild(sprite);
    draw(parent);

    // Centre (32, 24); 4 wide and 8 tall on screen, the picture's left half on top.
    EXPECT_EQ(changedPixels().size(), 32u);
    EXPECT_TRUE(filled(30, 24, 34, 28, kRed));
    EXPECT_TRUE(filled(30, 20, 34, 24, kGreen));
}

TEST_F(RendererTest, ChildrenDrawByZOrderNegativeOnesBehindTheirParent) {
    Sprite* parent = solidSprite(20, 20, kWhite);
    parent->setPosition(32, 32);
    Sprite* behind = solidSprite(40, 4, kRed);  // wider than the parent: shows only at its ends
    Sprite* above = solidSprite(4, 40, kGreen);
    Sprite* later_same_z = solidSprite(4, 4, kBlue);
    parent->addChild(above, 1);
    parent->addChild(behind, -1);
    parent->addChild(later_same_z, 1);
    for (Node* child : {static_cast<Node*>(behind), static_cast<Node*>(above), static_cast<Node*>(later_same_z)}) {
        child->setPosition(10, 10);
    }
    draw(parent);

    EXPECT_PRED_FORMAT2(sameColour, at(32, 32), kBlue);   // the later arrival of z 1
    EXPECT_PRED_FORMAT2(sameColour, at(32, 40), kGreen);  // z 1 over the parent
    EXPECT_PRED_FORMAT2(sameColour, at(25, 32), kWhite);  // the parent over z -1
    EXPECT_PRED_FORMAT2(sameColour, at(15, 32), kRed);    // z -1 outside the parent
}

TEST_F(RendererTest, OpacityAndColourCascadeOnlyFromParentsThatCascade) {
    struct Case {
        bool cascade_opacity;
        bool cascade_colour;
        Color4B expected;
    };
    const Case cases[] = {
        {false, false, kWhite},
        {true, false, Color4B(133, 138, 143, 255)},  // half of white over the background
        {false, true, Color4B(255, 0, 0, 255)},
        {true, true, Color4B(133, 10, 15, 255)},
    };
    for (const Case& c : cases) {
        Node* parent = Node::create();
        parent->setOpacity(128);
        parent->setColor(Color3B(255, 0, 0));
        parent->setCascadeOpacityEnabled(c.cascade_opacity);
        parent->setCascadeColorEnabled(c.cascade_colour);
        Sprite* child = solidSprite(8, 8, kWhite);
        child->setPosition(32, 32);
        parent->addChild(child);
        draw(parent);
        EXPECT_PRED_FORMAT2(sameColour, at(32, 32), c.expected) << c.cascade_opacity << c.cascade_colour;
    }
}

TEST_F(RendererTest, HiddenNodesAndTheirSubtreesAreNotDrawn) {
    Sprite* parent = solidSprite(8, 8, kWhite);
    parent->setPosition(32, 32);
    parent->addChild(solidSprite(8, 8, kRed));
    parent->setVisible(false);
    draw(parent);
    EXPECT_TRUE(changedPixels().empty());
}

TEST_F(RendererTest, BlendFunctionsMixWithWhatLiesBelow) {
    struct Case {
        BlendFunc blend;
        Color4B expected;
    };
    // A half-transparent (200, 100, 0) over the background (10, 20, 30).
    const Case cases[] = {
        {BlendFunc::alphaPremultiplied(), Color4B(105, 60, 15, 255)},
        {BlendFunc::alphaNonPremultiplied(), Color4B(105, 60, 15, 255)},
        {BlendFunc::additive(), Color4B(110, 70, 30, 255)},
        {BlendFunc{BlendFactor::DstColor, BlendFactor::Zero}, Color4B(4, 4, 0, 128)},  // multiply
    };
    for (const Case& c : cases) {
        Sprite* sprite = solidSprite(8, 8, Color4B(200, 100, 0, 128));
        sprite->setPosition(32, 32);
        sprite->setBlendFunc(c.blend);
        draw(sprite);
        const Color4B p = canvas.pixel(32, 31);
        EXPECT_PRED_FORMAT2(sameColour, p, c.expected);
    }
}

TEST_F(RendererTest, TheGrayProgramDrawsLuminance) {
    GLProgram* gray = GLProgram::createWithByteArrays(GLProgram::positionTextureColorVertex(),
                                                      GLProgram::positionTextureColorFragment());
    GLProgramCache::instance().addGLProgram(gray, GLProgramCache::kGrayProgram);
    GLProgram* plain = GLProgramCache::instance().getGLProgram(GLProgramCache::kPositionTextureColor);

    Sprite* grayed = solidSprite(8, 8, kRed);
    grayed->setPosition(20, 32);
    grayed->setGLProgram(gray);
    Sprite* child = solidSprite(4, 4, kRed);  // a shader is the node's own: its children keep their colours
    child->setPosition(4, 20);
    grayed->addChild(child);
    Sprite* normal = solidSprite(8, 8, kRed);
    normal->setPosition(44, 32);
    normal->setGLProgram(plain);
    Node* root = Node::create();
    root->addChild(grayed);
    root->addChild(normal);
    draw(root);

    EXPECT_PRED_FORMAT2(sameColour, at(20, 32), Color4B(77, 77, 77, 255));
    EXPECT_PRED_FORMAT2(sameColour, at(44, 32), kRed);
    EXPECT_PRED_FORMAT2(sameColour, at(20, 48), kRed);

    // A newer gray program replaces the cached one; nodes holding the older one stay gray.
    GLProgramCache::instance().addGLProgram(GLProgram::createWithByteArrays(GLProgram::positionTextureColorVertex(),
                                                                           GLProgram::positionTextureColorFragment()),
                                            GLProgramCache::kGrayProgram);
    draw(root);
    EXPECT_PRED_FORMAT2(sameColour, at(20, 32), Color4B(77, 77, 77, 255));
}


TEST_F(RendererTest, TurnedFramesAndFlipsShowThePictureTheRightWayRound) {
    // A 4 x 2 sheet holding a 2 x 4 picture stored turned a quarter clockwise: the picture's rows, top to
    // bottom red, green, blue, white, are the sheet's columns from the right.
    Texture2D* sheet = textureOf(4, 2, {kWhite, kBlue, kGreen, kRed, kWhite, kBlue, kGreen, kRed});
    struct Case {
        bool flip_x;
        bool flip_y;
        Color4B top;
        Color4B bottom;
    };
    const Case cases[] = {{false, false, kRed, kWhite}, {true, false, kRed, kWhite}, {false, true, kWhite, kRed}};
    for (const Case& c : cases) {
        SpriteFrame* frame = SpriteFrame::createWithTexture(sheet, Rect(0, 0, 2, 4), true);
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        sprite->setAnchorPoint(Vec2());
        sprite->setPosition(10, 10);
        sprite->setFlippedX(c.flip_x);
        sprite->setFlippedY(c.flip_y);
        draw(sprite);
        EXPECT_EQ(changedPixels().size(), 8u);
        EXPECT_PRED_FORMAT2(sameColour, at(10, 13), c.top);
        EXPECT_PRED_FORMAT2(sameColour, at(11, 13), c.top);
        EXPECT_PRED_FORMAT2(sameColour, at(10, 10), c.bottom);
    }
}

TEST_F(RendererTest, ATrimmedFrameSitsAtItsOffsetInsideItsUntrimmedSize) {
    // A 2 x 2 red picture cut from a 10 x 10 one, 3 points right of and 2 above the centre.
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(solidTexture(2, 2, kRed), Rect(0, 0, 2, 2), false, Vec2(3, 2), Size(10, 10));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setPosition(32, 32);
    draw(sprite);
    const std::vector<Vec2> changed = changedPixels();
    ASSERT_EQ(changed.size(), 4u);
    EXPECT_EQ(changed.front(), Vec2(34, 33));
}

TEST_F(RendererTest, AMissingPictureShowsTheMagentaPlaceholderOverItsContent) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("no_such_frame.png");
    sprite->setScale(0.25f);  // 128 x 128 points become 32 x 32 pixels
    sprite->setPosition(32, 32);
    draw(sprite);
    EXPECT_EQ(changedPixels().size(), 32u * 32u);
    EXPECT_PRED_FORMAT2(sameColour, at(16, 16), Color4B(255, 0, 255, 255));  // its border
}

TEST_F(RendererTest, NeighbouringSpritesShareTheirEdgeWithoutGapOrOverlap) {
    Node* root = Node::create();
    for (int i = 0; i < 3; ++i) {
        Sprite* tile = solidSprite(10, 10, Color4B(255, 0, 0, 128));
        tile->setAnchorPoint(Vec2());
        tile->setPosition(10.5f + 10 * i, 10.25f);
        root->addChild(tile);
    }
    draw(root);
    // Every pixel of the row is covered exactly once: one layer of half red.
    for (int x = 11; x < 40; ++x) {
        EXPECT_PRED_FORMAT2(sameColour, at(x, 15), Color4B(133, 10, 15, 255)) << x;
    }
    EXPECT_EQ(changedPixels().size(), 300u);
}

TEST_F(RendererTest, ASceneIsDrawnAgainOnlyWhereWhatItShowsChanged) {
    TestDriver::setVisibleSize(Size(kSize, kSize));  // a point a pixel
    Scene* scene = Scene::create();
    TestDriver::runScene(scene);
    Sprite* backdrop = solidSprite(kSize, kSize, kBlue);
    backdrop->setAnchorPoint(Vec2());
    scene->addChild(backdrop);
    Sprite* sprite = solidSprite(8, 8, kRed);
    sprite->setPosition(16, 16);
    scene->addChild(sprite);
    Text* label = Text::create("12", "Arial", 10);
    label->setPosition(44, 44);
    scene->addChild(label);
    RefPtr<RenderTexture> picture = RenderTexture::create(8, 8);
    EXPECT_TRUE(renderer.redrawScene(canvas));
    const PixelBox whole = PixelBox::whole(kSize, kSize);

    // Run in order: each change to the scene, whether the next redraw draws, and what it draws again.
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool drawn;
        PixelBox redrawn;
    };
    const Case cases[] = {
        {"nothing", [] {}, false, {}},
        {"a position", [&] { sprite->setPosition(18, 16); }, true, {11, 44, 23, 53}},  // from x 12-20 to 14-22
        {"nothing again", [] {}, false, {}},
        {"a colour", [&] { sprite->setColor(Color3B(0, 255, 0)); }, true, {13, 44, 23, 53}},
        {"hidden", [&] { sprite->setVisible(false); }, true, whole},  // one polygon fewer
        {"a text", [&] { label->setString("13"); }, true, {39, 17, 49, 25}},  // around the label at (44, 44)
        {"the same text", [&] { label->setString("13"); }, false, {}},
        {"another drawing into the canvas", [&] { draw(sprite); }, true, whole},
        {"a picture that changes in place", [&] { scene->addChild(picture.get()); }, true, whole},
        {"still that picture", [] {}, true, whole},
        {"the picture gone", [&] { picture->removeFromParent(); }, true, whole},
        {"nothing at last", [] {}, false, {}},
    };
    Bitmap fresh(kSize, kSize);
    for (const Case& c : cases) {
        c.apply();
        TestDriver::step();
        EXPECT_EQ(renderer.redrawScene(canvas), c.drawn) << c.change;
        if (c.drawn) {
            EXPECT_EQ(renderer.redrawnBox(), c.redrawn) << c.change;
        }
        // Whatever was drawn again, the picture is the whole scene as a full drawing shows it.
        Renderer().drawScene(fresh);
        EXPECT_EQ(canvas.data(), fresh.data()) << c.change;
    }
    // Another clear colour draws the whole picture again.
    EXPECT_TRUE(renderer.redrawScene(canvas, kWhite));
    EXPECT_EQ(renderer.redrawnBox(), whole);
}

}  // namespace

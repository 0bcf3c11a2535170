/*
 * Checks what particle systems, shape nodes, motion streaks, skeletons and render textures put on
 * the canvas. Tests that depend on time add the node to a running scene and move the clock through
 * TestDriver, then draw the state reached. Canvas positions count y upward from the bottom, while
 * the rows of a texture's bitmap count from the top.
 */
#include "engine/Renderer.h"

#include "engine/DrawNode.h"
#include "engine/MotionStreak.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestDriver.h"

#include "tests/support/RenderTest.h"

#include <vector>

namespace {

using namespace engine;

constexpr Color4B kGreen(0, 255, 0, 255);
constexpr Color4B kRed(255, 0, 0, 255);

class RendererEffectTest : public RenderTest {
protected:
    // A steady fountain: 10 particles a second, each living 2 s, thrown up with spread.
    static ParticleSettings fountain() {
        ParticleSettings settings;
        // Ten a second living 2 s settle at 20 particles, well below this cap, so the counts
        // depend on rate and life and not on the cap.
        settings.total_particles = 50;
        settings.emission_rate = 10;
        settings.life = 2;
        settings.angle = 90;
        settings.angle_variance = 30;
        settings.speed = 10;
        settings.speed_variance = 5;
        settings.start_size = 4;
        settings.start_color = Color4F(1, 1, 1, 1);
        settings.end_color = Color4F(1, 1, 1, 1);
        settings.position_variance = Vec2(5, 5);
        return settings;
    }
};

TEST_F(RendererEffectTest, ParticlesFollowTheEmissionRateAndLife) {
    Scene* scene = Scene::create();
    TestDriver::runScene(scene);
    ParticleSystem* system = ParticleSystem::createWithSettings(fountain());
    system->setPosition(32, 20);
    scene->addChild(system);
    TestDriver::advance(1.0);
    // The tolerance of one allows for a particle that falls on either side of a step.
    EXPECT_NEAR(static_cast<double>(system->getParticles().size()), 10, 1);
    TestDriver::advance(2.0);
    EXPECT_NEAR(static_cast<double>(system->getParticles().size()), 20, 1);  // 2 s of life at 10 a second
    system->stopSystem();
    // Slightly more than the 2 s of life, so that even a particle emitted just before the stop has
    // died.
    TestDriver::advance(2.1);
    EXPECT_TRUE(system->getParticles().empty());
    EXPECT_TRUE(system->isFinished());
}

TEST_F(RendererEffectTest, ParticlesAreTheSameUnderTheSameSeedAndDrawnWhereTheyAre) {
    auto run = [this](std::uint32_t seed) {
        // Each run starts from a reset driver and the same settings, which leaves the seed as the
        // one difference between runs.
        TestDriver::reset();
        Scene* scene = Scene::create();
        TestDriver::runScene(scene);
        ParticleSystem* system = ParticleSystem::createWithSettings(fountain());
        system->setSeed(seed);
        system->setPosition(32, 20);
        scene->addChild(system);
        TestDriver::advance(1.0);
        draw(scene);
        return changedPixels();
    };
    const std::vector<Vec2> first = run(7);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
    for (const Vec2& pixel : first) {
        // The lowest start is 20 - 5 = 15, and half of the size of 4 reaches down to 13, which
        // leaves one pixel of slack. The angle stays within 60..120 degrees and the speed within
        // 5..15, so the movement is upward.
        EXPECT_GE(pixel.y, 12);  // emitted within 5 of y = 20 and thrown upward
    }
}

TEST_F(RendererEffectTest, FreeParticlesStayWhereTheyWereEmittedWhenTheSystemMoves) {
    Scene* scene = Scene::create();
    TestDriver::runScene(scene);
    ParticleSettings settings = fountain();
    settings.speed = 0;
    settings.speed_variance = 0;
    settings.position_variance = Vec2();
    // At this rate a single step is enough to emit the one particle allowed, and its life of 10 s
    // keeps it there for the drawing.
    settings.emission_rate = 1000;
    settings.total_particles = 1;
    settings.life = 10;
    for (const auto type : {ParticleSettings::PositionType::Free, ParticleSettings::PositionType::Grouped}) {
        ParticleSystem* system = ParticleSystem::createWithSettings(settings);
        system->settings().position_type = type;
        system->setPosition(10, 10);
        scene->addChild(system);
        TestDriver::step();
        // The move comes after the emission: a free particle stays at (10, 10), a grouped one
        // follows to (40, 40).
        system->setPosition(40, 40);
        draw(scene);
        const Vec2 expected = type == ParticleSettings::PositionType::Free ? Vec2(10, 10) : Vec2(40, 40);
        EXPECT_NE(at(int(expected.x), int(expected.y)), kBackground);
        // Taken out so that the next type is drawn without this system's particle.
        system->removeFromParent();
    }
}

TEST_F(RendererEffectTest, DrawNodesFillDotsSegmentsAndConcavePolygons) {
    DrawNode* shapes = DrawNode::create();
    shapes->drawDot(Vec2(10, 10), 4, Color4F(1, 0, 0, 1));
    shapes->drawSegment(Vec2(20, 5), Vec2(40, 5), 1, Color4F(0, 1, 0, 1));
    // An L: the square (30..60, 20..50) without its upper-right quarter.
    shapes->drawPolygon({{30, 20}, {60, 20}, {60, 35}, {45, 35}, {45, 50}, {30, 50}}, Color4F(0, 0, 1, 1), 0,
                        Color4F());
    draw(shapes);
    EXPECT_PRED_FORMAT2(sameColour, at(10, 10), kRed);
    // With a radius of 4 the dot ends at x = 14, so pixel 13 is inside and pixel 15 outside.
    EXPECT_PRED_FORMAT2(sameColour, at(13, 10), kRed);
    EXPECT_PRED_FORMAT2(sameColour, at(15, 10), kBackground);
    // The 1 is a half width: the segment at y = 5 covers 4..6.
    EXPECT_TRUE(filled(20, 4, 40, 6, kGreen));
    EXPECT_TRUE(filled(30, 20, 60, 35, Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(filled(30, 35, 45, 50, Color4B(0, 0, 255, 255)));
    // The missing quarter must stay empty; filling the convex hull of the corners would spill into
    // it.
    EXPECT_TRUE(filled(45, 35, 60, 50, kBackground));
}

TEST_F(RendererEffectTest, AMotionStreakDrawsAStripAlongItsTrailFadingToItsTail) {
    Scene* scene = Scene::create();
    TestDriver::runScene(scene);
    MotionStreak* streak = MotionStreak::create(1.0f, 1, 6, Color3B(255, 255, 255), nullptr);
    scene->addChild(streak);
    // Thirteen stops of 0.05 s take 0.65 s, long enough for the oldest part to dim but not to
    // disappear. That is why the tail must be darker than the head and still brighter than the
    // background.
    for (int x = 8; x <= 56; x += 4) {
        streak->setPosition(static_cast<float>(x), 32);
        TestDriver::step(0.05);
    }
    draw(scene);
    // Both points lie 8 pixels off the path at y = 32, beyond the 3 that a strip 6 wide reaches to
    // each side.
    EXPECT_EQ(at(32, 40), kBackground);
    EXPECT_EQ(at(32, 24), kBackground);
    const Color4B tail = at(10, 32);
    const Color4B head = at(54, 32);
    EXPECT_GT(head.r, tail.r);
    EXPECT_GT(tail.r, kBackground.r);
}

TEST_F(RendererEffectTest, ASkeletonShowsItsSkinsPictureAloneOrABoxWithItsAnimationsName) {
    // The frame is cached under the skin's name with .png added, which is how the skeleton comes
    // to show a picture in place of the box.
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::createWithTexture(solidTexture(20, 20, kRed),
                                                                               Rect(0, 0, 20, 20)),
                                                "row3.png");
    SkeletonAnimation* skinned = SkeletonAnimation::createWithData(SkeletonData::createPlaceholder("spine/spine_symbol.json"));
    skinned->setSkin("row3");
    skinned->setAnimation("normal", true);
    skinned->setScale(0.25f);  // the 128-point box is 32 pixels
    skinned->setPosition(32, 32);
    draw(skinned);
    EXPECT_PRED_FORMAT2(sameColour, at(32, 34), kRed);   // 20 x 20 scaled to 5 x 5 around the centre
    EXPECT_PRED_FORMAT2(sameColour, at(32, 40), kBackground);
    EXPECT_PRED_FORMAT2(sameColour, at(32, 18), kBackground);  // a picture needs no caption

    SkeletonAnimation* plain = SkeletonAnimation::createWithData(nullptr);
    plain->setAnimation("idle", true);
    plain->setPosition(32, 32);
    plain->setScale(0.25f);
    draw(plain);
    // With no data and no skin the box is drawn, 128 points scaled to 32 pixels a side. A caption
    // reaching outside it would raise the count.
    EXPECT_EQ(changedPixels().size(), 32u * 32u);
}

TEST_F(RendererEffectTest, ARenderTextureHoldsWhatWasDrawnIntoIt) {
    RenderTexture* texture = RenderTexture::create(8, 8);
    Sprite* sprite = solidSprite(4, 4, kRed);
    sprite->setAnchorPoint(Vec2());
    texture->beginWithClear(Color4B(0, 0, 0, 255));
    texture->render(sprite);
    texture->end();
    const Bitmap& picture = texture->getBitmap();
    EXPECT_PRED_FORMAT2(sameColour, picture.pixel(0, 7), kRed);    // world (0, 0) is the bottom row
    // The 4 x 4 sprite fills bitmap rows 4 to 7, so row 3 is the first one above it and keeps the
    // clear colour.
    EXPECT_PRED_FORMAT2(sameColour, picture.pixel(0, 3), Color4B(0, 0, 0, 255));

    // Kept between begins without a clear; shown as a picture when placed in a tree.
    texture->begin();
    texture->end();
    texture->setAnchorPoint(Vec2());
    texture->setPosition(20, 20);
    draw(texture);
    EXPECT_PRED_FORMAT2(sameColour, at(20, 20), kRed);
    // The texture covers 20..28 on the canvas, so y = 27 is its top row, which the sprite did not
    // reach.
    EXPECT_PRED_FORMAT2(sameColour, at(20, 27), Color4B(0, 0, 0, 255));
}

}  // namespace

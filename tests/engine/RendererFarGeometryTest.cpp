/*
 * Gives the renderer extreme numbers and checks that a sprite scaled by 1e30 still fills the
 * canvas while a particle whose colour is NaN leaves it unchanged.
 */
#include "engine/Renderer.h"

#include "engine/ParticleSettings.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"

#include "tests/support/RenderTest.h"

#include <limits>

namespace {

using namespace engine;

constexpr Color4B kRed(255, 0, 0, 255);

class RendererFarGeometryTest : public RenderTest {};

TEST_F(RendererFarGeometryTest, ASpriteReachingFarBeyondTheCanvasFillsIt) {
    Sprite* sprite = solidSprite(4, 4, kRed);
    sprite->setPosition(32, 32);
    sprite->setScale(1e30f);
    draw(sprite);
    EXPECT_TRUE(filled(0, 0, kSize, kSize, kRed));
}

TEST_F(RendererFarGeometryTest, AColourThatIsNotANumberDrawsAsNothing) {
    ParticleSettings settings;
    settings.total_particles = 1;
    settings.emission_rate = 100;
    settings.life = 10;
    settings.start_size = 20;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    settings.start_color = {nan, nan, nan, nan};
    settings.end_color = settings.start_color;
    ParticleSystem* system = ParticleSystem::createWithSettings(settings);
    system->setPosition(32, 32);
    // Without a running scene the system is updated by hand: 0.1 s at 100 a second would emit ten,
    // and the cap keeps one. The size check then shows that the unchanged canvas is due to the
    // colour and not to a lack of particles.
    system->update(0.1f);
    ASSERT_EQ(system->getParticles().size(), 1u);
    draw(system);
    EXPECT_TRUE(changedPixels().empty());
}

}  // namespace

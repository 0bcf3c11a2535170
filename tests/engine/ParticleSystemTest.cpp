/*
 * Checks particle systems from file to finish: reading and caching particle files, scaling,
 * timing, self-removal and textures. Tests write property lists and pictures into a temporary
 * asset root, or fill in ParticleSettings directly, then attach the system to the scene's node and
 * step frames. Timing counts frames of 1/60 s, and a system is finished once emission has ended
 * and its longest-lived particle would be dead. The timing holds without a Renderer, but particles
 * exist only while there is one.
 */
#include "engine/ParticleSystem.h"

#include "engine/Image.h"
#include "engine/MissingAssets.h"
#include "engine/ParticleBatchNode.h"
#include "engine/Renderer.h"
#include "engine/TestDriver.h"
#include "engine/TextureCache.h"

#include "tests/support/EngineSceneTest.h"
#include "tests/support/TempAssetRoot.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;

// Wraps ready-made key and value pairs in a complete property list. Nothing is escaped, so the
// entries must already be valid XML.
std::string plistOf(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

// std::to_string writes six decimals, so 0.4 becomes 0.400000. Smaller fractions would be lost.
std::string real(const std::string& key, double value) {
    return "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
}

std::string integer(const std::string& key, long long value) {
    return "<key>" + key + "</key><integer>" + std::to_string(value) + "</integer>";
}

// A small gravity-mode burst in the designers' format, its picture beside it.
const std::string kBurst = plistOf(
    integer("maxParticles", 40) + real("duration", 0.5) + integer("emitterType", 0) + real("particleLifespan", 0.4) +
    real("particleLifespanVariance", 0.1) + real("angle", 90) + real("angleVariance", 15) +
    real("startParticleSize", 20) + real("startParticleSizeVariance", 4) + real("finishParticleSize", 8) +
    real("finishParticleSizeVariance", 2) + real("speed", 150) + real("speedVariance", 30) + real("gravityx", 5) +
    real("gravityy", -200) + real("sourcePositionx", 10) + real("sourcePositiony", 20) +
    real("sourcePositionVariancex", 6) + real("sourcePositionVariancey", 3) + real("startColorRed", 1) +
    real("startColorGreen", 0.5) + real("startColorBlue", 0.25) + real("startColorAlpha", 1) +
    real("finishColorAlpha", 0) + integer("blendFuncSource", 770) + integer("blendFuncDestination", 1) +
    integer("positionType", 2) + real("maxRadius", 70) + real("minRadius", 5) + real("rotatePerSecond", 45) +
    "<key>textureFileName</key><string>spark.png</string>");

// Encodes an opaque white picture: four bytes a pixel, all 255. The tests care about its size and
// identity, not its content.
std::vector<unsigned char> pngOf(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width * height * 4), 255);
    Image* image = Image::create();
    image->initWithRawData(rgba.data(), width, height);
    return image->encodePng();
}

class ParticleSystemTest : public EngineSceneTest {
protected:
    // Googletest builds a new fixture for every test, so files written by one test are not there
    // for the next.
    TempAssetRoot assets;
};

TEST_F(ParticleSystemTest, ReadsEveryPropertyOfAParticleFile) {
    assets.write("particle/burst.plist", kBurst);
    // The file names just spark.png, and the picture is looked up beside the property list, in
    // particle/. The 8 by 4 size lets the texture rectangle below tell width from height.
    assets.write("particle/spark.png", pngOf(8, 4));
    ParticleSystem* system = ParticleSystem::create("particle/burst.plist");
    ASSERT_NE(system, nullptr);
    EXPECT_FALSE(system->isMissing());
    // This is a reference into the system, so it may be used only while the system lives.
    const ParticleSettings& s = system->settings();

    struct Case {
        const char* name;
        float actual;
        float expected;
    };
    // The count is cast to float so that one table serves all the numbers. Two rows are not plain
    // copies: the emission rate is derived, 40 / 0.4 = 100, and the source position is read from
    // the node, not from the settings.
    const Case cases[] = {
        {"total", static_cast<float>(s.total_particles), 40},
        {"duration", s.duration, 0.5f},
        {"life", s.life, 0.4f},
        {"life variance", s.life_variance, 0.1f},
        {"emission rate (total over life)", s.emission_rate, 100},
        {"angle", s.angle, 90},
        {"angle variance", s.angle_variance, 15},
        {"start size", s.start_size, 20},
        {"start size variance", s.start_size_variance, 4},
        {"end size", s.end_size, 8},
        {"end size variance", s.end_size_variance, 2},
        {"speed", s.speed, 150},
        {"speed variance", s.speed_variance, 30},
        {"gravity x", s.gravity.x, 5},
        {"gravity y", s.gravity.y, -200},
        {"position x", system->getPositionX(), 10},
        {"position y", system->getPositionY(), 20},
        {"position variance x", s.position_variance.x, 6},
        {"position variance y", s.position_variance.y, 3},
        {"start green", s.start_color.g, 0.5f},
        {"start blue", s.start_color.b, 0.25f},
        {"end alpha", s.end_color.a, 0},
        {"start radius", s.start_radius, 70},
        {"end radius", s.end_radius, 5},
        {"rotate per second", s.rotate_per_second, 45},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
    }
    EXPECT_EQ(s.emitter_mode, ParticleSettings::EmitterMode::Gravity);
    EXPECT_EQ(s.position_type, ParticleSettings::PositionType::Grouped);
    EXPECT_EQ(s.blend_func, BlendFunc::additive());
    EXPECT_EQ(s.texture_file, "spark.png");
    ASSERT_NE(system->getTexture(), nullptr);
    // Asking the cache for the full path must return the very same texture object, which proves
    // both the resolved path and the sharing.
    EXPECT_EQ(system->getTexture(), TextureCache::instance().addImage("particle/spark.png"));
    EXPECT_EQ(system->getTextureRect(), Rect(0, 0, 8, 4));
}

TEST_F(ParticleSystemTest, AbsentKeysKeepTheDefaultsAndAMissingPictureLeavesNoTexture) {
    // No duration, life, sizes or colours are given, so the checks below see what the reader
    // leaves in place for absent keys.
    assets.write("p.plist", plistOf(integer("maxParticles", 10) + integer("emitterType", 1) +
                                    "<key>textureFileName</key><string>none.png</string>"));
    ParticleSystem* system = ParticleSystem::create("p.plist");
    const ParticleSettings& s = system->settings();
    EXPECT_EQ(s.emitter_mode, ParticleSettings::EmitterMode::Radius);
    // Both of these defaults are special markers and not measures, so code that does arithmetic on
    // the fields has to test for them first.
    EXPECT_EQ(s.duration, ParticleSettings::kDurationInfinity);
    EXPECT_EQ(s.end_size, ParticleSettings::kSizeSameAsStart);
    EXPECT_EQ(s.emission_rate, 0);  // no life to spread the total over
    EXPECT_EQ(s.start_color, Color4F::white());
    EXPECT_EQ(system->getTexture(), nullptr);
    // The list lies at the asset root, so the missing picture is recorded without a folder in
    // front.
    EXPECT_TRUE(MissingAssets::instance().contains("none.png"));
}

TEST_F(ParticleSystemTest, ScalingMultipliesSizesSpeedsGravityAndPositionsButKeepsSameAsStart) {
    // The picture is not written here, since scaling needs no texture.
    assets.write("particle/burst.plist", kBurst);
    ParticleSystem* system = ParticleSystem::create("particle/burst.plist");
    system->scaleSizes(3);
    system->scaleSpeeds(3);
    system->scalePositions(3);
    // The file gives start size 20, speed 150, gravity (5, -200) and position (10, 20), and each
    // is expected at three times that. The variances must grow too, or the spread would shrink in
    // proportion.
    const ParticleSettings& s = system->settings();
    EXPECT_FLOAT_EQ(s.start_size, 60);
    EXPECT_FLOAT_EQ(s.start_size_variance, 12);
    EXPECT_FLOAT_EQ(s.end_size, 24);
    EXPECT_FLOAT_EQ(s.end_size_variance, 6);
    EXPECT_FLOAT_EQ(s.speed, 450);
    EXPECT_FLOAT_EQ(s.speed_variance, 90);
    EXPECT_EQ(s.gravity, Vec2(15, -600));
    EXPECT_EQ(system->getPosition(), Vec2(30, 60));
    EXPECT_EQ(s.position_variance, Vec2(18, 9));
    EXPECT_FLOAT_EQ(s.angle, 90);  // angles are no lengths

    // The end size is left at its default marker. Multiplying that would turn it into an ordinary
    // and meaningless size, so it must come through unchanged while the start size doubles.
    ParticleSettings steady;
    steady.start_size = 10;
    ParticleSystem* same = ParticleSystem::createWithSettings(steady);
    same->scaleSizes(2);
    EXPECT_FLOAT_EQ(same->settings().start_size, 20);
    EXPECT_EQ(same->settings().end_size, ParticleSettings::kSizeSameAsStart);
}

// A system lasts for its duration plus its life plus the size of the life variance, whatever the
// variance's sign.
TEST_F(ParticleSystemTest, AFiniteSystemRemovesItselfAtItsDurationPlusItsLongestLife) {
    struct Case {
        const char* name;
        float duration;
        float life;
        float life_variance;
        std::function<void(ParticleSystem*)> after_first_frame;
        int finish_frame;  // of 1/60 s
    };
    // The frames follow from the sums: 0.5 + 0.4 + 0.1 = 1 s is 60, 1.5 s is 90, and 0.25 + 0.5 +
    // 0.2 = 0.95 s is 57. A stop after frame 1 leaves 0.5 s of life, so 1 + 30 = 31.
    const Case cases[] = {
        {"duration and life", 0.5f, 0.4f, 0.1f, nullptr, 60},
        {"no life", 1.5f, 0, 0, nullptr, 90},
        {"a variance spreads both ways", 0.25f, 0.5f, -0.2f, nullptr, 57},
        {"stopped after its first frame", ParticleSettings::kDurationInfinity, 0.5f, 0,
         [](ParticleSystem* system) { system->stopSystem(); }, 31},
    };
    for (const Case& c : cases) {
        ParticleSettings settings;
        settings.duration = c.duration;
        settings.life = c.life;
        settings.life_variance = c.life_variance;
        // Holds a reference of its own, because the system is still queried after it has removed
        // itself from the node.
        RefPtr<ParticleSystem> system = ParticleSystem::createWithSettings(settings);
        system->setAutoRemoveOnFinish(true);
        node->addChild(system.get());
        TestDriver::step();
        // An empty std::function converts to false, so rows with nullptr skip this.
        if (c.after_first_frame) {
            c.after_first_frame(system.get());
        }
        // One step is already done, so this brings the count to finish_frame - 1, the last frame
        // at which the system must still be there. The next step must finish it, which pins the
        // end to a single frame.
        TestDriver::stepFrames(c.finish_frame - 2);
        EXPECT_EQ(system->getParent(), node) << c.name;
        EXPECT_FALSE(system->isFinished()) << c.name;
        TestDriver::step();
        EXPECT_TRUE(system->isFinished()) << c.name;
        EXPECT_EQ(system->getParent(), nullptr) << c.name;
    }
}

TEST_F(ParticleSystemTest, EmittingEndsAtTheDurationAndResetStartsAgain) {
    ParticleSettings settings;
    settings.duration = 0.5f;
    settings.life = 1;
    ParticleSystem* system = ParticleSystem::createWithSettings(settings);
    node->addChild(system);
    TestDriver::advance(0.25);
    EXPECT_TRUE(system->isActive());
    TestDriver::advance(0.25);
    // Emission has stopped at 0.5 s, yet the system is not finished: a particle born last may live
    // for another second.
    EXPECT_FALSE(system->isActive());
    TestDriver::advance(1);
    EXPECT_TRUE(system->isFinished());
    EXPECT_EQ(system->getParent(), node);  // it was not told to remove itself
    // A reset works on a finished system that is still in the tree and makes it emit again without
    // being added anew.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_FALSE(system->isFinished());

    // An endless system runs until it is stopped; a paused one does not run.
    ParticleSystem* endless = ParticleSystem::createWithSettings(ParticleSettings());
    node->addChild(endless);
    endless->pause();
    TestDriver::advance(1);
    // Elapsed time stays at zero while paused, so resuming does not make up for the second that
    // passed.
    EXPECT_EQ(endless->getElapsed(), 0);
    endless->resume();
    TestDriver::advance(100);
    EXPECT_TRUE(endless->isActive());
    EXPECT_FALSE(endless->isFinished());
}

TEST_F(ParticleSystemTest, AParticleFileIsReadOncePerPathUntilTheEngineIsReset) {
    assets.write("particle/burst.plist", kBurst);
    assets.write("particle/spark.png", pngOf(8, 4));
    ParticleSystem* first = ParticleSystem::create("particle/burst.plist");
    // Overwrites the file with a count of 3. The next system must still get 40, from the settings
    // kept for this path.
    assets.write("particle/burst.plist", plistOf(integer("maxParticles", 3)));
    ParticleSystem* second = ParticleSystem::create("particle/burst.plist");
    EXPECT_EQ(second->settings().total_particles, 40);
    EXPECT_EQ(second->getPosition(), first->getPosition());
    EXPECT_EQ(second->getTexture(), first->getTexture());

    // A reset drops the stored settings, so the same path is read again. The pointers first and
    // second are not used past this point.
    TestDriver::reset();
    EXPECT_EQ(ParticleSystem::create("particle/burst.plist")->settings().total_particles, 3);
    // A missing file is still recorded as missing by every system made of it.
    ParticleSystem::create("particle/none.plist");
    // Cleared after the first system was made, so the entry found below can come only from the
    // second one. A remembered failure must be recorded again, not passed over.
    MissingAssets::instance().clear();
    EXPECT_TRUE(ParticleSystem::create("particle/none.plist")->isMissing());
    EXPECT_TRUE(MissingAssets::instance().contains("particle/none.plist"));
}

TEST_F(ParticleSystemTest, WithoutARendererASystemKeepsItsTimingAndFinishButHasNoParticles) {
    ParticleSettings settings;
    settings.duration = 0.5f;
    settings.total_particles = 20;
    settings.emission_rate = 40;
    settings.life = 0.4f;
    // The frame at which the system removes itself, and the most particles it had alive.
    const auto play = [&]() -> std::pair<int, std::size_t> {
        // Keeps the system alive past its own removal, which the loop detects through the null
        // parent.
        RefPtr<ParticleSystem> system = ParticleSystem::createWithSettings(settings);
        system->setAutoRemoveOnFinish(true);
        node->addChild(system.get());
        std::size_t most = 0;
        // 120 frames are well over the expected 54. A system that never removes itself ends the
        // loop and gives frame 0, so the test fails instead of hanging.
        for (int frame = 1; frame <= 120; ++frame) {
            TestDriver::step();
            most = std::max(most, system->getParticles().size());
            if (system->getParent() == nullptr) {
                return {frame, most};
            }
        }
        return {0, most};
    };
    // This run has to come before the Renderer below is constructed, as the existence of that
    // object is the whole difference between the two runs.
    const auto unseen = play();
    EXPECT_EQ(unseen.second, 0u);
    Renderer renderer(1);
    const auto drawn = play();
    EXPECT_GT(drawn.second, 0u);
    // 0.5 s of emission plus 0.4 s of life is 0.9 s, or 54 frames, and drawing must not change it.
    EXPECT_EQ(unseen.first, 54);
    EXPECT_EQ(drawn.first, unseen.first);
}

TEST_F(ParticleSystemTest, AMissingFileGivesAOneSecondSystemThatStillRemovesItself) {
    ParticleSystem* system = ParticleSystem::create("particle/none.plist");
    // Callers get a usable system even for a missing file, so they need no null check and must ask
    // isMissing() instead.
    ASSERT_NE(system, nullptr);
    EXPECT_TRUE(system->isMissing());
    EXPECT_TRUE(MissingAssets::instance().contains("particle/none.plist"));
    EXPECT_EQ(system->settings().duration, ParticleSystem::kMissingFileDuration);
    // Removal on finishing has to be asked for; without it the finished system would stay on its
    // node.
    system->setAutoRemoveOnFinish(true);
    node->addChild(system);
    TestDriver::advance(0.95);
    EXPECT_EQ(system->getParent(), node);
    TestDriver::advance(0.05);
    // Asks the node and not the system, which may no longer exist once it has left the tree.
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

TEST_F(ParticleSystemTest, ASystemTakesPartOfABatchTexture) {
    assets.write("pic/hetu/hetu_particle.png", pngOf(64, 32));
    ParticleBatchNode* batch = ParticleBatchNode::create("pic/hetu/hetu_particle.png", 500);
    EXPECT_EQ(batch->getCapacity(), 500);
    ParticleSystem* system = ParticleSystem::create("particle/none.plist");
    // The rectangle is the second 16 by 16 cell of the 64 by 32 picture, so it differs from the
    // full-texture rectangle in both offset and size.
    system->setTextureWithRect(batch->getTexture(), Rect(16, 0, 16, 16));
    batch->addChild(system, 1);
    // Joining the batch must not reset the system to the whole texture.
    EXPECT_EQ(system->getTexture(), batch->getTexture());
    EXPECT_EQ(system->getTextureRect(), Rect(16, 0, 16, 16));

    // A missing picture still gives a batch, just without a texture, and a capacity of 0 selects
    // the default.
    ParticleBatchNode* without = ParticleBatchNode::create("pic/none.png", 0);
    EXPECT_EQ(without->getTexture(), nullptr);
    EXPECT_EQ(without->getCapacity(), ParticleBatchNode::kDefaultCapacity);
}

}  // namespace

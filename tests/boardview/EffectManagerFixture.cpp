/*
 * Opens a quiet board for the effect tests and turns what an effect leaves behind into plain lists
 * of names. SetUp loads the sheets, opens the level, waits until it is at rest and then empties
 * the audio log, so a test hears just its own sounds. The counting helpers are built on the two
 * listing ones, and nextCase brings the log back to empty between the cases of a loop.
 */
#include "tests/boardview/EffectManagerFixture.h"

#include "board/PanelGame.h"
#include "engine/AudioEngine.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"

#include "tests/support/BoardText.h"

namespace {

constexpr const char* kSoundFolder = "tovelbraskquorp_sound/";

}  // namespace

void EffectManagerFixture::SetUp() {
    LevelSceneTest::SetUp();
    for (const char* sheet : {"pic/hetu/hetu_particle.plist", "pic/board/board_pieces.plist",
                              "pic/board/board_effects.plist", "pic/board/board_effect_tools.plist"}) {
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
    // No swap makes a match and the score is out of reach: the board waits for the tests.
    ASSERT_NE(openText(BoardText(BoardText::dead(9, 9)).key("moves_total", "20").text()), nullptr);
    ASSERT_TRUE(settle());
    engine::AudioEngine::instance().clear();
}

EffectManager& EffectManagerFixture::effects() const {
    return *board().effects;
}

std::vector<std::string> EffectManagerFixture::soundsHeard() {
    std::vector<std::string> names;
    const std::string folder = kSoundFolder;
    for (const engine::AudioEvent& event : engine::AudioEngine::instance().events()) {
        if (event.call == engine::AudioCall::PlayEffect) {
            // Searching from position 0 makes this a test for a prefix. A path outside the sound
            // folder is kept whole.
            names.push_back(event.path.rfind(folder, 0) == 0 ? event.path.substr(folder.size()) : event.path);
        }
    }
    return names;
}

int EffectManagerFixture::soundsPlayed(const std::string& name) {
    int count = 0;
    for (const std::string& heard : soundsHeard()) {
        count += heard == name ? 1 : 0;
    }
    return count;
}

std::vector<std::string> EffectManagerFixture::namesIn(const engine::Node* node) {
    std::vector<std::string> names;
    for (const engine::Node* child : node->getChildren()) {
        // The name goes before the picture, so a sprite that has a name is not found by its
        // picture file.
        if (!child->getName().empty()) {
            names.push_back(child->getName());
        } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child)) {
            names.push_back(sprite->getResourceName());
        } else if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(child)) {
            names.push_back(particles->getFileName());
        } else {
            // Each child gives one entry, so the list is as long as the layer has children.
            names.push_back("?");
        }
    }
    return names;
}

int EffectManagerFixture::countNamed(const engine::Node* node, const std::string& name) {
    int count = 0;
    for (const std::string& found : namesIn(node)) {
        count += found == name ? 1 : 0;
    }
    return count;
}

void EffectManagerFixture::nextCase() {
    engine::TestDriver::advance(3);
    engine::AudioEngine::instance().clear();
}

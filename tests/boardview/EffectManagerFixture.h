#pragma once
// Fixture of the effect player's tests: a 9 x 9 level of plain pieces in its scene, idle (no swap makes a
// match, and the score target is out of reach), with the sheets of the
// clear particles, the pieces and the effects loaded, and what the tests look at: the sounds played and the
// nodes an effect left on a layer.

#include "tests/support/LevelSceneTest.h"

#include <string>
#include <vector>

class EffectManager;

namespace engine {
class Node;
}  // namespace engine

class EffectManagerFixture : public LevelSceneTest {
protected:
    void SetUp() override;

    EffectManager& effects() const;
    // Sound names relative to the sound folder, in the order they played.
    static std::vector<std::string> soundsHeard();
    static int soundsPlayed(const std::string& name);
    // The children of a node by their names (a layout's root is named after its file), else by their
    // picture or particle file.
    static std::vector<std::string> namesIn(const engine::Node* node);
    static int countNamed(const engine::Node* node, const std::string& name);
    // Lets the sound throttle and the effects of one case end, and forgets the sounds played.
    static void nextCase();
};

#pragma once
// Fixture of the level scene's tests: the manager started on a 1080 x 1920 screen, and helpers that start a
// level (of the sample pack, or from a level text with its model edited) and run its scene.

#include "tests/support/ManagerTest.h"

#include "engine/Geometry.h"
#include "engine/Node.h"

#include <functional>
#include <string>

class LayerGame;
class LevelScreen;
class PanelGame;

class LevelSceneTest : public ManagerTest {
protected:
    void SetUp() override;

    // Starts the level of the sample pack and runs its scene; answers the scene's layer.
    LayerGame* openSample(int index);
    // Starts a level of the text, lets edit change its model, then runs its scene.
    LayerGame* openText(const std::string& text, const std::function<void(LevelScreen&)>& edit = {});
    PanelGame& board() const;
    // The screen point of a cell's centre.
    engine::Vec2 cellPoint(int row, int col) const;
    // Steps frames until the board takes touches again; false when it is still busy after that much play.
    bool settle(double seconds = 30) const;
    // How often the sound effect was played so far.
    static int soundsPlayed(const std::string& path);
    // The parent's first child of the class (a dialog opened on it), or null.
    template <typename Node>
    static Node* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<Node*>(child)) {
                return found;
            }
        }
        return nullptr;
    }

    // Presses through the start chain (the booster dialog's play, the targets panel) and starts play.
    bool passStartChain() const;

    LayerGame* layer = nullptr;
    // The level helpers stop at the start chain when this is false.
    bool pass_start_chain = true;

private:
    LayerGame* runLevel();
};

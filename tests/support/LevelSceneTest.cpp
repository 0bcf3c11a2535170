/*
 * Opens levels through the manager and runs them in a real scene. openSample and openText both
 * start a level with of_start and then share runLevel, which creates the scene, finds its layer
 * and, unless told otherwise, passes the start chain. board, cellPoint and settle work on that
 * layer, so a level must be open before they are called.
 */
#include "tests/support/LevelSceneTest.h"

#include "board/PanelGame.h"
#include "engine/AudioEngine.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TestDriver.h"
#include "game/DialogSelectMagic.h"
#include "game/LayerGame.h"
#include "level/LevelScreen.h"
#include "manager/LevelEntry.h"
#include "manager/LevelList.h"
#include "manager/TovelManager.h"

#include <gtest/gtest.h>

void LevelSceneTest::SetUp() {
    ManagerTest::SetUp();
    startManager();
}

LayerGame* LevelSceneTest::openSample(int index) {
    EXPECT_EQ(g->of_start(index), 1);
    return runLevel();
}

LayerGame* LevelSceneTest::openText(const std::string& text, const std::function<void(LevelScreen&)>& edit) {
    // Points the first list entry at the written file, so starting level 0 loads this text.
    g->level_list->entries[0].path = writeFile("test_level.level", text);
    EXPECT_EQ(g->of_start(0), 1);
    // The model exists once of_start returns, and the scene is not created yet, so the scene is
    // built from the edited model.
    if (edit) {
        edit(*g->screen);
    }
    return runLevel();
}

LayerGame* LevelSceneTest::runLevel() {
    engine::Scene* scene = LayerGame::createScene();
    EXPECT_NE(scene, nullptr);
    if (scene == nullptr) {
        return nullptr;
    }
    engine::TestDriver::runScene(scene);
    layer = dynamic_cast<LayerGame*>(scene->getChildByName(LayerGame::kNodeName));
    if (layer != nullptr && pass_start_chain) {
        EXPECT_TRUE(passStartChain());
    }
    return layer;
}

bool LevelSceneTest::passStartChain() const {
    // At once, as the scene started play before it had a start chain: the tests then step from a scene
    // that plays.
    if (auto* dialog = childOf<DialogSelectMagic>(layer)) {
        dialog->on_play();
    }
    layer->of_close_targets_panel();
    layer->of_start();
    return layer->started;
}

PanelGame& LevelSceneTest::board() const {
    return *layer->panel_game;
}

engine::Vec2 LevelSceneTest::cellPoint(int row, int col) const {
    return board().plates.piece_layer->convertToWorldSpace(board().of_cell_center(row, col));
}

bool LevelSceneTest::settle(double seconds) const {
    // Counts played time in frames, not real time; a board that is already idle takes no step.
    for (double played = 0; board().play.busy && played < seconds; played += engine::TestDriver::kFrame) {
        engine::TestDriver::step();
    }
    return !board().play.busy;
}

int LevelSceneTest::soundsPlayed(const std::string& path) {
    int count = 0;
    for (const engine::AudioEvent& event : engine::AudioEngine::instance().events()) {
        count += event.call == engine::AudioCall::PlayEffect && event.path == path ? 1 : 0;
    }
    return count;
}

// The sample pack's level 2 carries a tutorial: a headless play by the hints makes the taught move first,
// which takes the overlay away, and then plays the level to its end.

#include "tools/autoplay/HeadlessPlayer.h"

#include "board/PanelGame.h"
#include "engine/Scene.h"
#include "game/LayerGame.h"
#include "level/LevelScreen.h"
#include "manager/TovelManager.h"

#include <gtest/gtest.h>

namespace {

TEST(TutorialPlayTest, AHeadlessPlayOfLevelTwoPassesThroughItsTutorial) {
    AutoplayDef def;
    def.level_index = 1;
    bool overlay_after_first = true;
    bool pausable_after_first = false;
    def.on_move = [&](int move, engine::Scene* scene) {
        if (move != 1 || scene == nullptr) {
            return;
        }
        auto* level = dynamic_cast<LayerGame*>(scene->getChildByName(LayerGame::kNodeName));
        ASSERT_NE(level, nullptr);
        overlay_after_first = level->panel_game->plates.help_node != nullptr || g->screen->has_help;
        pausable_after_first = level->of_can_pause();
    };
    HeadlessPlayer player;
    const AutoplayReport report = player.play(def);
    ASSERT_FALSE(report.played.empty());
    // The taught move: the piece above (5, 4) comes down into (4, 4).
    const AutoplayMove& first = report.played.front();
    EXPECT_TRUE((first.first == CellPos(4, 4) && first.second == CellPos(5, 4)) ||
                (first.first == CellPos(5, 4) && first.second == CellPos(4, 4)));
    EXPECT_FALSE(overlay_after_first);
    EXPECT_TRUE(pausable_after_first);
    EXPECT_TRUE(report.result == AutoplayResult::Won || report.result == AutoplayResult::Lost);
}

}  // namespace

#include "game/PanelFinish.h"

#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/TestDriver.h"
#include "game/LayerGame.h"
#include "game/PanelUp.h"
#include "manager/LevelEntry.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"

#include "tests/support/DesktopJavaSide.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/LevelSceneTest.h"

#include <vector>

namespace {

using engine::TestDriver;

class PanelFinishRoadTest : public LevelSceneTest {};

// Level 1 played to its end as the player meets it: the win dialog pays every coin of the bonus phase,
// saved at once, and Next ends the flow once; the board has saved the stars.
TEST_F(PanelFinishRoadTest, TheFirstLevelsWinPaysEveryCoinAndNextEndsTheFlowOnce) {
    DesktopJavaSide java_side;
    ASSERT_NE(openSample(0), nullptr);
    ASSERT_TRUE(settle());
    ASSERT_TRUE(g->first_try);
    const std::int64_t before = g->items->coins;
    layer->on_test_win();
    for (double t = 0; t < 60 && layer->panel_finish == nullptr; t += TestDriver::kFrame) {
        TestDriver::step();
    }
    ASSERT_NE(layer->panel_finish, nullptr);
    PanelFinish& finish = *layer->panel_finish;
    DialogRecorder reports;
    finish.report_to = &reports;
    for (double t = 0; t < 15 && finish.result_dialog == nullptr; t += TestDriver::kFrame) {
        TestDriver::step();
    }
    ASSERT_NE(finish.result_dialog, nullptr);
    // Whatever was still flying has landed by now: the award is the top display's whole count.
    TestDriver::advance(5);
    EXPECT_EQ(finish.coin_award, layer->panel_up->coin_count);
    EXPECT_GE(finish.coin_award, 1);
    PlayerItems saved;
    saved.save_key = g->items->save_key;
    saved.of_load();
    EXPECT_EQ(saved.coins, before + finish.coin_award);

    engine::Node* next = PUI::of_find_by_name(finish.result_dialog, "button_next");
    ASSERT_TRUE(TestDriver::click(next));
    ASSERT_TRUE(TestDriver::click(next));
    TestDriver::advance(5);
    EXPECT_EQ(reports.codes, std::vector<DialogAction>{DIALOG_ACTION_RANK_RESULT_CLOSED});
    EXPECT_EQ(g->items->coins, before + layer->panel_up->coin_count);

    g->of_set_model(g->level_pack);
    EXPECT_GE(g->level_list->entries[0].stars, 1);
    EXPECT_GE(g->level_list->entries[0].best_score, 1);
}

}  // namespace

// The sample pack's story levels played headless to their end: a won one ends through its story.

#include "tools/autoplay/HeadlessPlayer.h"

#include "common/PUI.h"
#include "engine/Node.h"
#include "game/LayerGame.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include <gtest/gtest.h>

namespace {

TEST(StoryLevelPlayTest, EachStoryTypeOfTheSamplePackIsPlayedToItsEnd) {
    // Levels 11, 12 and 13: the fire, the ice and the cages.
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        HeadlessPlayer player;
        AutoplayDef def;
        def.level_index = 9 + type;
        const AutoplayReport report = player.play(def);
        ASSERT_EQ(g->target->level_target_type, 2);
        EXPECT_EQ(g->target->minigame_type, type);
        ASSERT_TRUE(report.result == AutoplayResult::Won || report.result == AutoplayResult::Lost)
            << autoplay_result_name(report.result);
        if (report.result == AutoplayResult::Won) {
            // The prop played in the overlay, beside the three pictures that waited there.
            engine::Node* props = PUI::of_find_by_name(player.layer(), "node_minigame_prop_container");
            ASSERT_NE(props, nullptr);
            EXPECT_EQ(props->getChildrenCount(), 4u);
        }
    }
}

}  // namespace

// The story minigame of a story level: its scene in place of the top display's targets, its progress bar, and
// the prop and finish that end the level, even when a node they need is missing.

#include "game/LayerGame.h"

#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/LoadingBar.h"
#include "engine/ParticleSystem.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TestDriver.h"
#include "game/PanelFinish.h"
#include "game/PanelUp.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include "tests/support/LevelSceneTest.h"
#include "tests/support/LevelText.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::TestDriver;

// The sample pack's story levels, by type: 11 the fire, 12 the ice, 13 the cages.
int storySample(int type) {
    // openSample counts from 0, so type 1 gives index 10, which is level 11.
    return 9 + type;
}

class LayerGameStoryTest : public LevelSceneTest {
protected:
    engine::Node* find(const std::string& name) const { return PUI::of_find_by_name(layer, name); }
    // Looks for the holder first and then inside it, because a plain name such as rabbit can occur
    // in more than one part of the scene.
    engine::Node* find(const std::string& holder, const std::string& name) const {
        return PUI::of_find_by_name(find(holder), name);
    }
    // Null when the node is missing or is not a skeleton, so one check on the result covers both.
    engine::SkeletonAnimation* skeleton(const std::string& holder, const std::string& name) const {
        return dynamic_cast<engine::SkeletonAnimation*>(find(holder, name));
    }
    // The cast's result is used unchecked, here and in progressPercent, so both need a level whose
    // story layout is in place.
    std::string progressText() const {
        return dynamic_cast<engine::BitmapLabel*>(find("node_story_game", "fnt_minigame_18"))->getString();
    }
    float progressPercent() const {
        return dynamic_cast<engine::LoadingBar*>(find("node_story_game", "LoadingBar_1"))->getPercent();
    }
    // The two nodes stand at the same point of the screen.
    static bool samePlace(engine::Node* a, engine::Node* b) {
        // A node's position is relative to its parent, and the two nodes may have different
        // parents, so both points are turned into world coordinates before they are compared.
        const auto on_screen = [](engine::Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); };
        // The small distance allows for rounding in the two conversions.
        return on_screen(a).distance(on_screen(b)) < 0.01f;
    }
    // A story level of the type whose one target is 10 pieces of colour 0.
    LayerGame* openStory(int type) {
        // Unlike openSample this takes any number as the story type, which lets a test ask for
        // type 0 as well.
        return openText(LevelText(9, 9)
                            .key("moves_total", "20")
                            .key("level_target_type", "2")
                            .key("minigame_type", std::to_string(type))
                            .key("target_s0", "10")
                            .text());
    }
    // Steps until the test holds, for at most that long; false when it never did.
    static bool stepUntil(const std::function<bool()>& test, double seconds) {
        // The condition is tested before each step, so one that already holds costs no time, and
        // once more on return, so one met by the very last step still counts.
        for (double played = 0; !test() && played < seconds; played += TestDriver::kFrame) {
            TestDriver::step();
        }
        return test();
    }
};

TEST_F(LayerGameStoryTest, EachStoryTypeShowsItsSceneInPlaceOfTheTargets) {
    const struct {
        int type;
        const char* prop;
        const char* other_prop;
        std::vector<std::pair<const char*, const char*>> skeletons;  // holder, skeleton playing
        const char* animation;
    } cases[] = {
        {1, "prop_buckets", "prop_hammer", {{"node_rabbit_pos_container", "spine_node_rabbit"}}, "ani_nervous"},
        {2, "prop_hammer", "prop_buckets", {}, ""},
        {3, "prop_hammer", "prop_buckets",
         {{"node_duck_container", "spine_duck"}, {"node_blue_rabbit_container", "spine_rabbit"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_NE(openSample(storySample(c.type)), nullptr);
        // Makes sure that the index worked out by storySample did lead to a level of this type.
        ASSERT_EQ(g->target->minigame_type, c.type);
        engine::Node* story = find("node_story_game");
        EXPECT_TRUE(story->isVisible());
        EXPECT_TRUE(PUI::of_find_by_name(story, c.prop)->isVisible());
        EXPECT_FALSE(PUI::of_find_by_name(story, c.other_prop)->isVisible());
        EXPECT_FALSE(PUI::of_find_by_name(story, "Sprite_87")->isVisible());
        engine::Node* minigame = find("node_story_container", "minigame_csb_name_cur");
        ASSERT_NE(minigame, nullptr);
        // The search goes down the tree, so the parent is checked as well: the scene must hang
        // directly in its container.
        EXPECT_EQ(minigame->getParent(), find("node_story_container"));
        // Type 2 lists no skeletons, so this loop does nothing for it and its car animation is
        // checked below instead.
        for (const auto& [holder, name] : c.skeletons) {
            ASSERT_NE(skeleton(holder, name), nullptr) << name;
        }
        if (c.type == 1) {
            EXPECT_EQ(skeleton("node_rabbit_pos_container", "spine_node_rabbit")->getCurrentAnimation(), "ani_nervous");
            // The layout's still picture is hidden because the skeleton now stands in its place.
            EXPECT_FALSE(find("node_rabbit_pos_container", "rabbit")->isVisible());
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(find("node_fire_container_" + std::to_string(i))->getChildrenCount(), 1u) << i;
            }
        } else if (c.type == 2) {
            EXPECT_NE(find("node_car_container", "minigame_2_car_ani"), nullptr);
        } else {
            EXPECT_EQ(skeleton("node_duck_container", "spine_duck")->getCurrentAnimation(), "ani_shu");
            EXPECT_EQ(skeleton("node_blue_rabbit_container", "spine_rabbit")->getCurrentAnimation(), "idle");
            EXPECT_FALSE(find("node_blue_rabbit_container", "blue rabbit")->isVisible());
        }

        // The top display keeps its score, moves and pause button; the moves move into the story.
        for (const char* hidden : {"node_girl", "sp_panel_up_frame_bg", "label_level", "node_target",
                                   "node_effect_progress_target", "panel_down"}) {
            EXPECT_FALSE(find(hidden)->isVisible()) << hidden;
        }
        EXPECT_TRUE(find("label_score")->isVisible());
        EXPECT_TRUE(find("button_pause")->isVisible());
        engine::BitmapLabel* moves = layer->panel_up->label_moves;
        EXPECT_EQ(moves->getColor(), engine::Color3B(171, 74, 39));
        // The layout's own label serves as a marker for the place: it is hidden, and the top
        // display's moves label is moved to the same point on the screen.
        EXPECT_FALSE(PUI::of_find_by_name(story, "BitmapFontLabel_17")->isVisible());
        EXPECT_TRUE(samePlace(moves, PUI::of_find_by_name(story, "BitmapFontLabel_17")));
        EXPECT_TRUE(samePlace(find("node_one_targets"), PUI::of_find_by_name(story, "node_my_target_pos")));
        // The board takes the bottom panel's place.
        EXPECT_FLOAT_EQ(board().panel_node->getPositionY(), 952 - 264);
        // The need is read from the first target, so the check holds for whatever number the
        // sample asks for. Nothing is done yet, hence the 0.
        EXPECT_EQ(progressText(), "0/" + std::to_string(*g->target->of_get_target_list().front().need));
    }
}

TEST_F(LayerGameStoryTest, TheProgressBarShowsTheOneTargetUpToItsNeed) {
    ASSERT_NE(openStory(1), nullptr);
    const struct {
        std::int64_t done;
        const char* text;
        float percent;
    } cases[] = {{3, "3/10", 30}, {10, "10/10", 100}, {12, "10/10", 100}};
    // The amount shown stops at the need: 3 of 10 gives 30 percent, and 12 of 10 still reads 10/10
    // and 100 percent.
    for (const auto& c : cases) {
        g->target->done[TARGET_COLOR_0] = c.done;
        // Writing to done by hand does not go through play, so the bar is refreshed with a direct
        // call.
        layer->of_refresh_minigame_progress();
        EXPECT_EQ(progressText(), c.text);
        EXPECT_FLOAT_EQ(progressPercent(), c.percent);
    }
}

TEST_F(LayerGameStoryTest, WithTwoTargetsTheBarStaysAsTheLayoutHasIt) {
    ASSERT_NE(openText(LevelText(9, 9)
                           .key("moves_total", "20")
                           .key("level_target_type", "2")
                           .key("minigame_type", "2")
                           .key("target_s0", "10")
                           .key("target_s1", "10")
                           .text()),
              nullptr);
    g->target->done[TARGET_COLOR_0] = 5;
    layer->of_refresh_minigame_progress();
    // Had the bar followed the first target, it would read 5/10 and 50 percent. With two targets
    // the refresh leaves the layout's 0/0 and 0 alone.
    EXPECT_EQ(progressText(), "0/0");
    EXPECT_FLOAT_EQ(progressPercent(), 0);
}

// The met target plays the type's prop, its last frame the finish, and 2 s later the level ends as won.
TEST_F(LayerGameStoryTest, TheMetTargetPlaysThePropThenTheFinishThenTheWin) {
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        ASSERT_NE(openSample(storySample(type)), nullptr);
        ASSERT_TRUE(settle());
        engine::Node* props = find("node_story_game", "node_minigame_prop_container");
        // The number of children before the win is kept because the playing prop is added beside
        // the stills: one more child is the sign that it has started.
        const std::size_t stills = props->getChildrenCount();
        layer->on_test_win();
        ASSERT_TRUE(stepUntil([&] { return props->getChildrenCount() > stills; }, 10));
        for (const char* still : {"prop_hammer", "prop_buckets", "prop_fire"}) {
            EXPECT_FALSE(PUI::of_find_by_name(props, still)->isVisible()) << still;
        }
        // The coin count of 200 marks the moment the prop has ended and the finish has begun; the
        // checks in the switch look at the scene right then.
        ASSERT_TRUE(stepUntil([&] { return layer->panel_up->coin_count == 200; }, 5));
        switch (type) {
        case 1:
            for (int i = 0; i < 4; ++i) {
                EXPECT_FALSE(find("node_fire_container_" + std::to_string(i))->isVisible());
            }
            EXPECT_EQ(skeleton("node_rabbit_pos_container", "spine_node_rabbit")->getCurrentAnimation(), "ani_start");
            break;
        case 2:
            EXPECT_FALSE(find("node_par_pos_container", "ice_big")->isVisible());
            EXPECT_FALSE(find("node_car_container")->isVisible());
            EXPECT_EQ(find("node_par_pos_container")->getChildrenCount(), 2u);  // the ice and its shards
            for (const char* still : {"penguin", "rabbit", "duck"}) {
                EXPECT_FALSE(find(still)->isVisible()) << still;
            }
            break;
        default:
            EXPECT_FALSE(find("node_cage_duck", "cage_2")->isVisible());
            EXPECT_EQ(skeleton("node_duck_container", "spine_duck")->getCurrentAnimation(), "ani_start");
            EXPECT_EQ(skeleton("node_blue_rabbit_container", "spine_rabbit")->getCurrentAnimation(), "happy");
            break;
        }
        // The story's finish is playing, but the board's own last step must wait. The advances of
        // 1.3 and 0.8 seconds make 2.1, just past the 2 seconds of that wait.
        EXPECT_FALSE(board().play.finish_started);
        TestDriver::advance(1.3);
        if (type == 3) {
            // The duck's holder has moved to its final place by now, before the wait is over.
            EXPECT_TRUE(samePlace(find("node_duck_container"), find("node_duck_final_pos")));
        }
        TestDriver::advance(0.8);
        EXPECT_TRUE(board().play.finish_started);
        ASSERT_TRUE(stepUntil([&] { return layer->panel_finish != nullptr; }, 10));
        EXPECT_TRUE(layer->panel_finish->passed);
    }
}

// A story level always reaches the board's final finish step, whatever its scene lacks.
TEST_F(LayerGameStoryTest, AStoryLevelEndsEvenWithoutWhatItsPropOrFinishNeeds) {
    // A case may take a node away before the prop is called or while the prop plays. ends_after
    // matters for the second kind, as the others must end within the call itself.
    struct Case {
        const char* name;
        int type;
        const char* removed_before_prop;  // "" for none
        const char* removed_before_finish;
        double ends_after;  // seconds after the prop's end; 0: at the call of the prop
    };
    const Case cases[] = {
        {"story type 0", 0, "", "", 0},
        {"no prop container", 1, "node_minigame_prop_container", "", 0},
        {"no story container", 3, "node_story_container", "", 0},
        {"no story scene at the finish", 1, "", "node_story_container", 0},
        {"no ice at the finish", 2, "", "node_par_pos_container", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openStory(c.type), nullptr);
        ASSERT_TRUE(settle());
        if (*c.removed_before_prop != '\0') {
            find(c.removed_before_prop)->removeFromParent();
        }
        g->target->done[TARGET_COLOR_0] = 10;  // as a skip for coins leaves it
        // Calls the board's step directly instead of playing the level to its end, so the time is
        // counted from the start of the prop.
        board().of_play_story_prop();
        // With no prop to play there is no animation whose end could carry the level on, so the
        // board's last step has to start before the call returns.
        if (*c.removed_before_prop != '\0' || c.type == 0) {
            EXPECT_TRUE(board().play.finish_started);
            continue;
        }
        // The prop is already running here, so what goes missing is found missing when its end
        // starts the finish.
        find(c.removed_before_finish)->removeFromParent();
        EXPECT_FALSE(board().play.finish_started);
        TestDriver::advance(1.8);  // the longest prop
        // Without the story container there is no finish to wait for, and the last step follows
        // the end of the prop directly.
        if (c.ends_after == 0) {
            EXPECT_TRUE(board().play.finish_started);
            continue;
        }
        // Without the ice the rest of the finish still takes its 2 seconds: nothing at 1.8
        // seconds, and the last step by 3.8.
        EXPECT_FALSE(board().play.finish_started);
        TestDriver::advance(c.ends_after);
        EXPECT_TRUE(board().play.finish_started);
    }
}

TEST_F(LayerGameStoryTest, APauseHoldsTheStorysAnimations) {
    ASSERT_NE(openSample(storySample(3)), nullptr);
    ASSERT_TRUE(settle());
    layer->do_pause();
    engine::Node* minigame = find("node_story_container", "minigame_csb_name_cur");
    // The scene node and a skeleton inside it are looked at separately, so a pause that stopped at
    // the outer node would show here.
    EXPECT_TRUE(minigame->isPaused());
    EXPECT_TRUE(skeleton("node_duck_container", "spine_duck")->isPaused());
    // The resume code is sent with a null dialog and must wake the story's nodes as well; this
    // time the rabbit is checked in place of the duck.
    layer->doDialogAction(nullptr, DIALOG_ACTION_RESUME);
    EXPECT_FALSE(minigame->isPaused());
    EXPECT_FALSE(skeleton("node_blue_rabbit_container", "spine_rabbit")->isPaused());
}

}  // namespace

// LayerGame: the story minigame of a story level. A small animated scene (a fire round a rabbit, a drilling car
// at a block of ice, a duck and a rabbit in cages) stands where the top display shows its targets, with a
// progress bar of the level's one target; the board plays its prop and finish when the target is met.

#include "game/LayerGame.h"

#include "board/PanelGame.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/LayoutLoader.h"
#include "engine/LoadingBar.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Timeline.h"
#include "game/PanelUp.h"
#include "level/LevelTarget.h"
#include "manager/TovelManager.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using engine::Vec2;
using Roles = TovelManager::RoleSkeletons;

constexpr const char* kStoryFolder = "csb/tovelbraskquorp_ui_2021/story/";
// The loaded minigame root carries this name inside its container, whatever its type, so one
// lookup finds it in each of the three layouts.
constexpr const char* kMinigameName = "minigame_csb_name_cur";
// The board moves down into the place of the hidden bottom panel.
constexpr float kBoardDrop = 264;
const engine::Color3B kStoryMovesColour(171, 74, 39);

std::string story_file(const char* name) {
    return std::string(kStoryFolder) + name;
}

// The minigame layout of a story type: the fire's for every type but 2 and 3.
std::string minigame_layout(int type) {
    // A type outside 1 to 3 gets the layout of type 1, but not its flames and rabbit: the switch
    // in of_load_minigame_csb_by_type adds those for type 1 alone.
    return story_file(type == 2 ? "Layer2.csb" : type == 3 ? "Layer3.csb" : "Layer1.csb");
}

// The prop that waits in the overlay until the target is met.
const char* waiting_prop(int type) {
    // Types 2 and 3 share the hammer. The nullptr of the default leaves the props hidden in
    // of_init_story_display.
    switch (type) {
    case 1: return "prop_buckets";
    case 2:
    case 3: return "prop_hammer";
    default: return nullptr;
    }
}

// The still picture in the holder makes way for a named skeleton playing the animation for ever.
void add_skeleton(engine::Node* holder, const char* still, engine::SkeletonAnimation* skeleton, const char* animation,
                  const Vec2& position, float scale, const char* name) {
    // Callers hand a lookup result straight in, so a layout without this holder ends here and
    // keeps its still picture.
    if (holder == nullptr) {
        return;
    }
    PUI::of_find_by_name_set_visible(holder, still, false);
    skeleton->setAnimation(animation, true);
    skeleton->setPosition(position);
    skeleton->setScale(scale);
    skeleton->setName(name);
    holder->addChild(skeleton);
}

// The node's position moved to where the other node stands on screen.
void move_onto(engine::Node* node, engine::Node* place) {
    // Both parents are needed below, as a position means something just within its parent. With
    // either missing, the node stays where the layout put it.
    if (node == nullptr || place == nullptr || node->getParent() == nullptr || place->getParent() == nullptr) {
        return;
    }
    // The place's point goes from its parent's space to world space, then into the space of the
    // node's parent. With unscaled parents at world (100, 50) and (0, 200), a place at (10, 20)
    // lies at world (110, 70), so the node gets (110, -130).
    node->setPosition(node->getParent()->convertToNodeSpace(place->getParent()->convertToWorldSpace(place->getPosition())));
}

void load_fire(engine::Node* minigame) {
    // The holders are node_fire_container_0 to node_fire_container_3. One that the layout lacks is
    // skipped and the others still burn.
    for (int i = 0; i < 4; ++i) {
        engine::Node* holder = PUI::of_find_by_name(minigame, "node_fire_container_" + std::to_string(i));
        if (holder == nullptr) {
            continue;
        }
        holder->addChild(engine::LayoutLoader::createNode(story_file("NodeAniFire.csb")));
        // The nodes and their motion come from the same layout file but are created apart: without
        // a timeline running, the flame would stand still.
        engine::Timeline* flicker = engine::LayoutLoader::createTimeline(story_file("NodeAniFire.csb"));
        flicker->runOn(holder);
        flicker->play(0, true);
    }
    add_skeleton(PUI::of_find_by_name(minigame, "node_rabbit_pos_container"), "rabbit",
                 engine::SkeletonAnimation::createWithData(Roles::of_load(g->role_skeletons.rabbit, "spine/rabbit.skel")),
                 "ani_nervous", Vec2(0, -29), 0.5f, "spine_node_rabbit");
}

void load_drill(engine::Node* minigame) {
    engine::Node* holder = PUI::of_find_by_name(minigame, "node_car_container");
    if (holder == nullptr) {
        return;
    }
    engine::Node* car = engine::LayoutLoader::createNode(story_file("NodeAniDrill.csb"));
    car->setName("minigame_2_car_ani");
    holder->addChild(car);
    // The drill's timeline runs on the car just loaded, so the car has to exist first.
    engine::Timeline* drill = engine::LayoutLoader::createTimeline(story_file("NodeAniDrill.csb"));
    drill->runOn(car);
    drill->play(0, true);
}

void load_cages(engine::Node* minigame, const std::string& layout) {
    // Here the motion belongs to the minigame layout itself, not to a smaller layout put inside
    // it, which is why this loader also takes the layout's path.
    engine::Timeline* sway = engine::LayoutLoader::createTimeline(layout);
    sway->runOn(minigame);
    sway->play(0, true);
    // The lookup goes through the cage first, so the container is the one inside that cage.
    add_skeleton(PUI::of_find_by_name(PUI::of_find_by_name(minigame, "node_cage_duck"), "node_duck_container"), "duck",
                 engine::SkeletonAnimation::createWithData(
                     Roles::of_load(g->role_skeletons.yellow_duck, "spine/Yellow_duck.skel")),
                 "ani_shu", Vec2(0, -114), 0.5f, "spine_duck");
    // This skeleton is created from its own json and atlas files, while the duck's data goes
    // through the shared role skeletons.
    add_skeleton(PUI::of_find_by_name(PUI::of_find_by_name(minigame, "node_cage_rabbit"), "node_blue_rabbit_container"),
                 "blue rabbit",
                 engine::SkeletonAnimation::createWithFile("spine/green_rabbit.json", "spine/green_rabbit.atlas", 1),
                 "idle", Vec2(0, -114), 0.5f, "spine_rabbit");
}

}  // namespace

// Rearranges the level scene for a story level: shows the overlay, loads the minigame, hides the
// normal top and bottom panels, then moves the reused labels into the overlay. It is meant to run
// once per scene, because the board is lowered relative to where it stands and a second run would
// lower it by another 264.
void LayerGame::of_init_story_display() {
    const int type = g->target->minigame_type;
    engine::Node* story = PUI::of_find_by_name_set_visible(this, "node_story_game", true);
    // The three props are hidden first, so the one shown afterwards depends on the type and not on
    // how the layout was saved.
    for (const char* prop : {"Sprite_87", "prop_buckets", "prop_hammer"}) {
        PUI::of_find_by_name_set_visible(story, prop, false);
    }
    if (const char* prop = waiting_prop(type)) {
        PUI::of_find_by_name_set_visible(story, prop, true);
    }
    of_load_minigame_csb_by_type(PUI::of_find_by_name(this, "node_story_container"), type);

    PUI::of_find_by_name_set_visible(this, "sp_background_finishing", false);
    PUI::of_find_by_name_set_visible(this, "panel_up_back", false);
    engine::Node* top = PUI::of_find_by_name(this, "panel_up");
    for (const char* name : {"node_girl", "sp_back_frame", "node_other", "sp_panel_up_frame_bg", "label_level",
                             "label_time", "node_coin", "node_target", "node_effect_progress_target"}) {
        PUI::of_find_by_name_set_visible(top, name, false);
    }

    // The overlay's own label is a place marker: it is hidden, but its position still tells where
    // the real moves label has to go. Keeping the real label means the code that updates it needs
    // no story case.
    engine::Node* moves_place = PUI::of_find_by_name_set_visible(story, "BitmapFontLabel_17", false);
    if (panel_up != nullptr && panel_up->label_moves != nullptr) {
        panel_up->label_moves->setColor(kStoryMovesColour);
        move_onto(panel_up->label_moves, moves_place);
    }

    PUI::of_find_by_name_set_visible(this, "panel_down", false);
    if (engine::Node* board = PUI::of_find_by_name(this, PanelGame::kPanelName)) {
        board->setPositionY(board->getPositionY() - kBoardDrop);
    }
    move_onto(PUI::of_find_by_name(this, "node_one_targets"), PUI::of_find_by_name(story, "node_my_target_pos"));
    // Fills the bar and its text from the level's state at once, so that the layout's sample
    // values are not left standing until the first progress.
    of_refresh_minigame_progress();
}

void LayerGame::of_load_minigame_csb_by_type(engine::Node* container, int type) {
    if (container == nullptr) {
        return;
    }
    // Emptying the container first lets the method be called again, with the same or another type,
    // without stacking two minigames.
    container->removeAllChildren();
    const std::string layout = minigame_layout(type);
    engine::Node* minigame = engine::LayoutLoader::createNode(layout);
    minigame->setName(kMinigameName);
    container->addChild(minigame, 0);
    switch (type) {
    case 1: load_fire(minigame); break;
    case 2: load_drill(minigame); break;
    case 3: load_cages(minigame, layout); break;
    default: break;
    }
}

// Shows the progress of a level of target type 2 with a single target. In the other cases the bar
// and its text are left as they are.
void LayerGame::of_refresh_minigame_progress() {
    if (g->target->level_target_type != 2) {
        return;
    }
    engine::Node* story = PUI::of_find_by_name(this, "node_story_game");
    auto* bar = dynamic_cast<engine::LoadingBar*>(PUI::of_find_by_name(story, "LoadingBar_1"));
    auto* label = dynamic_cast<engine::BitmapLabel*>(PUI::of_find_by_name(story, "fnt_minigame_18"));
    if (bar == nullptr || label == nullptr) {
        return;
    }
    const std::vector<TargetItem> targets = g->target->of_get_target_list();
    // One bar can stand for one target, and a need of 0 would be a division by zero below.
    if (targets.size() != 1 || *targets.front().need == 0) {
        return;
    }
    const std::int64_t need = *targets.front().need;
    // Progress beyond the need is cut off: 34 done of 30 shows as "30/30" and 100 percent.
    const std::int64_t shown = std::min(*targets.front().done, need);
    // Multiplying before dividing keeps the percentage in whole numbers: 7 of 30 gives 700 / 30 =
    // 23, where dividing first would give 0. The fraction is dropped, so 29 of 30 shows 96 and the
    // bar is full just when the target is met.
    bar->setPercent(static_cast<float>(shown * 100 / need));
    // Two ints of at most 11 characters, a slash and the ending zero take 24 bytes, so 48 is
    // ample.
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(shown), static_cast<int>(need));
    label->setString(text);
}

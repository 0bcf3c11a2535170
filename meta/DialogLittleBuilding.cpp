/*
 * Shows the little-building task held in g->little_building and plays at most one pending step per
 * opening. of_init_ui wires the controls and ends in show_progress, which draws the steps already
 * shown and, if one is pending, queues play_bar and then show_step, each after kStepDelay.
 * play_bar works from the old step count and show_step moves it on, so their order matters. The
 * continue button stays disabled for that whole sequence.
 */
#include "meta/DialogLittleBuilding.h"

#include "common/DialogListener.h"
#include "common/PUI.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/LayoutLoader.h"
#include "engine/Sequence.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Timeline.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/DialogAwardShow.h"
#include "meta/LittleBuilding.h"

#include <string>

namespace {

constexpr const char* kContinueButton = "button_continue_building";
constexpr const char* kBarNode = "node_snowman_loading_bar";

std::string indexed(const char* prefix, std::int64_t index) {
    return prefix + std::to_string(index);
}

}  // namespace

DialogLittleBuilding* DialogLittleBuilding::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogLittleBuilding>(parent, z_order, listener);
}

void DialogLittleBuilding::of_init_ui() {
    of_load_ui(kLayout, kOpenEndFrame);
    exit_frame = kExitFrame;
    of_bind_button(kContinueButton, [this](engine::Node*) { on_continue(); });
    of_add_key_listener(kContinueButton, [this](engine::Node*) { on_continue(); });
    for (int box = 0; box < kBoxes; ++box) {
        of_bind_button(indexed("button_box", box), [this, box](engine::Node*) { on_box(box); });
        PUI::of_find_by_name_set_visible(this, indexed("sp_gift_msg", box), false);
    }
    of_refresh_time();
    of_refresh_boxes();
    show_progress();
}

// Each run queues exactly one more, so of_init_ui starts it once; a further call from elsewhere
// would start a second chain beside the first.
void DialogLittleBuilding::of_refresh_time() {
    PUI::of_find_by_name_textbmfont_set_text(this, "label_time_left", g->little_building->of_get_time_left());
    runAction(engine::Sequence::create({engine::DelayTime::create(1),
                                        engine::CallFunc::create(this, &DialogLittleBuilding::of_refresh_time)}));
}

void DialogLittleBuilding::of_refresh_boxes() {
    for (int box = 0; box < kBoxes; ++box) {
        PUI::of_find_by_name_set_visible(this, indexed("button_box", box),
                                         g->little_building->of_is_box_waiting(static_cast<std::size_t>(box)));
    }
}

// A message already showing means a second tap, so it is hidden before the loop could show it
// again. Otherwise one pass shows the tapped box's message and hides the others, which keeps at
// most one on screen.
void DialogLittleBuilding::on_box(int box) {
    engine::Node* message = PUI::of_find_by_name(this, indexed("sp_gift_msg", box));
    if (message != nullptr && message->isVisible()) {
        message->setVisible(false);
        return;
    }
    for (int other = 0; other < kBoxes; ++other) {
        PUI::of_find_by_name_set_visible(this, indexed("sp_gift_msg", other), other == box);
    }
}

void DialogLittleBuilding::show_progress() {
    const LittleBuilding& building = *g->little_building;
    engine::Node* bar = PUI::of_find_by_name(this, kBarNode);
    engine::Timeline* bar_timeline = engine::LayoutLoader::createTimeline(kBarLayout);
    if (bar != nullptr) {
        bar_timeline->runOn(bar);
    }
    bar_timeline->showFrame(0);

    auto* data = TovelManager::RoleSkeletons::of_load(g->role_skeletons.snowman, kSkeleton);
    snowman = engine::SkeletonAnimation::createWithData(data);
    snowman->setScale(0.8f);
    if (engine::Node* place = PUI::of_find_by_name(this, "node_spine_snowman_pos")) {
        place->addChild(snowman, 0);
    }
    snowman->setAnimation(indexed("status_stage", building.of_get_stage()), true);
    if (!building.of_is_open()) {
        return;
    }
    // The snowman stays hidden until a first step has been shown; show_step reveals it. The bar
    // stands at 21 frames per step shown, so 3 steps put it at frame 63.
    snowman->setVisible(building.shown > 0);
    bar_timeline->showFrame(static_cast<int>(kBarFramesPerStep * building.shown));
    if (building.of_has_step_to_show()) {
        // Keeps the button from closing the dialog before show_step has counted and rewarded the
        // step.
        set_continue_enabled(false);
        runAction(engine::Sequence::create({engine::DelayTime::create(kStepDelay),
                                            engine::CallFunc::create(this, &DialogLittleBuilding::play_bar),
                                            engine::DelayTime::create(kStepDelay),
                                            engine::CallFunc::create(this, &DialogLittleBuilding::show_step)}));
    }
}

// Plays only the stretch of the bar that belongs to the pending step: with 2 steps shown it runs
// from frame 42 to 62, just short of 63, where the next stretch begins.
void DialogLittleBuilding::play_bar() {
    const int from = static_cast<int>(kBarFramesPerStep * g->little_building->shown);
    if (engine::Node* bar = PUI::of_find_by_name(this, kBarNode)) {
        engine::Timeline* timeline = engine::LayoutLoader::createTimeline(kBarLayout);
        timeline->runOn(bar);
        timeline->play(from, from + kBarFramesPerStep - 1, false);
    }
    if (engine::Node* place = PUI::of_find_by_name(this, "node_effect_grew_pos")) {
        PUI::of_create_movie_by_csb_once(place, kGrewEffect, 0, 0, 1, 1);
    }
}

void DialogLittleBuilding::show_step() {
    LittleBuilding& building = *g->little_building;
    const std::string reward = building.of_show_step();
    // An empty or one-character text means no reward: nothing is granted and no award dialog
    // opens.
    const bool rewarded = reward.size() > 1;
    if (rewarded) {
        g->items->of_award_by_string(reward);
    }
    // Two steps make one stage, and the count is read after of_show_step: 3 shown gives stage 1, 4
    // gives stage 2.
    const std::int64_t stage = building.shown / 2;
    snowman->setVisible(true);
    // Plays once; the status animation queued behind it then loops.
    snowman->setAnimation(indexed("snowman_stage", stage), false);
    snowman->addAnimation(indexed("status_stage", stage), true);
    if (rewarded) {
        // Granted already: the award dialog only shows it.
        g->hand_over = "NEED_BOX_TOUCH:ONLY_SHOW:" + reward;
        DialogAwardShow::make(this, kAwardZOrder, nullptr);
    }
    set_continue_enabled(true);
    of_refresh_boxes();
}

void DialogLittleBuilding::set_continue_enabled(bool enabled) {
    PUI::of_find_by_name_set_enable(this, kContinueButton, enabled);
}

// The new task is opened before the report, so it is already in place when the listener runs.
// Closing comes last.
void DialogLittleBuilding::on_continue() {
    LittleBuilding& building = *g->little_building;
    if (building.of_can_open_new_task()) {
        building.of_open_new_task(g->level_list->of_get_last_open_index() + 1);
    }
    if (listener != nullptr) {
        listener->doDialogAction(nullptr, DIALOG_ACTION_LITTLE_BUILDING_CLOSED);
    }
    of_close();
}

/*
 * Paints the treasure's boxes and steps once at opening from its stage and streak, then keeps only
 * the countdown label up to date. All of it is read from g->box_treasure, which must exist before
 * the dialog opens; nothing here changes it.
 */
#include "meta/DialogBoxTreasureShow.h"

#include "common/PUI.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Sequence.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"

#include <string>

DialogBoxTreasureShow* DialogBoxTreasureShow::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogBoxTreasureShow>(parent, z_order, listener);
}

void DialogBoxTreasureShow::of_init_ui() {
    of_load_ui(kLayout, kOpenEndFrame);
    // No exit animation: closing removes the dialog at once.
    ui_root = nullptr;
    of_bind_button("button_close", [this](engine::Node*) { of_close(); });
    of_bind_button("button_continue", [this](engine::Node*) { of_close(); });
    show_boxes_and_steps();
    of_refresh_time();
}

void DialogBoxTreasureShow::show_boxes_and_steps() {
    const BoxTreasure& treasure = *g->box_treasure;
    const int stage = treasure.of_get_stage();
    for (int box = 1; box <= BoxTreasure::kTopStage; ++box) {
        // At stage 3, boxes 1 and 2 are disabled and box 3 and those above it stay enabled.
        PUI::of_find_by_name_set_enable(this, "button_box" + std::to_string(box), box >= stage);
    }
    for (int step = 1; step <= BoxTreasure::kSteps; ++step) {
        PUI::of_find_by_name_set_enable(this, "button_step" + std::to_string(step), treasure.streak >= step);
    }
}

void DialogBoxTreasureShow::of_refresh_time() {
    PUI::of_find_by_name_textbmfont_set_text(this, "label_treasure_time_left", g->box_treasure->of_get_time_left());
    // Each call queues exactly one successor, so calling this again from elsewhere would start a
    // second chain beside the first.
    runAction(engine::Sequence::create({engine::DelayTime::create(kRefreshSeconds),
                                        engine::CallFunc::create(this, &DialogBoxTreasureShow::of_refresh_time)}));
}

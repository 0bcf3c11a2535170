/*
 * Fills and runs a row of up to three buttons that open the spin, treasure and little-building
 * dialogs. Initialising binds the clicks, then starts two separate jobs: a layout pass that
 * repeats only until the panel has a parent, and a label refresh that re-arms itself for good. The
 * layout reads the player's level and the activities' state from the shared manager, and it needs
 * the parent both to detect a level-end dialog and to choose positions. The click handlers open
 * their dialogs on that same parent.
 */
#include "menu/PanelPubButtonActivity.h"

#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Sequence.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"
#include "meta/DialogBoxTreasureShow.h"
#include "meta/DialogLittleBuilding.h"
#include "meta/DialogTiger.h"
#include "meta/LittleBuilding.h"

#include <string>
#include <vector>

namespace {

constexpr int kTreasureStages = 6;

}  // namespace

PanelPubButtonActivity* PanelPubButtonActivity::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<PanelPubButtonActivity>(parent, z_order, listener);
}

void PanelPubButtonActivity::of_init_ui() {
    setName(kNodeName);
    of_load_ui(kLayout, kOpenEndFrame);
    of_bind_button("pubdown_button_spin", [this](engine::Node*) { on_spin(); });
    of_bind_button("pubdown_button_treasure", [this](engine::Node*) { on_treasure_button(); });
    of_bind_button("pubdown_button_little_building", [this](engine::Node*) { on_little_building(); });
    of_layout_buttons();
    of_refresh_time_labels();
}

// Beside a level-end dialog the row fills from the right: 880, 580, 280. Otherwise it is centred
// on x 540, with 300 between neighbours: one button at 540, two at 390 and 690, three at 240, 540
// and 840.
float PanelPubButtonActivity::of_button_x(int i, int shown, bool beside_result) {
    if (beside_result) {
        return 880.0f - 300.0f * static_cast<float>(i);
    }
    switch (shown) {
        case 1:
            return 540;
        case 2:
            return 390.0f + 300.0f * static_cast<float>(i);
        default:
            return 240.0f + 300.0f * static_cast<float>(i);
    }
}

void PanelPubButtonActivity::of_layout_buttons() {
    // All three are hidden before anything else, so a pass that ends early for want of a parent
    // shows no button at a wrong place.
    engine::Node* spin = PUI::of_find_by_name_set_visible(this, "pubdown_button_spin", false);
    engine::Node* treasure = PUI::of_find_by_name_set_visible(this, "pubdown_button_treasure", false);
    engine::Node* building = PUI::of_find_by_name_set_visible(this, "pubdown_button_little_building", false);
    // Without a parent there is nowhere to look for the level-end dialogs, so the whole pass is
    // tried again later. A pass that finds a parent schedules no further one.
    if (getParent() == nullptr) {
        runAction(engine::Sequence::create({engine::DelayTime::create(kLayoutRetrySeconds),
                                            engine::CallFunc::create(this, &PanelPubButtonActivity::of_layout_buttons)}));
        return;
    }
    std::vector<engine::Node*> shown;
    if (g->level >= kFirstSpinLevel && spin != nullptr) {
        shown.push_back(spin);
    }
    if (g->box_treasure->of_is_open() && treasure != nullptr) {
        shown.push_back(treasure);
        const int stage = g->box_treasure->of_get_stage();
        // Stages run from 0 to 5, so exactly the picture whose number equals the stage stays
        // visible.
        for (int s = 0; s < kTreasureStages; ++s) {
            PUI::of_find_by_name_set_visible(treasure, "sp_treasure_box" + std::to_string(s), s == stage);
        }
    }
    if (g->little_building->of_is_open() && building != nullptr) {
        shown.push_back(building);
    }
    engine::Node* owner = getParent();
    const bool beside_result = PUI::of_find_by_name(owner, "csbnode_dialog_succ") != nullptr ||
                               PUI::of_find_by_name(owner, "csbnode_dialog_fail") != nullptr;
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i) {
        shown[static_cast<std::size_t>(i)]->setVisible(true);
        shown[static_cast<std::size_t>(i)]->setPositionX(of_button_x(i, count, beside_result));
    }
}

// Each call queues the next one, so the single call at initialisation keeps the labels current.
// Calling it again from elsewhere would start a second chain beside the first.
void PanelPubButtonActivity::of_refresh_time_labels() {
    PUI::of_find_by_name_textbmfont_set_text(this, "label_time_spin_button", g->items->of_get_spin_time_string());
    PUI::of_find_by_name_textbmfont_set_text(this, "label_time_treasure_button", g->box_treasure->of_get_time_left());
    PUI::of_find_by_name_textbmfont_set_text(this, "label_time_little_building_pub",
                                             g->little_building->of_get_time_left());
    runAction(engine::Sequence::create({engine::DelayTime::create(kLabelSeconds),
                                        engine::CallFunc::create(this, &PanelPubButtonActivity::of_refresh_time_labels)}));
}

void PanelPubButtonActivity::on_spin() {
    // The dialog becomes a sibling of this panel, 1000 above it in z order, and with a null
    // listener it reports nothing back here. The other two handlers do the same.
    DialogTiger::make(getParent(), getLocalZOrder() + kDialogZStep, nullptr);
}

void PanelPubButtonActivity::on_treasure_button() {
    DialogBoxTreasureShow::make(getParent(), getLocalZOrder() + kDialogZStep, nullptr);
}

void PanelPubButtonActivity::on_little_building() {
    DialogLittleBuilding::make(getParent(), getLocalZOrder() + kDialogZStep, nullptr);
}

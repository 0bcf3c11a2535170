/*
 * Runs the panel of coins, lives, timed events and the award box that lies over a parent layer.
 * Building it loads the achievements, binds the buttons by name and starts a timer that keeps
 * copying the state of the managers under g into the labels. The button handlers open dialogs, and
 * several leave a text in g->hand_over just before making one, so that order matters. Dialogs
 * given the panel as listener report back through doDialogAction, which closes them, informs the
 * panel's own listener and refreshes the figures.
 */
#include "menu/PanelCoinPub.h"

#include "common/PF.h"
#include "common/PFJava.h"
#include "common/PUI.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/FileUtils.h"
#include "engine/LayoutLoader.h"
#include "engine/LoadingBar.h"
#include "engine/Sequence.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/Achieve.h"
#include "meta/BoxTreasure.h"
#include "meta/Competition.h"
#include "meta/DialogAwardShow.h"
#include "meta/DialogBoxTreasureShow.h"
#include "meta/DialogBuyCoins.h"
#include "meta/DialogBuyLife.h"
#include "meta/DialogPhotoCollectAlbum.h"
#include "meta/DialogRankResult.h"
#include "meta/DialogTiger.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// The order is the priority for places: the same index is used to record a button's position and
// to hand the positions out again.
const char* const kActivityButtons[3] = {"button_competition", "button_treasure", "button_discount_show"};

std::int64_t now_seconds() {
    return static_cast<std::int64_t>(std::floor(engine::Clock::now()));
}

}  // namespace

// A failed init is released by hand because the panel is not yet in the autorelease pool; after
// that the parent keeps it alive. The parent and listener are stored only after init, so nothing
// that runs during init, the first refreshes included, may use them.
PanelCoinPub* PanelCoinPub::make(engine::Node* parent, int z_order, DialogListener* listener) {
    if (parent == nullptr) {
        return nullptr;
    }
    auto* panel = new (std::nothrow) PanelCoinPub();
    if (panel == nullptr) {
        return nullptr;
    }
    if (!panel->init()) {
        panel->release();
        return nullptr;
    }
    panel->autorelease();
    panel->panel_parent = parent;
    panel->panel_listener = listener;
    parent->addChild(panel, z_order);
    return panel;
}

bool PanelCoinPub::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // Must come before the interface is built, since the award box asks for the current star rung
    // during that build.
    g->achieve->of_load_all(g->level_list->of_get_last_open_index() + 1);
    of_init_ui();
    return true;
}

void PanelCoinPub::of_init_ui() {
    layout_root = engine::LayoutLoader::createNode(kLayout);
    g->of_set_ui_by_country(layout_root);
    layout_root->setScale(g->ui_scale_x);
    addChild(layout_root);
    // Moves the upper group to the top of the usable height, converted into the layout's scaled
    // units: at a scale of 0.5, a height of 1000 becomes 2000.
    if (engine::Node* up = PUI::of_find_by_name(layout_root, "node_pos_up")) {
        // The panel stands at the origin of its parent, so the root's own scale is all there is to undo.
        up->setPositionY(layout_root->convertToNodeSpace(engine::Vec2(0, g->usable_height)).y);
    }
    // A name that is missing from the layout, or is not a button, is passed over without an error.
    auto bind = [this](const char* name, std::function<void(engine::Node*)> handler) {
        if (auto* button = dynamic_cast<engine::Button*>(PUI::of_find_by_name(layout_root, name))) {
            button->setClickCallback(std::move(handler));
        }
    };
    bind("button_add_coin_pub", [this](engine::Node*) { on_add_coin(); });
    bind("button_add_life_pub", [this](engine::Node*) { on_add_life(); });
    bind("button_spin", [this](engine::Node*) { on_spin(); });
    bind("button_discount_show", [this](engine::Node*) { on_discount(); });
    bind("button_competition", [this](engine::Node*) { on_competition(); });
    bind("button_treasure", [this](engine::Node*) { on_treasure(); });
    bind("button_open_box", [this](engine::Node* pressed) { on_awardbox(pressed); });
    bind("button_photoes", [this](engine::Node*) { on_photoes(); });
    // The positions must be recorded before the first refresh, because the refresh moves these
    // buttons and the designed places would be lost.
    for (int i = 0; i < 3; ++i) {
        if (engine::Node* button = PUI::of_find_by_name(layout_root, kActivityButtons[i])) {
            button_slots[i] = button->getPosition();
        }
    }
    of_refresh();
    of_refresh_award_box();
    of_timing();
    bind("button_test_dis1", [this](engine::Node*) { of_test("discount_1"); });
    bind("button_test_dis2", [this](engine::Node*) { of_test("discount_2"); });
    bind("button_test_dis3", [this](engine::Node*) { of_test("discount_3"); });
#ifdef TOVEL_DEVELOPER_TOOLS
    const engine::FileUtils& files = engine::FileUtils::instance();
    const std::string settings = files.getStringFromFile(files.fullPathForFilename("config/apple_setting"));
    // Either the setting or developer mode is enough to keep the test buttons on screen.
    if (PF::key_format(settings, "unlock_all") != "true" && !g->developer_mode) {
        of_hide_test_buttons();
    }
#else
    of_hide_test_buttons();
#endif
}

// Refreshes at once, then queues its own next run after kRefreshSeconds. Each call starts a chain
// that renews itself, so call of_refresh for a single update; a second call here would add a
// second chain.
void PanelCoinPub::of_timing() {
    of_refresh();
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kRefreshSeconds), engine::CallFunc::create(this, &PanelCoinPub::of_timing)}));
}

// The order matters in two places. The items update their lives before the life labels are
// written, and the activity buttons are laid out last, once the visibility of all three is
// settled.
void PanelCoinPub::of_refresh() {
    of_refresh_coin();
    of_refresh_award_box();
    g->items->of_refresh_life();
    of_refresh_lives();
    PlayerItems& items = *g->items;
    PUI::of_find_by_name_textbmfont_set_text(layout_root, "label_spin_time", items.of_get_spin_time_string());
    PUI::of_find_by_name_set_visible(layout_root, "button_discount_show", items.is_discount_on());
    PUI::of_find_by_name_textbmfont_set_text(layout_root, "label_discount_left", items.of_get_discount_time_string());
    of_refresh_race();
    PUI::of_find_by_name_set_visible(layout_root, "button_treasure", false);
    if (g->box_treasure->of_is_open()) {
        PUI::of_find_by_name_set_visible(layout_root, "button_treasure", true);
        PUI::of_find_by_name_textbmfont_set_text(layout_root, "label_treasure_left_time_button",
                                                 g->box_treasure->of_get_time_left());
    }
    of_layout_activity_buttons();
}

void PanelCoinPub::of_refresh_coin() {
    PUI::of_find_by_name_textbmfont_set_text(layout_root, "label_coin_count_pub", std::to_string(g->items->coins));
}

void PanelCoinPub::of_refresh_lives() {
    PlayerItems& items = *g->items;
    // While lives are unlimited, the count is replaced by the letter T.
    PUI::of_find_by_name_textbmfont_set_text(layout_root, "label_life_count_pub",
                                             items.is_life_unlimited() ? "T" : std::to_string(items.lives));
    PUI::of_find_by_name_textbmfont_set_text(layout_root, "label_life_time_pub",
                                             items.of_get_life_second_string(g->language));
}

// Hours appear only from 3600 seconds on: 3725 gives 1:02:05, 125 gives 2:05, and a negative time
// is shown as 0:00.
std::string PanelCoinPub::of_race_time_text(std::int64_t seconds) {
    const long long s = std::max<std::int64_t>(seconds, 0);
    char text[32];
    if (s > 3599) {
        std::snprintf(text, sizeof text, "%01lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
    } else {
        std::snprintf(text, sizeof text, "%01lld:%02lld", s / 60, s % 60);
    }
    return text;
}

// The button is hidden first and comes back only while running is 1. The time left is in whole
// seconds, so exactly one of the countdown and sp_collect is set visible: the countdown from 1
// upwards, sp_collect at 0 or below. The score is written even when the button is hidden.
void PanelCoinPub::of_refresh_race() {
    engine::Node* button = PUI::of_find_by_name_set_visible(layout_root, "button_competition", false);
    const Competition& race = *g->competition;
    if (button != nullptr && race.running == 1) {
        button->setVisible(true);
        const std::int64_t left = race.end_time - now_seconds();
        engine::Node* time =
            PUI::of_find_by_name_textbmfont_set_text(button, "label_competition_left_time", of_race_time_text(left));
        PUI::of_node_set_visible(time, left > 0);
        PUI::of_find_by_name_set_visible(button, "sp_collect", left < 1);
    }
    PUI::of_find_by_name_textbmfont_set_text(layout_root, "label_competition_score", std::to_string(race.score));
}

// Closes the gaps between visible buttons. With the competition hidden and the other two showing,
// the treasure takes the first recorded place and the discount the second. Hidden buttons use up
// no place, and the slot index cannot pass the array because it grows at most once per name.
void PanelCoinPub::of_layout_activity_buttons() {
    int slot = 0;
    for (const char* name : kActivityButtons) {
        engine::Node* button = PUI::of_find_by_name(layout_root, name);
        if (button != nullptr && button->isVisible()) {
            button->setPosition(button_slots[slot++]);
        }
    }
}

void PanelCoinPub::of_refresh_award_box() {
    engine::Node* box = PUI::of_find_by_name(layout_root, "node_award_box");
    if (box == nullptr) {
        return;
    }
    const AchieveItem* rung = g->achieve->of_get_current("star");
    if (rung == nullptr) {
        return;
    }
    if (rung->claimed) {
        box->setVisible(false);
        return;
    }
    const std::int64_t count = Achieve::of_load_key(Achieve::kLevelsWonKey);
    // Progress counts within the rung, with both ends included. For a rung from 11 to 20, 15 wins
    // show as 5 of 10, or 50 percent, and 10 wins show as 0. A rung whose need lies below its
    // start counts as needing 1, which also keeps the division below from dividing by zero.
    const std::int64_t current = count < rung->from ? 0 : count - rung->from + 1;
    const std::int64_t needed = rung->need < rung->from ? 1 : rung->need - rung->from + 1;
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(PUI::of_find_by_name(box, "loadingbar_progress"))) {
        bar->setPercent(static_cast<float>(current) * 100 / static_cast<float>(needed));
    }
    PUI::of_find_by_name_textbmfont_set_text(box, "label_current", std::to_string(current));
    PUI::of_find_by_name_textbmfont_set_text(box, "label_needed", std::to_string(needed));
}

// Decides from the numbers shown on the pressed button, not from the stored count. Both labels
// must therefore be its direct children and hold plain digits, as of_refresh_award_box writes
// them.
void PanelCoinPub::on_awardbox(engine::Node* button) {
    if (dynamic_cast<engine::Button*>(button) == nullptr) {
        return;
    }
    auto* current_label = dynamic_cast<engine::BitmapLabel*>(button->getChildByName("label_current"));
    auto* needed_label = dynamic_cast<engine::BitmapLabel*>(button->getChildByName("label_needed"));
    if (current_label == nullptr || needed_label == nullptr) {
        return;
    }
    const long long current = std::strtoll(current_label->getString().c_str(), nullptr, 10);
    const long long needed = std::strtoll(needed_label->getString().c_str(), nullptr, 10);
    g->play_sound(kClickSound);
    // Text without a number reads as 0, and the needed amount is at least 1, so unreadable labels
    // lead to the toast and not to an award.
    if (std::max(current, 0LL) < std::max(needed, 1LL)) {
        PFJava::of_toast(kNotYetToast);
        return;
    }
    g->of_adjust_event_time("n_open_succbox");
    const AchieveItem* rung = g->achieve->of_get_current("star");
    if (rung == nullptr) {
        return;
    }
    // of_get_current gives a read-only rung, so the entry that can be changed is reached through
    // its index in the star list.
    AchieveItem& claimed = g->achieve->star[static_cast<std::size_t>(rung->index)];
    // Copied before the award is granted, so the text handed to the dialog holds the award as it
    // stood before that call.
    const std::string award = claimed.award;
    g->of_award_achieve(&claimed);
    of_refresh_award_box();
    g->hand_over = "NEED_BOX_TOUCH:ONLY_SHOW:" + award;
    DialogAwardShow::make(this, kDialogZOrder, this);
}

void PanelCoinPub::on_add_coin() {
    g->of_adjust_event_time("n_open_shop");
    g->hand_over = "buy_coins";
    // The shop is attached to the panel's parent, yet reports to the panel, so closing it still
    // refreshes the figures here.
    DialogBuyCoins::make(panel_parent, kDialogZOrder, this);
    ++g->items->shop_opens;
    g->items->of_save();
}

void PanelCoinPub::on_add_life() {
    // No listener is passed, so this dialog does not report back to the panel; changed lives show
    // up at the next timed refresh.
    DialogBuyLife::make(panel_parent, kDialogZOrder, nullptr);
}

void PanelCoinPub::on_spin() {
    DialogTiger::make(this, kDialogZOrder, this);
    g->play_sound(kClickSound);
    g->of_adjust_event_time("n_open_spin");
}

void PanelCoinPub::on_discount() {
    // The offer depends on the amount bought so far: 5 selects discount_2 and 10 selects
    // discount_3.
    g->hand_over = static_cast<double>(g->items->bought_amount) >= 9.99 ? "discount_3" : "discount_2";
    DialogBuyCoins::make(this, kDialogZOrder, this);
}

void PanelCoinPub::on_competition() {
    g->hand_over = "from_panelcoinpub";
    DialogRankResult::make(this, kDialogZOrder, this);
}

void PanelCoinPub::on_treasure() {
    // Checked again on the press, because the event can end between two refreshes while its button
    // is still visible.
    if (g->box_treasure->of_is_open()) {
        DialogBoxTreasureShow::make(this, kDialogZOrder, nullptr);
    }
}

// The album is created without a parent, so it is given its parent layer and added by hand. The
// tracking call is made even if creation fails.
void PanelCoinPub::on_photoes() {
    g->hand_over = "show_all";
    if (DialogPhotoCollectAlbum* album = DialogPhotoCollectAlbum::create()) {
        album->parent_layer = this;
        addChild(album, kDialogZOrder);
    }
    g->of_track_function("n_photo_open_from_map");
}

void PanelCoinPub::of_test(const std::string& kind) {
    g->hand_over = kind;
    DialogBuyCoins::make(this, kDialogZOrder, this);
}

void PanelCoinPub::of_hide_node_other() {
    PUI::of_find_by_name_set_visible(layout_root, "node_other", false);
}

void PanelCoinPub::of_hide_test_buttons() {
    for (const char* name : {"button_test_dis1", "button_test_dis2", "button_test_dis3"}) {
        PUI::of_find_by_name_set_visible(layout_root, name, false);
    }
}

// The amount is ignored and the label shows the stored total, so the coins must already have been
// added when this is called.
void PanelCoinPub::of_add_coin_show(std::int64_t /*amount*/) {
    of_refresh_coin();
}

// Whatever the action was, the listener receives DIALOG_ACTION_AWARD_CLOSED with a null sender, so
// it must not rely on knowing which dialog closed. The refresh comes last and so also picks up
// changes the listener has made.
void PanelCoinPub::doDialogAction(DialogPub* from, DialogAction /*action*/) {
    if (from != nullptr) {
        from->of_close();
    }
    if (panel_listener != nullptr) {
        panel_listener->doDialogAction(nullptr, DIALOG_ACTION_AWARD_CLOSED);
    }
    of_refresh();
}

/*
 * Prepares the start of a level: the player picks boosters, sees the targets and starts with a
 * life or after a video. The boosters are MagicTool objects owned outside the dialog; of_init_ui
 * points them at nodes of this layout and the destructor takes those pointers back. Taps change
 * the selected mark on the tool itself, and of_refresh_magic then updates the display. Dialogs
 * opened with this one as listener come back through doDialogAction, which closes them and
 * refreshes the boosters. Both play buttons and the rewarded video end in on_play, which checks
 * lives before it reports.
 */
#include "game/DialogSelectMagic.h"

#include "common/DisplayRandom.h"
#include "common/PUI.h"
#include "engine/Button.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/FadeTo.h"
#include "engine/RemoveSelf.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "game/TargetRow.h"
#include "level/LevelTarget.h"
#include "manager/MagicTool.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "menu/PanelCoinPub.h"
#include "menu/PanelPubButtonActivity.h"
#include "meta/BoxTreasure.h"
#include "meta/DialogBoxTreasureShow.h"
#include "meta/DialogBoxTreasureStart.h"
#include "meta/DialogBuyCoins.h"
#include "meta/DialogBuyLife.h"
#include "meta/DialogBuyMagic.h"

namespace {

constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
constexpr int kOverZOrder = 999;
constexpr int kBuyMagicZOrder = 990;
constexpr int kCoinPanelZOrder = 990;
constexpr int kActivityZOrder = 100;
constexpr float kHandSeconds = 3;
// The most bought_amount may be for the video start to be offered: 0 passes, 0.99 does not.
constexpr float kMaxBoughtForVideo = 0.1f;

// Can give null for a name without a tool, so the callers test the result.
MagicTool* booster(const std::string& name) {
    return g->items->of_get_magic(name);
}

}  // namespace

DialogSelectMagic* DialogSelectMagic::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogSelectMagic>(parent, z_order, listener);
}

DialogSelectMagic* DialogSelectMagic::of_show(engine::Node* map, DialogListener* listener) {
    return make(map, kMapZOrder, listener);
}

DialogSelectMagic::~DialogSelectMagic() {
    // The manager or its items may already be gone when the dialog is destroyed.
    if (g == nullptr || g->items == nullptr) {
        return;
    }
    for (const char* name : kBoosters) {
        MagicTool* magic = booster(name);
        // The tools outlive this dialog, so a widget pointer left in place would dangle. Mode 2 is
        // what of_init_ui sets; a tool in another mode has been taken over elsewhere and keeps its
        // pointer.
        if (magic != nullptr && magic->widget != nullptr && magic->widget_mode == 2) {
            magic->widget = nullptr;
        }
    }
}

void DialogSelectMagic::of_init_ui() {
    g->hand_over.clear();
    hint_shown = false;
    of_load_ui(kLayout, kOpenEndFrame);
    exit_frame = kExitFrame;
    setName(kNodeName);

    // The warning panel gets its endless fade now but stays hidden until
    // of_play_auto_selected_hand shows it.
    if (engine::Node* important = PUI::of_find_by_name_set_visible(this, "panel_important_show", false)) {
        important->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::FadeTo::create(0.5f, 100), engine::FadeTo::create(0.5f, 255)})));
    }
    of_bind_button("button_close", [this](engine::Node*) { on_close(); });
    of_add_key_listener("button_close", [this](engine::Node*) { on_close(); });
    of_bind_button("button_play", [this](engine::Node*) { on_play(); });
    of_bind_button("button_play_two", [this](engine::Node*) { on_play(); });
    of_bind_button("button_play_video", [this](engine::Node*) { on_play_video(); });
    PUI::of_find_by_name_textbmfont_set_text(this, "label_level", std::to_string(g->level));

    engine::Node* magic_row = PUI::of_find_by_name(this, "node_magic");
    for (const char* name : kBoosters) {
        MagicTool* magic = booster(name);
        if (magic == nullptr) {
            continue;
        }
        // Widget and mode are set before of_init_icon, so the tool already points into this layout
        // when its icon is built. The pointer is borrowed from the dialog's node tree.
        magic->widget = PUI::of_find_by_name(magic_row, std::string("node_magic_") + name);
        magic->widget_mode = 2;
        magic->of_init_icon();
        if (auto* touch = dynamic_cast<engine::Button*>(PUI::of_find_by_name(magic->widget, "button_magic_for_touch"))) {
            // The callback keeps its own copy of the name, as it runs long after this loop has
            // ended.
            const std::string bound = name;
            touch->setClickCallback([this, bound](engine::Node*) { on_magic(bound); });
        }
    }
    of_refresh_magic();
    of_init_targets();
    if (PanelCoinPub* panel = PanelCoinPub::make(this, kCoinPanelZOrder, this)) {
        panel->of_hide_node_other();
        panel->of_hide_test_buttons();
        panel->setName("panel_pub_coin");
    }
    // True at 3, 6, 9 and so on: the hint comes with every third failure, not at 0 or 4.
    if (g->fail_count >= 3 && g->fail_count % 3 == 0) {
        of_try_hint(true);
    }
    // The video start needs a playable video, a bought amount within the limit and a level above
    // kLastLevelWithoutVideo. The next two lines then show one of two button groups, never both.
    const bool video = g->of_video_can_play(kVideoPlace) && g->items->bought_amount <= kMaxBoughtForVideo &&
                       g->level > kLastLevelWithoutVideo;
    PUI::of_find_by_name_set_visible(this, "node_button_two_pos", video);
    PUI::of_find_by_name_set_visible(this, "node_button_one_pos", !video);
    PanelPubButtonActivity::make(this, kActivityZOrder, nullptr);
    // The treasure check may open a dialog over this one, so it waits 0.1 seconds, until this
    // method has finished building.
    runAction(engine::Sequence::create({engine::DelayTime::create(0.1f),
                                        engine::CallFunc::create(this, &DialogSelectMagic::of_check_treasure_start)}));
}

// Picks one of three boosters at random. The pointing hand appears only if the player owns at
// least one of it, but the message is shown in either case, and hint_shown is set in either case
// so that doDialogAction does not repeat it.
void DialogSelectMagic::of_try_hint(bool translate) {
    static const char* const kPicks[3] = {"beforelineline", "beforebombbomb", "beforesame"};
    const char* picked = kPicks[DisplayRandom::of_below(3)];
    const MagicTool* magic = booster(picked);
    if (magic != nullptr && magic->count >= 1) {
        of_play_auto_selected_hand(picked);
    }
    hint_shown = true;
    engine::Node* message = PUI::of_create_message_top(this, kHintMessage);
    if (translate) {
        g->of_set_ui_by_country(message);
    }
}

void DialogSelectMagic::report(DialogAction action) {
    if (listener != nullptr) {
        listener->doDialogAction(this, action);
    }
}

void DialogSelectMagic::on_close() {
    report(DIALOG_ACTION_SELECT_MAGIC_CLOSED);
    g->play_sound(kClickSound);
}

// Lives are refreshed before they are read. One life or unlimited lives is enough to report the
// start; no life is taken here. With none left the life shop opens instead and nothing is
// reported.
void DialogSelectMagic::on_play() {
    PlayerItems& items = *g->items;
    items.of_refresh_life();
    if (items.is_life_unlimited() || items.lives >= 1) {
        if (listener != nullptr) {
            listener->doDialogAction(this, DIALOG_ACTION_PLAY);
            g->play_sound(kClickSound);
        }
        return;
    }
    DialogBuyLife::make(this, kOverZOrder, nullptr);
}

void DialogSelectMagic::on_play_video() {
    if (!g->of_video_can_play(kVideoPlace)) {
        return;
    }
    g->of_video_play(kVideoPlace);
    of_video_wait();
}

void DialogSelectMagic::of_video_wait() {
    // Polled only after a video started here, so the watched-time rule applies to this video alone.
    const std::int32_t state = g->items->of_get_video_state();
    if (state == VIDEO_REWARDED) {
        // Set before on_play, which calls the listener directly, so the gift is in place when the
        // level start is reported.
        g->start_gift = kStartGift;
        on_play();
    } else if (state == VIDEO_PLAYING) {
        // Polls again only while the video plays; any other state ends the waiting without a
        // start, and the player can tap again.
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.1f), engine::CallFunc::create(this, &DialogSelectMagic::of_video_wait)}));
    }
}

// Toggles a booster. A selected one is simply deselected, whatever its count; an unselected one
// needs a count of at least 1. At 0 the buying dialog opens and the mark stays off here. Boosters
// that are not usable at the start ignore the tap.
void DialogSelectMagic::on_magic(const std::string& name) {
    MagicTool* magic = booster(name);
    if (magic == nullptr || !magic->usable_at_start) {
        return;
    }
    if (magic->selected) {
        magic->selected = false;
    } else {
        // The pointing hand goes as soon as the player tries to select any booster, even if the
        // tap only leads to the buying dialog.
        if (engine::Node* hand = PUI::of_find_by_name(this, kHandName)) {
            hand->removeFromParent();
        }
        if (magic->count < 1) {
            // Written before the dialog is made, so the booster's name is already there while it
            // is being built.
            g->hand_over = name;
            DialogBuyMagic::make(this, kBuyMagicZOrder, this);
            return;
        }
        magic->selected = true;
    }
    of_refresh_magic();
}

void DialogSelectMagic::of_refresh_magic() {
    for (const char* name : kBoosters) {
        if (MagicTool* magic = booster(name)) {
            magic->of_refresh();
        }
    }
}

void DialogSelectMagic::of_init_targets() {
    TargetRow::of_fill(this, g->target->of_get_target_list(), TargetRow::Greeting::BoosterDialog);
}

// Only points at the booster; the selected mark is not touched, so the player still has to tap it.
// Tools that on_magic would ignore get no hand, and a widget without the node for the effect ends
// the method before the warning panel is shown.
void DialogSelectMagic::of_play_auto_selected_hand(const std::string& name) {
    const MagicTool* magic = booster(name);
    if (magic == nullptr || !magic->usable_at_start) {
        return;
    }
    engine::Node* place = PUI::of_find_by_name(magic->widget, "node_hand_effect");
    if (place == nullptr) {
        return;
    }
    engine::Node* hand = PUI::of_create_movie_by_csb_repeatforever(place, kHandMovie, 0, 0, 1, 1);
    if (hand != nullptr) {
        // The name lets on_magic remove the hand early; otherwise it removes itself after three
        // seconds.
        hand->setName(kHandName);
        hand->runAction(engine::Sequence::create({engine::DelayTime::create(kHandSeconds), engine::RemoveSelf::create()}));
    }
    PUI::of_find_by_name_set_visible(this, "panel_important_show", true);
}

void DialogSelectMagic::of_check_treasure_start() {
    // The streak can start from this dialog only in level pack "001".
    if (g->level_pack == "001" && g->box_treasure->of_need_start(g->level)) {
        DialogBoxTreasureStart::make(this, kOverZOrder, this);
    }
}

// Handles the reports of the dialogs and panels opened with this one as listener. The sender is
// closed first, then the boosters are refreshed whatever the action was, because a purchase may
// have changed their counts.
void DialogSelectMagic::doDialogAction(DialogPub* from, DialogAction action) {
    if (from != nullptr) {
        from->of_close();
    }
    of_refresh_magic();
    if (action == DIALOG_ACTION_TREASURE_START_CLOSED) {
        // The treasure button may show now.
        if (auto* row = dynamic_cast<PanelPubButtonActivity*>(getChildByName(PanelPubButtonActivity::kNodeName))) {
            row->of_layout_buttons();
        }
        if (g->box_treasure->of_is_open()) {
            DialogBoxTreasureShow::make(this, kOverZOrder, nullptr);
        }
    }
    // Gives the hint if of_init_ui did not; hint_shown keeps it to one per opening of the dialog.
    if (!hint_shown && g->fail_count >= 3 && g->fail_count % 3 == 0) {
        of_try_hint(false);
    }
}

// Does nothing while the treasure is not open, the same condition doDialogAction checks before
// showing it.
void DialogSelectMagic::on_treasure() {
    if (g->box_treasure->of_is_open()) {
        DialogBoxTreasureShow::make(this, kOverZOrder, nullptr);
    }
}

void DialogSelectMagic::on_buy_role() {
    // Set before the coin shop is made, so the text is in place while the shop is being built.
    g->hand_over = "buy_role";
    DialogBuyCoins::make(this, kOverZOrder, nullptr);
}

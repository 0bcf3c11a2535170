/*
 * Runs the wheel from the weighted draw to the hand-over of the prize. The prize is drawn while
 * the dialog is set up, so a spin only animates towards a slot already chosen. A tap on the spin
 * button starts a rewarded video, a poll waits for its outcome, and a reward leads to the turn and
 * then to of_spin_end. The spinning flag spans that whole path: it blocks a second spin and the
 * exit, and hides both button and countdown.
 */
#include "meta/DialogTiger.h"

#include "common/DialogListener.h"
#include "common/PFJava.h"
#include "common/PUI.h"
#include "engine/CallFunc.h"
#include "engine/Clock.h"
#include "engine/DelayTime.h"
#include "engine/EaseAction.h"
#include "engine/RotateBy.h"
#include "engine/Sequence.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "meta/DialogAwardShow.h"

#include <cstdlib>

namespace {

const char* const kSpinSound = "tovelbraskquorp_sound/sound_spin.mp3";
const char* const kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
const char* const kRefreshKey = "dialog_tiger_refresh";

struct Slot {
    const char* award;
    std::int64_t weight;
};
// Weights add up to 600.
constexpr Slot kSlots[] = {
    {"coin_big,800", 20},     {"hammer,1", 50},          {"coin_normal,200", 100},  {"beforesame,1", 100},
    {"coin_little,100", 30},  {"beforebombbomb,1", 100}, {"beforelineline,1", 100}, {"life_unlimited,1", 100},
};

}  // namespace

DialogTiger* DialogTiger::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogTiger>(parent, z_order, listener);
}

void DialogTiger::of_init_ui() {
    spinning = false;
    closed_ = false;
    of_init_prizes();
    engine::Node* root = of_load_ui(kLayout, kOpenEndFrame);
    root->setName(kRootName);
    exit_frame = kExitFrame;
    wheel = PUI::of_find_by_name(root, "sp_pie");
    of_bind_button("button_close", [this](engine::Node*) { on_exit(); });
    of_add_key_listener("button_close", [this](engine::Node*) { on_exit(); });
    of_bind_button("button_free", [this](engine::Node*) { on_spin(); });
    of_refresh_tick();
}

void DialogTiger::of_init_prizes() {
    selected = 0;
    prizes.clear();
    for (const Slot& slot : kSlots) {
        prizes.push_back({slot.award, slot.weight, 0, 0});
    }
    // Eight slots give 45 degrees each, with slot 0 centred on 0: it spans -22.5 to 22.5, and slot
    // 3 spans 112.5 to 157.5.
    const float width = 360.0f / static_cast<float>(prizes.size());
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        prizes[i].start_angle = width * static_cast<float>(i) - width * 0.5f;
        prizes[i].end_angle = prizes[i].start_angle + width;
    }
    of_pick_prize();
}

// Puts each slot's index into a list as often as its weight and picks one entry, so the chance is
// weight over total. Of the 600 entries, 0 to 19 are slot 0 and 20 to 69 slot 1; a remainder of 65
// draws "hammer,1".
void DialogTiger::of_pick_prize() {
    std::vector<std::int64_t> draw;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        draw.insert(draw.end(), static_cast<std::size_t>(prizes[i].weight), static_cast<std::int64_t>(i));
    }
    selected = draw.empty() ? 0 : draw[static_cast<std::size_t>(std::rand()) % draw.size()];
}

void DialogTiger::of_refresh_tick() {
    of_refresh_free();
    schedule([this](float) { of_refresh_free(); }, kRefreshKey, 1.0f);
}

void DialogTiger::of_refresh_free() {
    const bool free = g->items->can_spin_free();
    PUI::of_find_by_name_set_visible(this, "button_free", free);
    PUI::of_find_by_name_set_enable(this, "button_free", free);
    PUI::of_find_by_name_set_visible(this, "sp_time_frame", !free);
    // Overrides what was set above: during a video or a spin neither the button nor the countdown
    // shows, whatever can_spin_free answers.
    if (spinning) {
        PUI::of_find_by_name_set_visible(this, "sp_time_frame", false);
        PUI::of_find_by_name_set_visible(this, "button_free", false);
        return;
    }
    PUI::of_find_by_name_textbmfont_set_text(this, "label_time_left_spin", g->items->of_get_spin_time_string());
}

void DialogTiger::on_spin() {
    if (spinning || closed_) {
        return;
    }
    if (!g->of_video_can_play(kVideoPlace)) {
        PFJava::of_toast(kNoVideoToast);
        return;
    }
    // The manager marks the video as playing before it calls the Java side, which may answer at once.
    g->of_video_play(kVideoPlace);
    // Has to be set before of_video_wait, which may clear it again at once when the video is
    // neither playing nor rewarded.
    spinning = true;
    of_video_wait();
    PUI::of_find_by_name_set_visible(this, "button_free", false);
}

void DialogTiger::of_video_wait() {
    switch (g->items->of_get_video_state()) {
    case VIDEO_REWARDED:
        of_do_spin();
        break;
    case VIDEO_PLAYING:
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kPollSeconds), engine::CallFunc::create(this, &DialogTiger::of_video_wait)}));
        break;
    default:
        // Nothing was watched: the spin is still there to take.
        spinning = false;
        break;
    }
}

void DialogTiger::of_do_spin() {
    g->play_sound(kSpinSound);
    if (wheel == nullptr) {
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(kSpinSeconds), engine::CallFunc::create(this, &DialogTiger::of_spin_end)}));
        return;
    }
    // From any rotation the wheel stops at kSpinDegrees - 45 x selected: -45 x selected modulo 360.
    const int start = static_cast<int>(static_cast<long long>(wheel->getRotation()) % 360);
    wheel->setRotation(static_cast<float>(start));
    // The start angle is taken off so that the stop does not depend on it. For slot 3 a wheel at 0
    // turns 4680 - 0 - 135 = 4545 degrees and rests at 225 modulo 360; from there the next turn is
    // 4680 - 225 - 135 = 4320, twelve whole turns, back to 225.
    const float turn = static_cast<float>(kSpinDegrees - start) - 45.0f * static_cast<float>(selected);
    wheel->runAction(engine::Sequence::create(
        {engine::EaseAction::create(engine::RotateBy::create(kSpinSeconds, turn), engine::Easing::SineOut),
         engine::CallFunc::create(this, &DialogTiger::of_spin_end)}));
}

void DialogTiger::of_spin_end() {
    if (selected >= 0 && selected < static_cast<std::int64_t>(prizes.size())) {
        // The award travels through the manager, as make is given none, so it must be set before
        // the dialog is made.
        g->hand_over = prizes[static_cast<std::size_t>(selected)].award;
        DialogAwardShow::make(this, kAwardZOrder, nullptr);
    }
    g->items->last_free_spin = engine::Clock::wholeSeconds();
    g->items->of_save();
    // Cleared before the refresh, which would otherwise keep the button and the countdown hidden
    // until the next tick.
    spinning = false;
    of_refresh_free();
    if (listener != nullptr) {
        listener->doDialogAction(nullptr, DIALOG_ACTION_TIGER_CLOSED);
    }
}

void DialogTiger::on_exit() {
    if (spinning || closed_) {
        return;
    }
    // Set before the listener is called, so that an exit or a spin asked for from within that call
    // is turned away.
    closed_ = true;
    if (listener != nullptr) {
        listener->doDialogAction(nullptr, DIALOG_ACTION_TIGER_CLOSED);
    }
    of_close();
    g->play_sound(kClickSound);
}

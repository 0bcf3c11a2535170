/*
 * Shows the pause panel, switches sound and music, and turns the player's choice into one report
 * to the listener. Going home takes a second step: on_ask stores the choice, hides the first panel
 * and opens either the treasure-streak confirmation or a panel of its own. The answer comes back
 * through doDialogAction in the first case and through the second panel's buttons in the other,
 * and both end in the same methods. The sound and music flags live in the manager g, so they
 * outlast the dialog.
 */
#include "game/DialogPause.h"

#include "common/DialogListener.h"
#include "common/PF.h"
#include "common/PUI.h"
#include "engine/AudioEngine.h"
#include "engine/BitmapLabel.h"
#include "engine/Button.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "meta/BoxTreasure.h"
#include "meta/DialogConfirmExitTreasure.h"
#include "meta/TrackManager.h"

namespace {

constexpr const char* kClickSound = "tovelbraskquorp_sound/sound_button_clicked.mp3";
constexpr int kConfirmZOrder = 999;

// Accepts null, so a layout without the light picture needs no check at the call.
void spin_forever(engine::Node* node) {
    if (node != nullptr) {
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(10, 360)));
    }
}

}  // namespace

DialogPause* DialogPause::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogPause>(parent, z_order, listener);
}

void DialogPause::of_init_ui() {
    ++g->pause_count;
    engine::Node* root = of_load_ui(kLayout, kOpenEndFrame);
    // on_ask hides the first panel by this name.
    root->setName("csbnode_dialog_pause");
    exit_frame = kExitFrame;
    of_bind_button("button_close", [this](engine::Node*) { on_resume(); });
    of_add_key_listener("button_close", [this](engine::Node*) { on_resume(); });
    of_bind_button("button_home", [this](engine::Node*) { on_ask("home"); });
    of_bind_button("button_retry", [this](engine::Node*) { on_resume(); });
    // Each switch is a pair of buttons bound to the same handler; of_refresh_switches shows the
    // one that matches the flag.
    sound_on_button = of_bind_button("button_sound", [this](engine::Node*) { on_sound(); });
    sound_off_button = of_bind_button("button_sound2", [this](engine::Node*) { on_sound(); });
    music_on_button = of_bind_button("button_music", [this](engine::Node*) { on_music(); });
    music_off_button = of_bind_button("button_music2", [this](engine::Node*) { on_music(); });
    of_refresh_switches();
}

void DialogPause::report(DialogAction action) {
    if (listener != nullptr) {
        listener->doDialogAction(this, action);
    }
}

void DialogPause::on_resume() {
    g->play_sound(kClickSound);
    report(DIALOG_ACTION_RESUME);
}

// The events go first: the listener ends the attempt (a life, the streak, a new level) on the report.
void DialogPause::on_menu() {
    g->play_sound(kClickSound);
    g->track->of_track_level_exit();
    report(DIALOG_ACTION_PAUSE_HOME);
}

// Reached from the second panel's retry button, or from a yes in the streak confirmation when the
// stored choice is not "home".
void DialogPause::on_retry() {
    g->play_sound(kClickSound);
    g->track->of_track_level_retry();
    report(DIALOG_ACTION_PAUSE_RETRY);
}

void DialogPause::on_ask(const std::string& choice) {
    // Stored before anything opens, because doDialogAction reads it when the confirmation answers.
    pending_choice = choice;
    PUI::of_find_by_name_set_visible(this, "csbnode_dialog_pause", false);
    if (g->box_treasure->of_get_stage() > 0) {
        DialogConfirmExitTreasure::make(this, kConfirmZOrder, this);
        // The streak confirmation stands in for the second panel, so the player is asked once, not
        // twice.
        return;
    }
    engine::Node* ask = of_load_ui(kAskLayout, kOpenEndFrame);
    exit_frame = kExitFrame;
    // Searches under the new panel only. The first panel is hidden but still in the dialog and has
    // buttons of the same names, so a search from the dialog could bind the wrong ones. A name
    // that is missing or is not a button is passed over.
    auto bind = [ask](const char* name, const ButtonCallback& callback) {
        if (auto* button = dynamic_cast<engine::Button*>(PUI::of_find_by_name(ask, name))) {
            button->setClickCallback(callback);
        }
    };
    bind("button_close", [this](engine::Node*) { on_resume(); });
    bind("button_home", [this](engine::Node*) { on_menu(); });
    bind("button_retry", [this](engine::Node*) { on_retry(); });
    // Leaving costs a life unless lives are unlimited.
    PUI::of_find_by_name_textbmfont_set_text(ask, "label_life_count_number", g->items->is_life_unlimited() ? "T" : "-1");
    spin_forever(PUI::of_find_by_name(ask, "sp_sunlight_back"));
}

void DialogPause::doDialogAction(DialogPub* from, DialogAction action) {
    if (from != nullptr) {
        from->of_close();
    }
    if (action == DIALOG_ACTION_CONFIRM_EXIT_NO) {
        g->play_sound(kClickSound);
        // The first panel was hidden by on_ask, so a no returns to the level instead of to the
        // pause menu.
        report(DIALOG_ACTION_RESUME);
    } else if (action == DIALOG_ACTION_CONFIRM_EXIT_YES) {
        if (pending_choice == "home") {
            on_menu();
        } else {
            on_retry();
        }
    }
}

// Only the flag, the buttons and the saved text change here; unlike on_music, no running track has
// to be started or stopped.
void DialogPause::on_sound() {
    g->sound_on = !g->sound_on;
    of_refresh_switches();
    PF::write_string("ib_sound", g->sound_on ? "true" : "false");
    g->play_sound(kClickSound);
}

void DialogPause::on_music() {
    g->music_on = !g->music_on;
    // The flag is already flipped, so this tests the new state: turning music on starts the
    // level's track, turning it off stops it.
    if (g->music_on) {
        engine::AudioEngine::instance().playMusic(g->of_get_music_gaming(), true);
    } else {
        engine::AudioEngine::instance().stopMusic();
    }
    PF::write_string("ib_music", g->music_on ? "true" : "false");
    g->play_sound(kClickSound);
    of_refresh_switches();
}

// Shows exactly one button of each pair: with music on, button_music is visible and button_music2
// hidden. It has to be called after every change of a flag, since the buttons do not follow the
// flags themselves.
void DialogPause::of_refresh_switches() {
    PUI::of_node_set_visible(music_on_button, g->music_on);
    PUI::of_node_set_visible(music_off_button, !g->music_on);
    PUI::of_node_set_visible(sound_on_button, g->sound_on);
    PUI::of_node_set_visible(sound_off_button, !g->sound_on);
}

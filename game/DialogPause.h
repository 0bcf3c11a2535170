#pragma once
// The pause dialog of a level: resume, the way home (asked again on a second panel, since leaving costs a
// life, or by the treasure-streak confirmation while a streak runs) and the sound and music switches. It
// reports 8 resume, 9 home and 10 retry to its listener, which closes it.

#include "common/DialogAction.h"
#include "common/DialogListener.h"
#include "common/DialogPub.h"

#include <string>

namespace engine {
class Button;
}  // namespace engine

// It listens to the treasure-streak confirmation only, so the listener base is not public.
class DialogPause : public DialogPub, private DialogListener {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/dialog_pause.csb";
    static constexpr const char* kAskLayout = "csb/tovelbraskquorp_ui_2021/dialog_pause_ask_exit.csb";
    static constexpr int kOpenEndFrame = 80;
    static constexpr int kExitFrame = 100;

    static DialogPause* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    void on_resume();
    void on_menu();
    void on_retry();
    // Hides the main panel and asks again before leaving.
    void on_ask(const std::string& choice);
    // The treasure-streak confirmation: 26 keeps the streak and resumes, 25 carries out the pending choice.
    void doDialogAction(DialogPub* from, DialogAction action) override;
    void on_sound();
    void on_music();
    // Shows the switch buttons by the manager's sound and music switches.
    void of_refresh_switches();

    std::string pending_choice;  // what the ask panel stands for; only "home" is stored
    engine::Button* music_on_button = nullptr;
    engine::Button* music_off_button = nullptr;
    engine::Button* sound_on_button = nullptr;
    engine::Button* sound_off_button = nullptr;

private:
    void report(DialogAction action);
};

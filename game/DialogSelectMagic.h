#pragma once
// The level-start booster dialog: the level number and its targets, the three pre-game boosters to arm (or
// buy), the try-a-booster hint after repeated failures, and play, plainly or after a rewarded video that adds
// a free gift at the start. It reports 0 (play) or 1 (closed) to its listener, which closes it; the boosters
// it arms stay selected in the player's items for the level scene to spend.

#include "common/DialogListener.h"
#include "common/DialogPub.h"

#include <cstdint>
#include <string>

class DialogSelectMagic : public DialogPub, public DialogListener {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/dialog_selectmagic.csb";
    static constexpr const char* kNodeName = "dialog_select_magic_doing";
    static constexpr const char* kHandMovie = "csb/tovelbraskquorp_effect_2021/help_hand_click.csb";
    static constexpr const char* kHandName = "csb_hand_click";
    static constexpr const char* kHintMessage = "text_tryusemagic";
    static constexpr const char* kVideoPlace = "n_video_select";
    // What a watched video leaves on the manager for the level scene (TovelManager::start_gift).
    static constexpr const char* kStartGift = "start_gift_one";
    static constexpr const char* kBoosters[3] = {"beforebombbomb", "beforesame", "beforelineline"};
    // Levels up to this number start without the dialog.
    static constexpr std::int64_t kLastLevelWithout = 4;
    // The video button shows from the level after this one.
    static constexpr std::int64_t kLastLevelWithoutVideo = 10;
    static constexpr int kOpenEndFrame = 80;
    static constexpr int kExitFrame = 100;
    static constexpr int kMapZOrder = 999;

    static DialogSelectMagic* make(engine::Node* parent, int z_order, DialogListener* listener);
    // The level map's entry, once the manager has loaded the chosen level: the dialog over the map at its
    // z-order, the map as listener.
    static DialogSelectMagic* of_show(engine::Node* map, DialogListener* listener);

    // The booster widgets must not point into a dialog that is gone.
    ~DialogSelectMagic() override;

    void of_init_ui() override;
    void on_close();
    void on_play();
    void on_play_video();
    // Arms, disarms or (with none left) buys the booster.
    void on_magic(const std::string& name);
    void of_refresh_magic();
    void of_init_targets();
    void of_play_auto_selected_hand(const std::string& name);
    void of_check_treasure_start();
    void of_video_wait();
    // Reports of the dialogs it opened: the boosters are refreshed after each.
    void doDialogAction(DialogPub* from, DialogAction action) override;
    void on_treasure();
    void on_buy_role();

    bool hint_shown = false;

private:
    // The hint after every third failure: the hand on a booster the player owns, and the top message.
    void of_try_hint(bool translate);
    void report(DialogAction action);
};

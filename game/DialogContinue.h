#pragma once
// The continue dialog, offered when a level is lost by moves, time or escaping bugs: pay coins to continue
// (more moves or time, from the second continue on with a bomb), pay more to skip the level as won, watch a
// video for 100 free coins, or give up. It reads the fail reason from the manager's hand-over text and
// reports 12 declined, 13 continued or 14 skipped to its listener, which closes it. It listens to the
// treasure-streak confirmation it may open.

#include "common/DialogListener.h"
#include "common/DialogPub.h"

#include <cstdint>
#include <string>

class DialogContinue : public DialogPub, public DialogListener {
public:
    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/dialog_continue.csb";
    static constexpr const char* kRootName = "dialog_continue_csb";
    static constexpr int kOpenEndFrame = 80;
    // Save files whose emptiness says the player never continued, or never skipped, a level for coins.
    static constexpr const char* kContinuedKey = "_ttt_kkk_qqq_aaa_bbb_0667";
    static constexpr const char* kSkippedKey = "_ttt_kkk_qqq_aaa_bbb_0668";
    static constexpr const char* kVideoPlace = "n_video_goon_freecoin";
    static constexpr const char* kBombGift = "goon_bomb";
    static constexpr std::int64_t kFreeCoins = 100;
    // Seconds between the payment of a continue and its report.
    static constexpr float kContinueWait = 0.5f;

    static DialogContinue* make(engine::Node* parent, int z_order, DialogListener* listener);

    void of_init_ui() override;
    // The close button and the back key: the player gives up, or is asked first while a treasure streak
    // runs. Nothing while an action is under way.
    void on_exit();
    void on_freecoins();
    // Polls the free-coin video every 0.1 s; rewards it once.
    void on_freecoins_wait();
    void on_continue_coin();
    // Reports the continue once the pending mark has waited kContinueWait, taking the coins then.
    void on_wait();
    void on_jump();
    // The treasure-streak confirmation: 25 gives up the level, 26 keeps the dialog.
    void doDialogAction(DialogPub* from, DialogAction action) override;
    void of_give_up();

    bool busy = false;  // a payment or the decline is under way: no button acts any more
    std::int64_t continue_price = 900;
    std::int64_t skip_price = 1800;
    std::string gift;         // "goon_bomb" or empty; handed over with the continue
    std::string fail_reason;  // the hand-over text the dialog was opened with

private:
    void of_set_prices();
    void of_show_fail_reason();
    void of_offer_sale();
    // Opens the coin shop inside the dialog: the price can be paid after buying.
    void of_open_shop();
    void of_pay_continue();
    void report(DialogAction action);
};

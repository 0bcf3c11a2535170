#pragma once
// The level-end flow: what follows on screen once a level has ended, won or lost, up to the report of the
// player's choice to the level scene: the video gift box offer, the activities a win feeds, the win dialog
// with its coin award and star box, the fail dialog with its retry. The board makes it at the level's end;
// the scene keeps it. Its reward widgets are in PanelFinishRewards.cpp.

#include "common/DialogListener.h"

#include <cstdint>
#include <functional>
#include <string>

class AchieveItem;
class LayerGame;

namespace engine {
class Node;
}  // namespace engine

class PanelFinish final : public DialogListener {
public:
    static constexpr const char* kWinLayout = "csb/tovelbraskquorp_ui_2021/dialog_succ.csb";
    static constexpr const char* kFailLayout = "csb/tovelbraskquorp_ui_2021/dialog_fail.csb";
    static constexpr const char* kVideoGiftLayout = "csb/tovelbraskquorp_ui_2021/dialog_finish_show_video_box.csb";
    static constexpr const char* kSuccGiftLayout = "csb/tovelbraskquorp_ui_2021/dialog_succ_box_gift.csb";
    static constexpr const char* kTreasureLayout = "csb/tovelbraskquorp_ui_box_treasure/dialog_box_treasure_get.csb";
    static constexpr const char* kPhotoPieceLayout =
        "csb/tovelbraskquorp_ui_photocollect/dialog_photo_get_one_piece.csb";
    static constexpr const char* kWinName = "csbnode_dialog_succ";
    static constexpr const char* kFailName = "csbnode_dialog_fail";
    static constexpr const char* kVideoGiftName = "csb_dialog_finish_show_video_box";
    static constexpr const char* kSuccGiftName = "csbnode_dialog_succ_box_gift";
    static constexpr const char* kTreasureName = "nodecsb_dialog_box_treasure_get";
    static constexpr const char* kPhotoPieceName = "csbnode_dialog_photo_get_one_piece";
    static constexpr const char* kActivityRowName = "dialognode_PanelPubButtonActivity";
    static constexpr const char* kVideoPlace = "n_video_finish_ad_play";
    static constexpr std::int64_t kVideoGiftCoins = 60;
    // Below this balance the win and fail dialogs ask the coin shop for a sale offer.
    static constexpr std::int64_t kSaleBelowCoins = 900;
    static constexpr std::int64_t kRateLevel = 30;
    // The coin award's last landing leads to the exit animation after this long.
    static constexpr float kExitAfterLanding = 0.68f;
    static constexpr float kCoinFlightGap = 0.1f;

    // A test's stand-in for opening the activity row over the scene at the z-order; while it is empty,
    // PanelPubButtonActivity opens.
    using ActivityRowOpener = std::function<void(engine::Node* scene, int z_order)>;
    static inline ActivityRowOpener open_activity_row;
    // Asks the coin shop for a sale offer over the scene (a test may record the call in its place).
    using SaleOfferCheck = std::function<void(engine::Node* scene)>;
    static SaleOfferCheck ask_sale_offer;
#ifdef TOVEL_DEVELOPER_TOOLS
    // Test builds: the photo piece a first win shows in place of the collection's answer; -1 for none.
    static inline int forced_photo_piece = -1;
#endif

    // Takes the result of the level and starts the flow on the scene: the video gift box offer, or the
    // result at once.
    explicit PanelFinish(LayerGame* owner);

    // Shows the result once: hides the play panels, starts the win or the fail path, counts the daily task.
    void of_init_ui();
    // Closes the reporting dialog, refreshes the coin label and the star box, and resumes the win steps
    // after the little building (22) or the reward-ladder gift's award (19).
    void doDialogAction(DialogPub* from, DialogAction action) override;

    // --- The win and the fail path.
    void of_show_win();
    // Runs the win steps from the first one not yet done; each hand-off re-enters here.
    void of_show_win_steps();
    void of_show_fail();
    // "button_next": the coin award flights, then the exit; a second tap does nothing.
    void on_next();
    void on_next_do();
    void of_leave_result();
    void of_hand_off_result();
    // "button_close" of the win dialog: back to the map.
    void on_menu();
    // "button_retry" of the fail dialog.
    void on_retry();
    void of_send_retry();
    void of_rate();
    void on_open_shop();
    void of_check_sale();
    // The scene's coin label shows the balance less what is still to land.
    void of_refresh_coin_label();
    void of_play_effect_star(engine::Node* node, int kind);
    void of_play_effect_star_particle(engine::Node* node);
    // Hooks that do nothing, and operations nothing in the game calls.
    void of_on_result_shown();
    void of_on_result_settled();
    void of_enable_result_buttons();
    void of_play_star_shanguang(float x, float y);
    void of_remove_bell_help();

    // --- The video gift box.
    void of_show_video_gift();
    void on_video_gift_watch();
    // Drops the offer and shows the result (also the scene's back key while the offer is on screen); does
    // nothing while a video started from the offer is pending.
    void on_video_gift_close();
    void of_check_video_gift();

    // --- The coin award flights.
    void of_play_add_coin_all();
    void of_play_add_coin_begin(std::int64_t count);
    void of_play_add_coin_end(std::int64_t count);

    // --- The star box.
    // Shows the box's progress; true while it is short of full.
    bool of_refresh_award_box();
    void on_award_box_open(engine::Node* button);
    void of_play_star_fly();
    void of_on_star_arrived();

    // --- The reward-ladder gift, the treasure box and the photo piece.
    void of_show_succ_gift(const AchieveItem& rung);
    void on_succ_gift_claim();
    void of_close_succ_gift();
    void of_show_treasure_box();
    void on_treasure_close();
    void of_show_photo_piece();
    void on_photo_piece_close();
    void on_photo_piece_open();
    // The piece a first win shows: the collection's answer (a test build may force one); -1 for none.
    static int of_get_award_piece();
    // A photo id of three decimal digits: the only form the picture paths are built from.
    static bool is_photo_id(const std::string& photo);

    // --- The coin doubling, which nothing in the game offers.
    void on_double();
    void of_check_double_video();
    void of_play_double_count(std::int64_t count);

    LayerGame* owner = nullptr;
    // Where codes 5, 6 and 20 go: the level scene unless a test listens in its place.
    DialogListener* report_to = nullptr;
    engine::Node* result_dialog = nullptr;  // the win or fail dialog once shown
    bool passed = false;                    // the level's targets were met
    bool gift_claimed = false;              // the reward-ladder gift's claim button was used
    bool treasure_step_done = false;
    bool building_step_done = false;
    bool result_shown = false;              // the win dialog has been built
    bool next_pressed = false;
    bool doubling_started = false;
    bool doubling_running = false;
    bool ui_shown = false;                  // of_init_ui has run: the result comes once per level end
    bool video_pending = false;             // a video started from the offer has not answered yet
    std::int64_t coin_award = 0;            // the level's coins, credited at once; counts down as they land
    std::int64_t coins_landed = 0;
    std::string award_kind;                 // "succ_box" while the award dialog shows the reward-ladder gift
    std::string gift_award;                 // the award text of the reward-ladder rung being given

private:
    void run_later(float seconds, std::function<void()> step);
    // The win steps' parts.
    bool of_win_step_treasure();
    bool of_win_step_building();
    // True while the board's coin flights of the level are still in the air.
    bool of_coins_in_flight() const;
    void of_credit_coin_award();
    void of_build_win_dialog();
    void of_add_win_girl();
    void of_feed_first_pass(bool box_short);
    void of_close_activity_row();
    void of_open_activity_row();
    void of_report(DialogAction action);
    // The photo piece's pictures in the dialog's "node_pos_photo_piece".
    void of_add_photo_piece_pictures(engine::Node* dialog, int piece);
    // The seconds spent waiting for the level's coin flights before the award is taken.
    double flight_wait_ = 0;
};

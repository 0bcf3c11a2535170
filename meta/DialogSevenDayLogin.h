#pragma once
// The seven-day login reward: one booster reward a day for consecutive days of play, from day 7 on the
// day-7 reward again, back to day 1 after a gap. It opens today's box and grants today's reward, doubled
// after a rewarded video, through the award dialog; it grants once, records the date the day was worked
// out for, and reports 23 with itself when the award dialog is done.

#include "common/DialogListener.h"
#include "common/DialogPub.h"

#include <cstdint>
#include <string>

class DialogSevenDayLogin : public DialogPub, public DialogListener {
public:
    // The day due and the date it is due for.
    struct AwardDay {
        std::int64_t day = 0;    // 0 when today's reward has been given; may exceed 7
        std::int64_t today = 0;  // the Java side's day number the day was worked out for
    };

    static constexpr const char* kLayout = "csb/tovelbraskquorp_ui_2021/sevenday/dialog_sevenday_login.csb";
    static constexpr const char* kRootName = "csb_dialog_sevenday";
    static constexpr int kOpenEndFrame = 120;
    static constexpr int kExitFrame = 120;
    static constexpr const char* kRecordKey = "_ttt_kkk_qqq_aaa_bbb_0672";
    static constexpr const char* kDayTag = "_qqq_ttt_item_rrr_0693";
    static constexpr const char* kDateTag = "_qqq_ttt_item_rrr_0699";
    static constexpr const char* kVideoPlace = "n_video_7days_double";
    static constexpr const char* kBoxMovie = "csb/tovelbraskquorp_ui_2021/sevenday/sevenday_box_";
    static constexpr const char* kLightMovie = "csb/tovelbraskquorp_ui_2021/sevenday/sevenday_open_light.csb";
    static constexpr const char* kBombMovie = "csb/tovelbraskquorp_ui_2021/sevenday/sevenday_open_bomb.csb";
    static constexpr int kDays = 7;
    static constexpr int kAwardZOrder = 999;
    // The actions of the video poll and of the doubled grant's delay, stopped together by take.
    static constexpr int kVideoActionTag = 88106;

    std::int64_t shown_day = 1;    // the day shown and granted, 1 to 7
    std::int64_t shown_date = 0;   // the date shown_day was worked out for; recorded with it
    bool granted = false;          // the reward went to the award dialog
    bool finished = false;         // code 23 went out (or the dialog closed itself)

    static DialogSevenDayLogin* make(engine::Node* parent, int z_order, DialogListener* listener);
    // The day whose reward is due today; 0 when today's has been given.
    static int of_get_award_day();
    static AwardDay of_compute_award_day();
    // The reward of a shown day (1 to 7), doubled or not.
    static std::string of_reward_of(std::int64_t day, bool doubled);

    void of_init_ui() override;
    // Both take buttons.
    void on_getit();
    void on_double();
    void of_video_wait();
    // Grants and records the shown day's reward; only the first call does anything.
    void of_award_do(bool doubled);
    void of_play_effect_open_bomb(engine::Node* node);
    void doDialogAction(DialogPub* from, DialogAction action) override;
    void of_finish();

private:
    void of_open_boxes();
    void of_award_doubled();
};

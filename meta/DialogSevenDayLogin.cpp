/*
 * Pays a daily login reward that grows with the streak of days and can be doubled by watching a
 * video. of_init_ui works out the day from the saved record and keeps both day and date, which the
 * later steps use instead of asking again. The plain button and the video route meet in
 * of_award_do, where granted lets just one of them pay. The award dialog then reports back through
 * doDialogAction, and of_finish ends the dialog after a short pause.
 */
#include "meta/DialogSevenDayLogin.h"

#include "common/PF.h"
#include "common/PFJava.h"
#include "common/PUI.h"
#include "engine/CallFunc.h"
#include "engine/DelayTime.h"
#include "engine/Sequence.h"
#include "manager/PlayerItems.h"
#include "manager/TovelManager.h"
#include "manager/VideoState.h"
#include "meta/DialogAwardShow.h"

#include <algorithm>

namespace {

struct DayReward {
    const char* single;
    const char* doubled;
};
// Day 1 is the first entry. The table needs an entry for each day up to kDays, because
// of_reward_of limits the day to that range and then indexes with day - 1. Several items in one
// reward are separated by a semicolon.
constexpr DayReward kRewards[] = {
    {"beforelineline,1", "beforelineline,2"}, {"beforebombbomb,1", "beforebombbomb,2"},
    {"beforesame,1", "beforesame,2"},         {"hammer,1", "hammer,2"},
    {"beforebombbomb,1", "beforebombbomb,2"}, {"bomb,1", "bomb,2"},
    {"hammer,1;bomb,1", "hammer,2;bomb,2"},
};
constexpr float kBombDelay = 0.8f;
constexpr float kDoubledDelay = 0.5f;
constexpr float kFinishDelay = 1.0f;
constexpr float kPollSeconds = 0.1f;

engine::Action* later(float seconds, engine::CallFunc* call) {
    return engine::Sequence::create({engine::DelayTime::create(seconds), call});
}

}  // namespace

DialogSevenDayLogin* DialogSevenDayLogin::make(engine::Node* parent, int z_order, DialogListener* listener) {
    return make_dialog<DialogSevenDayLogin>(parent, z_order, listener);
}

// Compares the saved date with today: no record starts at day 1, a record from yesterday continues
// the streak, and a longer gap starts over. Day 0 means that nothing is due. A record of day 3
// dated yesterday gives day 4.
DialogSevenDayLogin::AwardDay DialogSevenDayLogin::of_compute_award_day() {
    AwardDay due;
    due.today = PFJava::of_get_today_number();
    const std::int64_t yesterday = PFJava::of_get_yesterday_number();
    const std::string record = PF::read_string(kRecordKey);
    if (record.empty()) {
        due.day = 1;
        return due;
    }
    const std::int64_t last_day = PF::key_decimal(record, kDayTag);
    const std::int64_t last_date = PF::key_decimal(record, kDateTag);
    // A record dated later than today, as after the clock has been set back, also counts as
    // already collected.
    if (last_date >= due.today) {
        due.day = 0;
    } else if (last_date == yesterday) {
        // A stored day of 0 or less cannot be continued, so the streak begins again at 1.
        due.day = last_day <= 0 ? 1 : last_day + 1;
    } else {
        due.day = 1;
    }
    return due;
}

int DialogSevenDayLogin::of_get_award_day() {
    const std::int64_t day = of_compute_award_day().day;
    // A streak long enough to pass the int range is still a day-7 streak.
    return static_cast<int>(std::min<std::int64_t>(day, 1000000));
}

std::string DialogSevenDayLogin::of_reward_of(std::int64_t day, bool doubled) {
    // The limits turn day 0 into 1 and day 8 into the last day, so the index stays inside the
    // table.
    const DayReward& reward = kRewards[std::clamp<std::int64_t>(day, 1, kDays) - 1];
    return doubled ? reward.doubled : reward.single;
}

void DialogSevenDayLogin::of_init_ui() {
    granted = false;
    finished = false;
    engine::Node* root = of_load_ui(kLayout, kOpenEndFrame);
    exit_frame = kExitFrame;
    // of_award_do later finds the layout by this name in order to hide it.
    root->setName(kRootName);
    of_bind_button("button_getit_two", [this](engine::Node*) { on_getit(); });
    of_bind_button("button_getit_one", [this](engine::Node*) { on_getit(); });
    of_bind_button("button_double", [this](engine::Node*) { on_double(); });
    // Whether a video is ready is settled once, at opening: it selects the pair of buttons with
    // the doubling one or the single plain button.
    const bool video = g->of_video_can_play(kVideoPlace);
    PUI::of_find_by_name_set_visible(this, "node_button_two_pos", video);
    PUI::of_find_by_name_set_visible(this, "node_button_one_pos", !video);
    if (video) {
        g->of_track_function("n_video_7days_double_show");
    }
    const AwardDay due = of_compute_award_day();
    // The saved record holds this limited day, so a streak past the end computes kDays + 1 the
    // next day and is brought back to kDays, paying the last reward again.
    shown_day = std::clamp<std::int64_t>(due.day, 1, kDays);
    shown_date = due.today;
    of_open_boxes();
}

// Earlier days stand unlocked, today and later days locked, and just today's box gets the check
// mark and effects. With shown_day 3, boxes 1 and 2 are open and 3 to 7 carry the lock.
void DialogSevenDayLogin::of_open_boxes() {
    for (int day = 1; day <= kDays; ++day) {
        engine::Node* box = PUI::of_find_by_name(ui_root, "node_box" + std::to_string(day));
        if (box == nullptr) {
            continue;
        }
        const bool today = day == shown_day;
        PUI::of_find_by_name_set_visible(box, "node_effect", today);
        PUI::of_find_by_name_set_visible(box, "sp_checked", today);
        PUI::of_find_by_name_set_visible(box, "sp_lock", day >= shown_day);
        if (!today) {
            continue;
        }
        // Raises today's box so that its movie and lights are drawn over the neighbouring boxes.
        box->setLocalZOrder(999);
        PUI::of_play_node_csb_action(box->getParent(), box->getName(), kBoxMovie + std::to_string(day) + ".csb",
                                     false);
        PUI::of_play_node_csb_action(box, "node_light_1", kLightMovie, true);
        PUI::of_play_node_csb_action(box, "node_light_2", kLightMovie, true);
        engine::Node* effect = PUI::of_find_by_name(box, "node_effect");
        runAction(later(kBombDelay, engine::CallFunc::create([this, effect] { of_play_effect_open_bomb(effect); })));
    }
}

void DialogSevenDayLogin::of_play_effect_open_bomb(engine::Node* node) {
    PUI::of_create_movie_by_csb_once(node, kBombMovie, 0, 0, 1, 1);
}

void DialogSevenDayLogin::on_getit() {
    if (granted) {
        return;
    }
    // A video still waiting must not grant a second time.
    stopAllActionsByTag(kVideoActionTag);
    PUI::of_set_buttons_disabled(this);
    of_award_do(false);
}

void DialogSevenDayLogin::on_double() {
    if (granted) {
        return;
    }
    g->of_video_play(kVideoPlace);
    // Disabled while the video runs, so that a second press cannot start a second polling chain.
    PUI::of_find_by_name_set_enable(this, "button_double", false);
    of_video_wait();
}

// Polls the video state every 0.1 seconds while it plays, and leads to the doubled award once it
// is rewarded. In any other state polling stops, and the button comes back if another video can
// play. The plain button stays usable until the reward is decided.
void DialogSevenDayLogin::of_video_wait() {
    if (granted) {
        return;
    }
    engine::Action* next = nullptr;
    switch (g->items->of_get_video_state()) {
    case VIDEO_REWARDED:
        // Decided: nothing may be taken meanwhile.
        PUI::of_set_buttons_disabled(this);
        next = later(kDoubledDelay, engine::CallFunc::create(this, &DialogSevenDayLogin::of_award_doubled));
        break;
    case VIDEO_PLAYING:
        next = later(kPollSeconds, engine::CallFunc::create(this, &DialogSevenDayLogin::of_video_wait));
        break;
    default:
        if (g->of_video_can_play(kVideoPlace)) {
            PUI::of_find_by_name_set_enable(this, "button_double", true);
        }
        return;
    }
    // Both the next poll and the delayed award carry this tag, so on_getit can cancel whichever is
    // waiting.
    next->setTag(kVideoActionTag);
    runAction(next);
}

void DialogSevenDayLogin::of_award_doubled() {
    of_award_do(true);
}

void DialogSevenDayLogin::of_award_do(bool doubled) {
    if (granted) {
        return;
    }
    granted = true;
    // Just the layout is hidden; the dialog itself must stay as parent and listener of the award
    // dialog.
    PUI::of_find_by_name_set_visible(this, kRootName, false);
    g->hand_over = of_reward_of(shown_day, doubled);
    DialogAwardShow::make(this, kAwardZOrder, this);
    // The date the day was worked out for: taken after midnight, it must not use up the new day.
    PF::write_string(kRecordKey, PF::create_key(kDayTag, shown_day) + PF::create_key(kDateTag, shown_date));
}

void DialogSevenDayLogin::doDialogAction(DialogPub* from, DialogAction action) {
    if (from != nullptr) {
        from->of_close();
    }
    if (action == DIALOG_ACTION_AWARD_CLOSED) {
        // Other actions close their sender but do not finish this dialog.
        runAction(later(kFinishDelay, engine::CallFunc::create(this, &DialogSevenDayLogin::of_finish)));
    }
}

// With a listener, closing is left to it, and it gets this dialog as sender for that; without one
// the dialog closes itself. finished keeps a repeated award report from being passed on twice.
void DialogSevenDayLogin::of_finish() {
    if (finished) {
        return;
    }
    finished = true;
    if (listener != nullptr) {
        listener->doDialogAction(this, DIALOG_ACTION_SEVEN_DAY_LOGIN_CLOSED);
    } else {
        of_close();
    }
}

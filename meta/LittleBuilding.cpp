/*
 * Keeps the task's times and two counters and turns them into what the dialog shows. Wins raise
 * progress while the clock is within the task, and of_show_step lets shown follow one step at a
 * time, answering a reward when it lands on a threshold. The methods that change this state write
 * it out at once; of_read has to run before them to pick up an earlier task.
 */
#include "meta/LittleBuilding.h"

#include "common/PF.h"
#include "common/PFJava.h"
#include "engine/Clock.h"
#include "meta/CountdownText.h"

#include <algorithm>

namespace {

const char* const kSaveKey = "_ttt_kkk_qqq_aaa_bbb_0682";
const char* const kName = "_qqq_ttt_item_rrr_0735";
const char* const kStart = "_qqq_ttt_item_rrr_0713";
const char* const kEnd = "_qqq_ttt_item_rrr_0737";
const char* const kNextOpen = "_qqq_ttt_item_rrr_0705";
const char* const kOpenLevel = "_qqq_ttt_item_rrr_0738";
const char* const kProgress = "_qqq_ttt_item_rrr_0739";
const char* const kShown = "_qqq_ttt_item_rrr_0740";

std::int64_t now() {
    return engine::Clock::wholeSeconds();
}

}  // namespace

// Rewards pair with thresholds by index, and the last threshold also ends the task in of_is_open,
// so both lists must keep the same length and the thresholds their ascending order.
LittleBuilding::LittleBuilding()
    : thresholds{2, 6, 12},
      rewards{"life_unlimited,1", "life_unlimited,1;beforesame,1",
              "life_unlimited,2;beforelineline,1;beforesame,1;hammer,1"} {}

void LittleBuilding::of_read() {
    const std::string text = PF::read_string(kSaveKey);
    if (text.size() <= 9) {
        return;
    }
    name = PF::key_saved_text(text, kName);
    start_time = PF::key_decimal(text, kStart);
    end_time = PF::key_decimal(text, kEnd);
    next_open_time = PF::key_decimal(text, kNextOpen);
    open_level = PF::key_decimal(text, kOpenLevel);
    progress = PF::key_decimal(text, kProgress);
    shown = PF::key_decimal(text, kShown);
}

void LittleBuilding::of_write() const {
    PF::write_string(kSaveKey, PF::create_key(kName, name) + PF::create_key(kStart, start_time) +
                                   PF::create_key(kEnd, end_time) + PF::create_key(kNextOpen, next_open_time) +
                                   PF::create_key(kOpenLevel, open_level) + PF::create_key(kProgress, progress) +
                                   PF::create_key(kShown, shown));
}

bool LittleBuilding::of_can_open_new_task() const {
    if (now() < next_open_time) {
        return false;
    }
    const std::int64_t weekday = PFJava::of_get_weekday();
    return weekday >= 1 && weekday <= 7;
}

// Does not ask of_can_open_new_task itself and overwrites a running task, so the caller checks
// first. A start at 1000000 ends at 1086400 and allows the next from 1172800.
bool LittleBuilding::of_open_new_task(std::int64_t open_levels) {
    name = "snowman";
    start_time = now();
    end_time = start_time + kTaskSeconds;
    next_open_time = start_time + kReopenSeconds;
    progress = 0;
    shown = 0;
    open_level = open_levels;
    of_write();
    return true;
}

void LittleBuilding::of_add_progress() {
    if (of_is_running()) {
        progress += 1;
        of_write();
    }
}

bool LittleBuilding::of_is_running() const {
    const std::int64_t time = now();
    return start_time <= time && time <= end_time;
}

bool LittleBuilding::of_is_open() const {
    return of_is_running() && shown < thresholds.back();
}

std::string LittleBuilding::of_get_time_left() const {
    return of_is_running() ? CountdownText::of_format(end_time - now()) : "24:00:00";
}

bool LittleBuilding::of_has_step_to_show() const {
    return of_is_open() && shown < progress;
}

std::string LittleBuilding::of_show_step() {
    if (shown >= progress) {
        return "";
    }
    // Saved before the reward is answered, so a step already answered is not answered again after
    // a restart.
    shown += 1;
    of_write();
    return of_get_shown_reward();
}

std::string LittleBuilding::of_get_shown_reward() const {
    // With shown at 6 the search stops at index 1, whose reward is answered; at 5 it finds
    // nothing.
    const auto threshold = std::find(thresholds.begin(), thresholds.end(), shown);
    return threshold == thresholds.end() ? "" : rewards[static_cast<std::size_t>(threshold - thresholds.begin())];
}

std::int64_t LittleBuilding::of_get_stage() const {
    // The division drops the remainder: 5 shown steps give stage 2 and 11 give stage 5; the
    // twelfth closes the task and so gives 6.
    return of_is_open() ? shown / 2 : kFinalStage;
}

bool LittleBuilding::of_is_box_waiting(std::size_t box) const {
    return shown < thresholds[box];
}

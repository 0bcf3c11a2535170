/*
 * Keeps a timed win-streak event whose streak of consecutive levels unlocks up to five boxes,
 * saved as one keyed text. A level start sets a saved in-progress mark; a pass, a failure or a
 * plain level end clears it. Loading with the mark still set counts the level as abandoned and
 * empties the streak. Stages are not stored but worked out from the streak, and they read as 0
 * while no event is open.
 */
#include "meta/BoxTreasure.h"

#include "common/PF.h"
#include "common/PFJava.h"
#include "engine/Clock.h"
#include "meta/CountdownText.h"

#include <utility>

namespace {

const char* const kStart = "_qqq_ttt_item_rrr_0713";
const char* const kEnd = "_qqq_ttt_item_rrr_0737";
const char* const kLastPassed = "_qqq_ttt_item_rrr_0744";
const char* const kStreak = "_qqq_ttt_item_rrr_0716";
const char* const kLastStarted = "_qqq_ttt_item_rrr_0724";
const char* const kInProgress = "_qqq_ttt_item_rrr_0726";

// A new event waits a full day after the last one ended.
constexpr std::int64_t kPause = 86400;
// The streak at which each box, 1 to 5, is reached.
constexpr std::int32_t kStageStreaks[BoxTreasure::kTopStage] = {1, 3, 6, 10, 15};

std::int64_t now() {
    return engine::Clock::wholeSeconds();
}

// Counts the thresholds reached: a streak of 7 has passed 1, 3 and 6, so the stage is 3.
int stageOf(std::int32_t streak) {
    int stage = 0;
    while (stage < BoxTreasure::kTopStage && streak >= kStageStreaks[stage]) {
        ++stage;
    }
    return stage;
}

// Tells an absent record from one holding 0, a difference the loader needs to choose its rule.
bool hasRecord(const std::string& text, const char* key) {
    return text.find(std::string("[") + key + "]") != std::string::npos;
}

}  // namespace

BoxTreasure::BoxTreasure(std::string save_key) : save_key(std::move(save_key)) {}

void BoxTreasure::of_load() {
    const std::string text = PF::read_string(save_key);
    if (text.size() <= 9) {
        return;
    }
    start_time = PF::key_decimal(text, kStart);
    end_time = PF::key_decimal(text, kEnd);
    last_passed = static_cast<std::int32_t>(PF::key_decimal(text, kLastPassed));
    streak = static_cast<std::int32_t>(PF::key_decimal(text, kStreak));
    last_started = static_cast<std::int32_t>(PF::key_decimal(text, kLastStarted));
    level_in_progress = static_cast<std::int32_t>(PF::key_decimal(text, kInProgress));
    // A file from before the mark tells only by the level marks, which a replayed level also parts.
    const bool stopped_in_level =
        hasRecord(text, kInProgress) ? level_in_progress != 0 : last_started != last_passed;
    // The streak is emptied in memory only. The file keeps its old values until the next save, and
    // loading it again comes to the same result.
    if (stopped_in_level) {
        streak = 0;
    }
}

void BoxTreasure::of_save() const {
    PF::write_string(save_key, PF::create_key(kStart, start_time) + PF::create_key(kEnd, end_time) +
                                   PF::create_key(kLastPassed, last_passed) + PF::create_key(kStreak, streak) +
                                   PF::create_key(kLastStarted, last_started) +
                                   PF::create_key(kInProgress, level_in_progress));
}

bool BoxTreasure::of_need_start(std::int64_t level) const {
    if (level < kLowestLevel || of_is_open() || now() - end_time < kPause) {
        return false;
    }
    const std::int64_t weekday = PFJava::of_get_weekday();
    return weekday >= 1 && weekday <= 7;
}

void BoxTreasure::of_start_event() {
    // The value -1 means no previous level, so the first win of the event counts whichever level
    // it is.
    last_passed = -1;
    streak = 0;
    start_time = now();
    end_time = start_time + kEventSeconds;
    of_save();
}

bool BoxTreasure::of_is_open() const {
    const std::int64_t time = now();
    // Both ends are inclusive: at end_time itself the event is still open, with 0 seconds left.
    return start_time <= time && time <= end_time;
}

int BoxTreasure::of_get_stage() const {
    return of_is_open() ? stageOf(streak) : 0;
}

std::string BoxTreasure::of_get_time_left() const {
    return of_is_open() ? CountdownText::of_format(end_time - now()) : "00:00";
}

bool BoxTreasure::of_pass_level(std::int32_t level) {
    // With no event open nothing changes, not even the in-progress mark; of_level_end clears that.
    if (!of_is_open()) {
        return false;
    }
    const int old_stage = stageOf(streak);
    // A level out of order, or the same level again, empties the streak rather than restarting it.
    streak = (last_passed == -1 || level == last_passed + 1) ? streak + 1 : 0;
    last_passed = level;
    level_in_progress = 0;
    of_save();
    // True only when this win reaches a new box, as going from 2 to 3 does; going from 3 to 4
    // answers false. The event is checked again because it may end during the call.
    return of_is_open() && stageOf(streak) > old_stage;
}

// Resetting last_passed as well lets the next win start a streak of 1 at any level.
void BoxTreasure::of_fail() {
    last_passed = -1;
    streak = 0;
    level_in_progress = 0;
    of_save();
}

void BoxTreasure::of_last_start_set(std::int32_t level) {
    last_started = level;
    level_in_progress = 1;
    // Saved at once, so the mark survives if the program is closed in the middle of the level.
    of_save();
}

// Clears the mark without touching the streak, and writes the file only when there was a mark to
// clear, so calling it after a pass or a failure costs nothing.
void BoxTreasure::of_level_end() {
    if (level_in_progress != 0) {
        level_in_progress = 0;
        of_save();
    }
}

#pragma once
// The win-streak treasure: a one-day event in which levels passed in order raise a streak that reaches
// five treasure boxes; the box reached decides the boosters a level starts with.

#include <cstdint>
#include <string>

class BoxTreasure {
public:
    static constexpr const char* kSaveKey = "_ttt_kkk_qqq_aaa_bbb_0688";
    static constexpr std::int64_t kEventSeconds = 86400;
    static constexpr int kLowestLevel = 20;  // the first level at which the event is offered
    static constexpr int kTopStage = 5;
    static constexpr int kSteps = 15;  // the streak's row of steps

    std::string save_key;
    std::int64_t start_time = 0;    // engine clock, whole seconds
    std::int64_t end_time = 0;      // start + one day
    std::int32_t last_passed = -1;  // last level passed in the streak; -1 for none
    std::int32_t streak = 0;        // consecutive levels passed
    std::int32_t last_started = -1; // last level started; -1 for none
    // 1 from a level's start until it is won or lost: still 1 at the next launch, the app stopped
    // during that level.
    std::int32_t level_in_progress = 0;

    // No event: both times 0, both level marks -1, streak 0.
    explicit BoxTreasure(std::string save_key = kSaveKey);

    // Reads the file (a short or absent one keeps the current values). A level that was started and
    // neither won nor lost (the app stopped during it) breaks the streak. Saves nothing.
    void of_load();
    // Replaces the file with the records.
    void of_save() const;

    // Offered from level 20, when no event runs, a full day after the last one ended, and when the Java
    // side answers a weekday from 1 to 7.
    bool of_need_start(std::int64_t level) const;
    // Starts a day's event with an empty streak; saves.
    void of_start_event();
    // Start time <= now <= end time.
    bool of_is_open() const;
    // The box the streak has reached, 1 to 5 (at 1, 3, 6, 10 and 15 levels); 0 with no streak or no event.
    int of_get_stage() const;
    // "5:07:09" or "59:59" of the time left while running; "00:00" otherwise.
    std::string of_get_time_left() const;

    // Counts a level passed while the event runs: the next level in order raises the streak, any other
    // empties it. True when a new box was reached. Ends the level in progress. Saves.
    bool of_pass_level(std::int32_t level);
    // A level given up: the streak empties, the event goes on. Ends the level in progress. Saves.
    void of_fail();
    // Play of a level starts: remembered, and marked in progress until it ends. Saves.
    void of_last_start_set(std::int32_t level);
    // Any level that ends, won or lost, is no longer in progress. Saves when that changes.
    void of_level_end();
};

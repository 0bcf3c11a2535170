#pragma once
// The win-streak treasure: a one-day event in which levels passed in order raise a streak that reaches
// five treasure boxes.

#include <cstdint>
#include <string>

class BoxTreasure {
public:
    static constexpr const char* kSaveKey = "_ttt_kkk_qqq_aaa_bbb_0688";

    std::string save_key;
    std::int64_t start_time = 0;    // engine clock, whole seconds
    std::int64_t end_time = 0;      // start + one day
    std::int32_t last_passed = -1;  // last level passed in the streak; -1 for none
    std::int32_t streak = 0;        // consecutive levels passed
    std::int32_t last_started = -1; // last level started; -1 for none

    // No event: both times 0, both level marks -1, streak 0.
    explicit BoxTreasure(std::string save_key = kSaveKey);

    // Reads the file (a short or absent one keeps the current values). A level started but neither
    // passed nor lost (the app closed during it) breaks the streak. Saves nothing.
    void of_load();
    // Replaces the file with the five records.
    void of_save() const;
};

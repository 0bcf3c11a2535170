#pragma once
// The two achievement ladders ("star": levels won; "succ_box": levels reached) with their claimed flags,
// and the plain counter files of player activity.

#include "meta/AchieveItem.h"

#include <cstdint>
#include <string>
#include <vector>

class Achieve {
public:
    using Ladder = std::vector<AchieveItem>;

    // Counter files: rewarded videos started, boosters used, levels won (the star ladder's progress).
    static constexpr const char* kVideosKey = "_ttt_kkk_qqq_aaa_bbb_0684";
    static constexpr const char* kToolsUsedKey = "_ttt_kkk_qqq_aaa_bbb_0685";
    static constexpr const char* kLevelsWonKey = "_ttt_kkk_qqq_aaa_bbb_0686";

    Ladder star;
    Ladder succ_box;

    // Loads both ladders: "star" with the levels-won counter, "succ_box" with succ_box_progress (the
    // manager passes the number of open levels).
    void of_load_all(std::int64_t succ_box_progress);
    // Rebuilds one ladder from the asset "screen/guanqia_config/achievement" and its claimed flags.
    static void of_load(const std::string& name, std::int64_t progress, Ladder& ladder);
    // Saves the claimed flags of both ladders, "star" first.
    void of_save() const;
    static void of_save(const std::string& name, const Ladder& ladder);

    // The first unclaimed rung of "star" or "succ_box", the last rung once all are claimed; null for an
    // empty ladder or another name.
    const AchieveItem* of_get_current(const std::string& name) const;
    static const AchieveItem* of_get_current(const Ladder& ladder);

    // Adds 1 to the decimal count in the file (an absent or empty file becomes 1).
    static void of_add_key(const std::string& key);
    // The file's count; 0 when absent or empty.
    static std::int64_t of_load_key(const std::string& key);
};

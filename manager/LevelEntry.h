#pragma once
// One level of a level pack: its file, whether it can be played, and its best stars and score.

#include <cstdint>
#include <string>

class LevelEntry {
public:
    std::string path;              // the level file in the asset tree
    std::int64_t number = 0;       // 1-based
    bool open = false;             // the level can be played
    std::int64_t stars = 0;        // best stars, 0..3
    std::int64_t best_score = 0;   // 1 or more: the level counts as passed
    std::int64_t extra_number = 0; // kept for the progress file only
    bool extra_flag = false;       // kept for the progress file only
    float map_x = 100.0f;          // where the level map puts the level's button
    float map_y = 100.0f;

    // "level_locked.png" when closed, else the picture of 1..3 stars ("level_star0.png" for any other count).
    std::string of_get_star_picture() const;
    // -1 when closed, else 1..3, and 0 for any other count.
    std::int64_t of_get_star_count() const;
};

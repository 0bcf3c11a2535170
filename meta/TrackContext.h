#pragma once
// What every analytics event tells of the player and the level at the moment it is sent, as the game
// manager fills it in.

#include <array>
#include <cstdint>
#include <string>

struct TrackContext {
    std::string pack;          // the current level pack ("001")
    std::int64_t level = 0;    // the current level number, 1-based
    std::int64_t lives = 0;    // after the lives have regenerated for the time passed
    std::int64_t coins = 0;
    std::int64_t money2 = 0;   // the second currency
    // Owned counts of "hammer", "bomb", "same", "beforelineline", "beforebombbomb", "beforesame".
    std::int64_t tool_hammer = 0;
    std::int64_t tool_bomb = 0;
    std::int64_t tool_same = 0;
    std::int64_t tool_beforelineline = 0;
    std::int64_t tool_beforebombbomb = 0;
    std::int64_t tool_beforesame = 0;
    bool treasure_open = false;         // the win-streak treasure is running
    bool little_building_open = false;  // the little-building task is open
    bool ranking_open = false;          // the ranking race is running
    std::string level_timestamp;        // clock seconds at the last level start; "" before the first
    std::int64_t moves_used = 0;
    std::int64_t moves_left = 0;
    std::int64_t moves_total = 0;
    std::int64_t time_used = 0;   // seconds used of a timed level
    std::int64_t time_total = 0;  // 0 for a move level
    std::int64_t continues = 0;   // times the player continued the current level

    // The level target's counts, sent only once there is a level target (after the first level start).
    bool has_level_target = false;
    std::array<std::int64_t, 6> cleared_colors{};  // cleared pieces of colours 0..5
    std::int64_t fired_same = 0;                    // colour bombs fired
    std::int64_t fired_fish = 0;
    std::int64_t fired_bomb = 0;
    std::int64_t fired_line = 0;
    std::int64_t swaps_same_same = 0;  // a colour bomb swapped with a colour bomb
    std::int64_t swaps_same_line = 0;
    std::int64_t swaps_same_bomb = 0;
    std::int64_t swaps_same_fish = 0;
};

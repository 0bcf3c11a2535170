#pragma once
// The two-day ranking race against simulated rivals: its state, its points and its save file. The rivals'
// scores grow with time and with the player's points, and are pulled past a player who plays too slowly
// for the rank. Every operation reads the engine clock itself and draws from rand().

#include "meta/CompetitionRival.h"

#include <cstdint>
#include <string>
#include <vector>

class Competition {
public:
    static constexpr int kRivalCount = 49;
    static constexpr std::int64_t kRaceSeconds = 172800;  // two days
    static constexpr std::int64_t kLowestLevel = 50;

    std::int64_t started_count = 0;    // races started so far
    std::int32_t running = 0;          // 1 while a race runs or waits to be collected
    std::string kind = "line";         // saved and loaded only
    std::int32_t score = 0;            // the player's points in the race
    std::int64_t start_time = 0;       // engine clock, whole seconds
    std::int64_t end_time = 0;         // start + two days
    std::int64_t next_start_time = 0;  // earliest start of the next race
    std::vector<CompetitionRival> rivals;  // kept sorted by score, highest first
    std::vector<std::int32_t> list_one;    // saved and loaded only
    std::vector<std::int32_t> list_two;    // saved and loaded only
    std::int64_t start_level = 0;
    std::int64_t wins = 0;        // levels whose points were added
    std::int64_t last_level = 0;  // level of the last points added
    // Points of the level being played, not yet added. Saved with the race, so that a level won just
    // before the app stops keeps them; change them through the two operations below.
    std::int32_t pending_points = 0;

    // No race waits, the next start time has come, the level is 50 or higher and the name list gives at
    // least one rival.
    bool of_can_start(std::int64_t level) const;
    // Starts a race of up to 49 rivals picked at random from the name list and writes the file. Without a
    // usable name list nothing starts and the answer is false.
    bool of_start(std::int64_t level);
    // Counts a level's points: time growth first, then the points, then every rival that takes part
    // gains up to a bound chosen by the player's pace and rank. Writes the file.
    void of_add_score(std::int32_t points, std::int64_t level);
    // Hands the pending points to of_add_score and empties them, in one write.
    void of_add_pending_score(std::int64_t level);
    // Time growth of the rivals, then, while the race runs, the catch-up of the rivals near a player
    // whose wins lag behind the expected pace. Writes the file only with save set.
    void of_grow_rivals(bool save, std::int64_t level);

    void of_add_pending_points(std::int32_t points);
    void of_clear_pending_points();

    // The player's place from 0: the index of the first rival, in list order, whose score is at most the
    // player's (a tie ranks the player first); the number of rivals when every rival has more.
    std::int64_t of_get_rank() const;
    // A race runs and now lies between its start and end times, both included.
    bool of_is_open() const;
    // A race waits to be collected: its end time has passed.
    bool of_is_finished() const;
    // The prize of the final place of a finished race, which is then closed until a day later; "" (and
    // nothing changes) when there is nothing to collect.
    std::string of_collect_award();

    // Loads "_ttt_kkk_qqq_aaa_bbb_0692"; a short or absent file keeps the current state.
    void of_read();
    // Replaces the file with the race's records.
    void of_write() const;

private:
    void catch_up(std::int64_t level, std::int64_t now);
    void sort_rivals();
};

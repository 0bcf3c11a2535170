#pragma once
// The levels of one level pack with the saved progress of each, and the questions the screens ask of it:
// which level is the last open, the last passed and the next to play.

#include "manager/LevelEntry.h"

#include <cstdint>
#include <string>
#include <vector>

class LevelList {
public:
    std::vector<LevelEntry> entries;  // index 0 is level 1
    std::string boss_list;            // boss level numbers between commas, with a comma at each end
    bool unlock_pending = false;      // a closed level was just opened; the level map shows the unlock

    // pack: the level-pack id ("001"), which names the level files and the progress file.
    explicit LevelList(std::string pack);

    const std::string& pack() const { return pack_; }

    // The most levels a pack can have; a larger "level_count" is cut to this and logged.
    static constexpr std::int64_t kMaxLevels = 100000;

    // Builds the entries and the boss list from the pack's configuration text ("level_count", "boss");
    // only the first level is open. Call once, on a new list.
    void of_init(const std::string& config);
    // Reads the pack's progress file into the entries; a level with a best score opens the next one. A
    // file that is present but holds no progress line is kept aside as its key + ".bad" (and logged), so
    // that the next save starts a new file instead of replacing it.
    void of_load_progress();
    // Replaces the progress file with one line per entry.
    void of_save_progress() const;

    // The highest open index; 0 when none is open.
    int of_get_last_open_index() const;
    // The highest open index with a best score of 1 or more; -1 when none.
    int of_get_last_passed_index() const;
    // The last passed index + 1, at most the last index (-1 for an empty list).
    int of_get_next_play_index() const;
    // True when 0 < index < the number of entries: callers pass the index of a next level.
    bool of_is_valid_index(int index) const;
    // Opens a closed entry and saves: 1; 0 for an open entry or an index outside the list.
    int of_unlock_index(int index);
    bool of_is_boss(std::int64_t level_number) const;

private:
    std::string progress_key() const;
    // One progress line: number, open, stars, best score, extra number, extra flag.
    static std::string progress_line(const LevelEntry& entry);
    void read_progress_line(const std::string& line);

    std::string pack_;
};

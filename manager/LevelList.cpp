/*
 * Builds a pack's level entries from its configuration text and keeps their progress in a text
 * file, one comma-separated line per level. of_init has to run before of_load_progress, because
 * loading only fills entries that exist and drops lines for other numbers. The index queries then
 * scan the entries from the end, and of_unlock_index writes the whole file back at once.
 */
#include "manager/LevelList.h"

#include "common/PF.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

const char* const kProgressKeyPrefix = "_ttt_kkk_qqq_aaa_bbb_0683";
constexpr std::size_t kProgressFields = 6;
// A file this short cannot hold one whole line.
constexpr std::size_t kShortestProgress = 9;

// A line that has the progress line's shape, whether or not its level is in the list.
bool isProgressLine(const std::string& line) {
    // Only the field count and the number are tested, so a line for level 500 in a pack of 100
    // still proves that the file is not damaged.
    const std::vector<std::string> fields = PF::spilt(line, ",");
    return fields.size() >= kProgressFields && PF::decimal(fields[0]) >= 1;
}

// The progress file keeps stars and the extra number as 32-bit values.
std::int64_t decimal32(const std::string& text) {
    // The cast keeps the low 32 bits and does not clamp: 4294967299 becomes 3.
    return static_cast<std::int32_t>(PF::decimal(text));
}

const char* flagText(bool flag) {
    return flag ? "true" : "false";
}

std::string fourDigits(std::int64_t number) {
    // Four digits is a minimum width: 7 gives "0007" and 12345 stays "12345". The buffer holds the
    // longest 64-bit number with its sign and end mark.
    char text[24];
    std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(number));
    return text;
}

}  // namespace

LevelList::LevelList(std::string pack) : pack_(std::move(pack)) {}

void LevelList::of_init(const std::string& config) {
    boss_list = PF::key_format(config, "boss");
    // Line breaks become commas, so "5\n10" ends up as ",5,10,", the form that of_is_boss
    // searches.
    PF::replaceall(boss_list, "\n", ",");
    boss_list = "," + boss_list + ",";

    const std::string prefix = "screen/guanqia_" + pack_ + "/guanqia_" + pack_ + "_";
    const std::int64_t listed = PF::key_decimal(config, "level_count");
    // A count of 0 or less leaves the list empty, which is why the first entry is opened only
    // after a check.
    const std::int64_t count = std::min(listed, kMaxLevels);
    if (listed > kMaxLevels) {
        engine::Log::warn("levels", "pack " + pack_ + " lists " + std::to_string(listed) + " levels; only the first " +
                                        std::to_string(kMaxLevels) + " are kept");
    }
    for (std::int64_t number = 1; number <= count; ++number) {
        LevelEntry entry;
        entry.path = prefix + fourDigits(number) + ".level";
        entry.number = number;
        entries.push_back(std::move(entry));
    }
    if (!entries.empty()) {
        entries.front().open = true;
    }
}

void LevelList::of_load_progress() {
    const std::string text = PF::read_string(progress_key());
    const std::vector<std::string> lines = PF::spilt(text, "\n");
    // A file that holds something but not one progress line is damaged: it is kept for the player
    // rather than overwritten by the next save.
    if (!text.empty() && std::none_of(lines.begin(), lines.end(), isProgressLine)) {
        PF::keep_aside(progress_key());
        return;
    }
    if (text.size() <= kShortestProgress) {
        // Empty text skips the damage test above and ends here, leaving just level 1 open.
        return;
    }
    for (const std::string& line : lines) {
        read_progress_line(line);
    }
    // Runs after all lines are read, so their order in the file does not matter. Writing i + 1 <
    // size keeps an empty list from wrapping the unsigned size below zero.
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        if (entries[i].best_score > 0) {
            entries[i + 1].open = true;
        }
    }
}

void LevelList::read_progress_line(const std::string& line) {
    const std::vector<std::string> fields = PF::spilt(line, ",");
    if (fields.size() < kProgressFields) {
        return;
    }
    const std::int64_t number = PF::decimal(fields[0]);
    if (number < 1 || number > static_cast<std::int64_t>(entries.size())) {
        return;
    }
    // When a number occurs twice, the later line's stars and scores win, while a flag set by
    // either line stays set.
    LevelEntry& entry = entries[static_cast<std::size_t>(number - 1)];
    // A saved flag only ever sets: a level opened by another rule stays open.
    if (fields[1] == "true") {
        entry.open = true;
    }
    entry.stars = decimal32(fields[2]);
    entry.best_score = PF::decimal(fields[3]);
    entry.extra_number = decimal32(fields[4]);
    if (fields[5] == "true") {
        entry.extra_flag = true;
    }
}

void LevelList::of_save_progress() const {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            text += "\n";
        }
        text += progress_line(entries[i]);
    }
    PF::write_string(progress_key(), text);
}

std::string LevelList::progress_line(const LevelEntry& entry) {
    // The field order must match the indexes in read_progress_line. A passed first level could
    // read "1,true,3,4200,0,false".
    return std::to_string(entry.number) + "," + flagText(entry.open) + "," + std::to_string(entry.stars) + "," +
           std::to_string(entry.best_score) + "," + std::to_string(entry.extra_number) + "," +
           flagText(entry.extra_flag);
}

int LevelList::of_get_last_open_index() const {
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
        if (entries[static_cast<std::size_t>(i)].open) {
            return i;
        }
    }
    return 0;
}

int LevelList::of_get_last_passed_index() const {
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0; --i) {
        const LevelEntry& entry = entries[static_cast<std::size_t>(i)];
        if (entry.open && entry.best_score >= 1) {
            return i;
        }
    }
    return -1;
}

// With ten levels, a last passed index of 4 gives 5, and 9 gives 9 again because there is no level
// after it.
int LevelList::of_get_next_play_index() const {
    const int last = static_cast<int>(entries.size()) - 1;
    const int next = of_get_last_passed_index() + 1;
    return next < last ? next : last;
}

bool LevelList::of_is_valid_index(int index) const {
    return index > 0 && index < static_cast<int>(entries.size());
}

int LevelList::of_unlock_index(int index) {
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return 0;
    }
    LevelEntry& entry = entries[static_cast<std::size_t>(index)];
    // An open entry returns before the save, so repeated calls do not rewrite the file.
    if (entry.open) {
        return 0;
    }
    entry.open = true;
    of_save_progress();
    return 1;
}

bool LevelList::of_is_boss(std::int64_t level_number) const {
    // The commas on both sides keep level 1 from matching inside ",10,".
    return boss_list.find("," + std::to_string(level_number) + ",") != std::string::npos;
}

std::string LevelList::progress_key() const {
    return kProgressKeyPrefix + pack_;
}

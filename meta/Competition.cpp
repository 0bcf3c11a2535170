/*
 * Runs the ranking race as one state object: a start draws the rivals, a growth pass moves their
 * scores with time, and adding points runs such a pass before the player's own score changes. The
 * wins expected by now steer both directions: a player behind them is overtaken in catch_up, while
 * one who keeps up at a low enough rank meets smaller gains from gainBound. of_get_rank relies on
 * the descending order of the rivals, so the operations that change scores sort before they
 * return.
 */
#include "meta/Competition.h"

#include "common/PF.h"
#include "engine/Clock.h"
#include "meta/CompetitionNames.h"

#include <algorithm>
#include <cstdlib>

namespace {

const char* const kSaveKey = "_ttt_kkk_qqq_aaa_bbb_0692";
const char* const kStartedCount = "_qqq_ttt_item_rrr_0695";
const char* const kRunning = "_qqq_ttt_item_rrr_0697";
const char* const kKind = "_qqq_ttt_item_rrr_0698";
const char* const kScore = "_qqq_ttt_item_rrr_0741";
const char* const kStartTime = "_qqq_ttt_item_rrr_0713";
const char* const kEndTime = "_qqq_ttt_item_rrr_0737";
const char* const kNextStartTime = "_qqq_ttt_item_rrr_0721";
const char* const kRivals = "_qqq_ttt_item_rrr_0736";
const char* const kListOne = "_qqq_ttt_item_rrr_0708";
const char* const kListTwo = "_qqq_ttt_item_rrr_0743";
const char* const kStartLevel = "_qqq_ttt_item_rrr_0738";
const char* const kWins = "_qqq_ttt_item_rrr_0742";
const char* const kLastLevel = "_qqq_ttt_item_rrr_0709";
const char* const kPendingPoints = "_qqq_ttt_item_rrr_0725";

constexpr std::int64_t kDay = 86400;
// A new race may start three days after the last start, or one day after collecting.
constexpr std::int64_t kRestartAfterStart = 3 * kDay;
constexpr std::int64_t kRestartAfterCollect = kDay;

std::int64_t now() {
    return engine::Clock::wholeSeconds();
}

// From 0 up to 0.9999 and never 1, which keeps a trailing rival in catch_up from exceeding the
// player's score.
float randomFraction() {
    return static_cast<float>(std::rand() % 10000) / 10000.0f;
}

// The first two races step their rivals every two hours; later ones faster. Each rival made steps 300 s
// slower than the one before.
std::int64_t baseStepSeconds(std::int64_t started_count) {
    return started_count <= 2 ? 7200 : 4800;
}
constexpr std::int64_t kStepSpread = 300;

// The most a rival gains in one growth step, by the player's level.
int growthBound(std::int64_t level) {
    if (level <= 49) {
        return 30;
    }
    if (level <= 99) {
        return 28;
    }
    if (level <= 149) {
        return 26;
    }
    return level <= 199 ? 22 : 20;
}

// The wins a player is expected to have after some time of the race.
struct Pace {
    std::int64_t per_day;
    std::int64_t elapsed;

    static Pace of(std::int64_t level, std::int64_t elapsed) {
        return {level <= 100 ? 20 : (level <= 200 ? 18 : 16), elapsed};
    }
    // A share of the pace, truncated; the full pace is counted in whole numbers.
    std::int64_t limit(double share) const {
        if (share >= 1.0) {
            // Whole division: at 20 wins a day the limit stays 0 for the first 4319 seconds, so a
            // player without a win is not behind yet.
            return per_day * elapsed / kDay;
        }
        return static_cast<std::int64_t>(share * static_cast<double>(per_day) * static_cast<double>(elapsed) /
                                         static_cast<double>(kDay));
    }
};

// A player at a rank within [lowest, highest] who lags behind the share of the pace sees the first
// `leaders` rivals pass them and the others fall to base + spread * u of the player's score.
struct CatchUp {
    std::int64_t lowest_rank;
    std::int64_t highest_rank;
    double pace_share;
    std::size_t leaders;
    float base;
    float spread;
};
// Each entry's leaders is its highest rank plus one, so with enough rivals the player lands just
// below the band: rank 0 goes to 1, ranks 1 to 5 to 6, ranks 6 to 10 to 11. From rank 11 on no
// entry applies.
const CatchUp kCatchUps[] = {
    {0, 0, 1.0, 1, 0.3f, 0.7f},
    {1, 5, 0.9, 6, 0.2f, 0.8f},
    {6, 10, 0.8, 11, 0.1f, 0.9f},
};

// Having reached a share of the pace, a player at this rank or lower lets the rivals gain only a little.
struct GainBand {
    double pace_share;
    std::int64_t slow_rank;
};
// Searched from the highest share down; the first share reached decides. With the 0.6 entry in
// front, a player at full pace would be judged by rank 21 instead of rank 1.
const GainBand kGainBands[] = {{1.0, 1}, {0.9, 6}, {0.8, 11}, {0.7, 16}, {0.6, 21}};

// The result is used as rand() % bound, so 5 means gains of 0 to 4. With 12 points high is 30 and
// low 10; with 40 points they are 50 and 15. At level 80, half a day in, full pace is 10 wins: a
// player with 9 matches the second band, where rank 6 gets low and rank 5 gets high.
int gainBound(std::int32_t points, std::int64_t wins, std::int64_t rank, const Pace& pace, bool finished) {
    if (points <= 0) {
        return finished ? 0 : 5;
    }
    const int high = std::max(points, 20) + 10;
    const int low = points > 15 ? 15 : 10;
    for (const GainBand& band : kGainBands) {
        if (wins >= pace.limit(band.pace_share)) {
            return rank >= band.slow_rank ? low : high;
        }
    }
    return high;
}

// The prize of a final place (0 for the first).
const char* prize(std::int64_t rank) {
    if (rank <= 0) {
        return "life_unlimited,12;coin_big,300;beforelineline,2;beforebombbomb,2;beforesame,2";
    }
    if (rank == 1) {
        return "life_unlimited,6;coin_big,300;beforelineline,2;beforebombbomb,2";
    }
    if (rank == 2) {
        return "life_unlimited,6;coin_big,200;beforelineline,1;beforebombbomb,1";
    }
    return rank <= 9 ? "life_unlimited,3;coin_big,200" : "life_unlimited,1;coin_little,50";
}

// Up to `count` lines taken at random without repetition, in the order taken.
std::vector<std::string> pick(std::vector<std::string> candidates, std::size_t count) {
    std::vector<std::string> picked;
    while (picked.size() < count && !candidates.empty()) {
        // The drawn line is erased, so it cannot be drawn again; a short list ends the loop early.
        const auto index = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(std::rand()) % candidates.size());
        picked.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
    return picked;
}

std::int32_t number32(const std::string& text, const char* key) {
    return static_cast<std::int32_t>(PF::key_decimal(text, key));
}

// The race's file has one more line break after every record.
template <typename T>
std::string record(const char* key, const T& value) {
    return PF::create_key(key, value) + "\n";
}

std::string listText(const std::vector<std::int32_t>& list) {
    std::string text;
    for (const std::int32_t value : list) {
        text += std::to_string(value) + ",";
    }
    return text;
}

std::vector<std::int32_t> readList(const std::string& text, const char* key) {
    std::vector<std::int32_t> list;
    for (const std::string& piece : PF::spilt(PF::key_saved_text(text, key), ",")) {
        if (!piece.empty()) {
            list.push_back(static_cast<std::int32_t>(PF::decimal(piece)));
        }
    }
    return list;
}

std::string rivalsText(const std::vector<CompetitionRival>& rivals) {
    std::string text;
    for (const CompetitionRival& rival : rivals) {
        text += rival.of_to_line() + "\n";
    }
    return text;
}

std::vector<CompetitionRival> readRivals(const std::string& text) {
    std::vector<CompetitionRival> rivals;
    for (const std::string& line : PF::spilt(PF::key_saved_text(text, kRivals), "\n")) {
        CompetitionRival rival;
        if (!line.empty() && rival.of_from_line(line)) {
            rivals.push_back(rival);
        }
    }
    return rivals;
}

}  // namespace

bool Competition::of_can_start(std::int64_t level) const {
    // running stays 1 past the end time until of_collect_award clears it, so an uncollected race
    // blocks a new one. The name list comes last, so the asset is read only when the other
    // conditions hold.
    return running != 1 && next_start_time <= now() && level >= kLowestLevel &&
           !CompetitionNames::of_read().empty();
}

bool Competition::of_start(std::int64_t level) {
    // Read before any field changes, so a false answer leaves the previous race untouched.
    const std::vector<std::string> candidates = CompetitionNames::of_read();
    if (candidates.empty()) {
        return false;
    }
    const std::int64_t started = now();
    started_count += 1;
    running = 1;
    kind = "line";
    start_time = started;
    end_time = started + kRaceSeconds;
    next_start_time = started + kRestartAfterStart;
    start_level = level;
    wins = 0;
    last_level = level;
    score = 0;
    const std::int64_t base_step = baseStepSeconds(started_count);
    rivals.clear();
    for (const std::string& line : pick(candidates, kRivalCount)) {
        const std::vector<std::string> parts = PF::spilt(line, ",");
        CompetitionRival rival;
        // CompetitionNames::of_read lets through only lines with at least three parts, so these
        // indexes exist.
        rival.name = parts[0];
        rival.avatar = parts[1];
        rival.country = parts[2];
        rival.score = std::rand() % 30;
        // rivals.size() is the number made so far: in the first race a full field has steps from
        // 7200 to 7200 + 48 * 300 = 21600 seconds.
        rival.step_seconds = base_step + kStepSpread * static_cast<std::int64_t>(rivals.size());
        rival.last_update = started;
        rival.chance = 50 + std::rand() % 50;
        rivals.push_back(rival);
    }
    sort_rivals();
    of_write();
    return true;
}

void Competition::of_grow_rivals(bool save, std::int64_t level) {
    const std::int64_t time = now();
    const int bound = growthBound(level);
    for (CompetitionRival& rival : rivals) {
        // A rival that misses its roll keeps its last_update, so the skipped time still counts at
        // its next successful roll.
        if (std::rand() % 100 >= rival.chance) {
            continue;
        }
        // Time after the race adds nothing: the span is cut at end_time and turns negative once
        // last_update lies past it. With steps of 7200, a span of 21600 holds three steps and
        // gives two random gains.
        const std::int64_t passed = std::min(end_time, time) - rival.last_update;
        if (passed >= 1 && rival.step_seconds >= 1) {
            // The step under way does not count yet.
            for (std::int64_t step = passed / rival.step_seconds; step > 1; --step) {
                rival.score += std::rand() % bound;
            }
        }
        rival.last_update = time;
    }
    // Catch-up stops with the race, so it cannot lower a place that waits to be collected.
    if (time < end_time) {
        catch_up(level, time);
    }
    sort_rivals();
    if (save) {
        of_write();
    }
}

void Competition::catch_up(std::int64_t level, std::int64_t time) {
    const std::int64_t rank = of_get_rank();
    for (const CatchUp& band : kCatchUps) {
        if (rank < band.lowest_rank || rank > band.highest_rank) {
            continue;
        }
        // At level 80, half a day in, rank 3 is measured against 0.9 of 10 wins: 9 wins leave the
        // rivals alone, 8 trigger the catch-up.
        if (rivals.empty() || wins >= Pace::of(level, time - start_time).limit(band.pace_share)) {
            return;
        }
        for (std::size_t i = 0; i < rivals.size(); ++i) {
            if (i < band.leaders) {
                // Scores are replaced, not raised. For rank 3 and 200 points the first six rivals
                // get 210 to 259 and the others 40 to 199; the caller sorts afterwards.
                rivals[i].score = score + 10 + std::rand() % 50;
            } else {
                const float share = band.base + band.spread * randomFraction();
                rivals[i].score = static_cast<std::int32_t>(static_cast<float>(score) * share);
            }
        }
        return;
    }
}

void Competition::of_add_score(std::int32_t points, std::int64_t level) {
    // Not saved here because this method writes once at its end. The pass still sees the old wins
    // and score, and leaves the rivals sorted for the rank lookup below.
    of_grow_rivals(false, level);
    const std::int64_t time = now();
    if (points >= 1) {
        wins += 1;
        last_level = level;
        score += points;
    }
    const int bound =
        gainBound(points, wins, of_get_rank(), Pace::of(level, time - start_time), end_time < time);
    for (CompetitionRival& rival : rivals) {
        if (std::rand() % 100 < rival.chance) {
            rival.score += bound > 0 ? std::rand() % bound : 0;
            rival.last_update = time;
        }
    }
    sort_rivals();
    of_write();
}

void Competition::of_add_pending_score(std::int64_t level) {
    const std::int32_t points = pending_points;
    // Emptied before the call because of_add_score writes the file: the points are then saved
    // once, in score, and not a second time as pending.
    pending_points = 0;
    of_add_score(points, level);
}

void Competition::of_add_pending_points(std::int32_t points) {
    if (points != 0) {
        pending_points += points;
        of_write();
    }
}

void Competition::of_clear_pending_points() {
    if (pending_points != 0) {
        pending_points = 0;
        of_write();
    }
}

std::int64_t Competition::of_get_rank() const {
    // Needs the rivals sorted highest first. With scores 90, 70, 70, 40 and a player at 70, the
    // first match is index 1.
    const auto first_beaten = std::find_if(rivals.begin(), rivals.end(),
                                           [this](const CompetitionRival& rival) { return rival.score <= score; });
    return first_beaten - rivals.begin();
}

bool Competition::of_is_open() const {
    const std::int64_t time = now();
    return running == 1 && start_time <= time && time <= end_time;
}

bool Competition::of_is_finished() const {
    // Strictly after the end: at end_time itself the race is still open, so it is never open and
    // finished at once.
    return running == 1 && end_time < now();
}

std::string Competition::of_collect_award() {
    if (!of_is_finished()) {
        return "";
    }
    const std::string award = prize(of_get_rank());
    // From here of_is_finished answers false, so a second call returns "" and the prize is handed
    // out once.
    running = 0;
    // Replaces the time set at the start, so a late collection moves the next race back.
    next_start_time = now() + kRestartAfterCollect;
    of_write();
    return award;
}

void Competition::sort_rivals() {
    std::stable_sort(rivals.begin(), rivals.end(),
                     [](const CompetitionRival& a, const CompetitionRival& b) { return a.score > b.score; });
}

void Competition::of_read() {
    const std::string text = PF::read_string(kSaveKey);
    if (text.size() < 10) {
        return;
    }
    started_count = PF::key_decimal(text, kStartedCount);
    running = number32(text, kRunning);
    kind = PF::key_saved_text(text, kKind);
    score = number32(text, kScore);
    start_time = PF::key_decimal(text, kStartTime);
    end_time = PF::key_decimal(text, kEndTime);
    next_start_time = PF::key_decimal(text, kNextStartTime);
    rivals = readRivals(text);
    list_one = readList(text, kListOne);
    list_two = readList(text, kListTwo);
    start_level = PF::key_decimal(text, kStartLevel);
    wins = PF::key_decimal(text, kWins);
    last_level = PF::key_decimal(text, kLastLevel);
    pending_points = number32(text, kPendingPoints);
}

void Competition::of_write() const {
    PF::write_string(kSaveKey, record(kStartedCount, started_count) + record(kRunning, running) +
                                   record(kKind, kind) + record(kScore, score) + record(kStartTime, start_time) +
                                   record(kEndTime, end_time) + record(kNextStartTime, next_start_time) +
                                   record(kRivals, rivalsText(rivals)) + record(kListOne, listText(list_one)) +
                                   record(kListTwo, listText(list_two)) + record(kStartLevel, start_level) +
                                   record(kWins, wins) + record(kLastLevel, last_level) +
                                   record(kPendingPoints, pending_points));
}

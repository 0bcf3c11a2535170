#include "meta/Competition.h"

#include "common/PF.h"
#include "engine/Clock.h"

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

bool Competition::of_is_open() const {
    const std::int64_t now = engine::Clock::wholeSeconds();
    return running == 1 && start_time <= now && now <= end_time;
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
}

void Competition::of_write() const {
    PF::write_string(kSaveKey, record(kStartedCount, started_count) + record(kRunning, running) +
                                   record(kKind, kind) + record(kScore, score) + record(kStartTime, start_time) +
                                   record(kEndTime, end_time) + record(kNextStartTime, next_start_time) +
                                   record(kRivals, rivalsText(rivals)) + record(kListOne, listText(list_one)) +
                                   record(kListTwo, listText(list_two)) + record(kStartLevel, start_level) +
                                   record(kWins, wins) + record(kLastLevel, last_level));
}

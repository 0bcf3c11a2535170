#include "meta/BoxTreasure.h"

#include "common/PF.h"

#include <cstdlib>
#include <utility>

namespace {

const char* const kStart = "_qqq_ttt_item_rrr_0713";
const char* const kEnd = "_qqq_ttt_item_rrr_0737";
const char* const kLastPassed = "_qqq_ttt_item_rrr_0744";
const char* const kStreak = "_qqq_ttt_item_rrr_0716";
const char* const kLastStarted = "_qqq_ttt_item_rrr_0724";

}  // namespace

BoxTreasure::BoxTreasure(std::string save_key) : save_key(std::move(save_key)) {}

void BoxTreasure::of_load() {
    const std::string text = PF::read_string(save_key);
    if (text.size() <= 9) {
        return;
    }
    start_time = PF::key_decimal(text, kStart);
    end_time = PF::key_decimal(text, kEnd);
    last_passed = static_cast<std::int32_t>(PF::key_decimal(text, kLastPassed));
    streak = static_cast<std::int32_t>(PF::key_decimal(text, kStreak));
    last_started = static_cast<std::int32_t>(PF::key_decimal(text, kLastStarted));
    if (last_started != last_passed) {
        streak = 0;
    }
}

void BoxTreasure::of_save() const {
    PF::write_string(save_key, PF::create_key(kStart, start_time) + PF::create_key(kEnd, end_time) +
                                   PF::create_key(kLastPassed, last_passed) + PF::create_key(kStreak, streak) +
                                   PF::create_key(kLastStarted, last_started));
}

// PlayerItems: the items file, lives, timers and the daily sign-in.

#include "manager/PlayerItems.h"

#include "common/PF.h"
#include "common/PFJava.h"
#include "engine/Clock.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "manager/Saturate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

namespace {

// These strings are the record tags in the items file. Changing one makes the value in existing
// saves unreachable, since read_records looks it up by the same tag.
const char* const kCoins = "_qqq_ttt_item_rrr_0707";
const char* const kMoney2 = "_qqq_ttt_item_rrr_0710";
const char* const kLives = "_qqq_ttt_item_rrr_0711";
const char* const kLastLifeTime = "_qqq_ttt_item_rrr_0700";
const char* const kLastFreeSpin = "_qqq_ttt_item_rrr_0703";
const char* const kDiscountEnd = "_qqq_ttt_item_rrr_0712";
const char* const kUnlimitedEnd = "_qqq_ttt_item_rrr_0714";
const char* const kBoughtAmount = "_qqq_ttt_item_rrr_0715";
const char* const kContinueWait = "_qqq_ttt_item_rrr_0694";
const char* const kShopOpens = "_qqq_ttt_item_rrr_0718";
const char* const kBuyAttempts = "_qqq_ttt_item_rrr_0702";
const char* const kRolesOwned = "_qqq_ttt_item_rrr_0706";
const char* const kRoleSelected = "_qqq_ttt_item_rrr_0719";
// of_load uses this list to recognise an items file: one complete record from it is enough. The
// tools' own records are not in it.
const char* const kRecords[] = {kCoins,         kMoney2,    kLives,        kLastLifeTime, kLastFreeSpin,
                                kDiscountEnd,   kUnlimitedEnd, kBoughtAmount, kContinueWait, kShopOpens,
                                kBuyAttempts,   kRolesOwned, kRoleSelected};

// The sign-in records live in a separate file under kSignInKey, so starting the items file anew
// leaves the streak alone.
const char* const kSignedDay = "_qqq_ttt_item_rrr_0720";
const char* const kSignStreak = "_qqq_ttt_item_rrr_0701";

const char* const kDefaultRole = "role1";
const char* const kLogTag = "save";

// An items file this short holds no record.
constexpr std::size_t kNewPlayerLength = 19;
// A sign-in file this short holds no record.
constexpr std::size_t kNoSignInLength = 9;
constexpr std::int64_t kSpinSeconds = 300;
constexpr std::int64_t kSecondsPerHour = 3600;

// One day's reward. The table below is indexed by day - 1, so day 3 gives 3 coins and 3 lives.
struct SignInGrant {
    std::int64_t coins;
    std::int64_t lives;
};
// Days 1 to 7 of the sign-in streak.
const SignInGrant kSignInGrants[] = {{0, 2}, {2, 2}, {3, 3}, {3, 6}, {3, 9}, {4, 12}, {5, 15}};

std::int64_t now() {
    return engine::Clock::wholeSeconds();
}

std::string role(const std::string& text, const char* key) {
    const std::string value = PF::key_saved_text(text, key);
    // A value of two characters or fewer counts as missing and gives the default role.
    return value.size() <= 2 ? kDefaultRole : value;
}

double floating(const std::string& text, const char* key) {
    const double value = std::strtod(PF::key(text, key).c_str(), nullptr);
    // NaN is turned into 0 here because the range checks of the callers would let it through:
    // every comparison with it is false.
    return std::isnan(value) ? 0 : value;
}

// The number truncated toward zero, held to the 64-bit range.
std::int64_t truncatedInt64(double value) {
    // 2^63 is exact as a double, while the largest 64-bit integer is not. Converting a double
    // outside the integer range is undefined, so both ends are tested before the cast.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (value >= kTwoTo63) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -kTwoTo63) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

// Asks for the tag twice, before and after the value, so a file cut off inside its only record
// does not count as holding one.
bool hasRecord(const std::string& text, const char* key) {
    const std::string tag = std::string("[") + key + "]";
    const std::size_t first = text.find(tag);
    return first != std::string::npos && text.find(tag, first + tag.size()) != std::string::npos;
}

// "%01d:%02d" below an hour, "%01d:%02d:%02d" from an hour on.
std::string countdown(std::int64_t seconds) {
    char text[48];
    // 65 gives "1:05", 3599 gives "59:59" and 3600 gives "1:00:00".
    if (seconds <= 3599) {
        std::snprintf(text, sizeof text, "%01lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%01lld:%02lld:%02lld", static_cast<long long>(seconds / kSecondsPerHour),
                      static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    }
    return text;
}

}  // namespace

PlayerItems::PlayerItems() : buy_points(BuyPoint::of_catalogue()) {
    // The first argument also names the tool's save record, so renaming a tool loses the pieces a
    // player owns. A tool with no record in an older file keeps its starting count.
    tools.push_back(std::make_unique<MagicTool>("hammer", 1200, 3, "clear one"));
    tools.push_back(std::make_unique<MagicTool>("bomb", 1500, 3, "clear cross region"));
    tools.push_back(std::make_unique<MagicTool>("same", 1500, 3, "clear same color"));
    tools.push_back(std::make_unique<MagicTool>("beforelineline", 1000, 3, "get 2 lines"));
    tools.push_back(std::make_unique<MagicTool>("beforesame", 1000, 3, "get one same"));
    tools.push_back(std::make_unique<MagicTool>("beforebombbomb", 1200, 3, "get two bombs"));
}

void PlayerItems::of_save() const {
    // Writes the complete state each time. A value added here also has to be read in read_records,
    // or it is lost at the next start.
    std::string text = PF::create_key(kCoins, coins) + PF::create_key(kMoney2, money2) +
                       PF::create_key(kLives, lives) + PF::create_key(kLastLifeTime, last_life_time) +
                       PF::create_key(kLastFreeSpin, last_free_spin) + PF::create_key(kDiscountEnd, discount_end) +
                       PF::create_key(kUnlimitedEnd, unlimited_end) + PF::create_key(kBoughtAmount, bought_amount) +
                       PF::create_key(kContinueWait, continue_wait) + PF::create_key(kShopOpens, shop_opens) +
                       PF::create_key(kBuyAttempts, buy_attempts) + PF::create_key(kRolesOwned, roles_owned) +
                       PF::create_key(kRoleSelected, role_selected);
    for (const auto& tool : tools) {
        text += tool->of_save_line();
    }
    PF::write_string(save_key, text);
}

void PlayerItems::of_load() {
    std::error_code error;
    // Asked apart from the reading, so that a new player with no file can be told from one whose
    // file is damaged. The error argument keeps a file system failure from throwing; it then
    // counts as not present.
    const bool present = std::filesystem::exists(engine::FileUtils::instance().writablePath() + save_key, error);
    const std::string text = PF::read_string(save_key);
    const bool readable = text.size() > kNewPlayerLength &&
                          std::any_of(std::begin(kRecords), std::end(kRecords),
                                      [&text](const char* key) { return hasRecord(text, key); });
    if (readable) {
        read_records(text);
        return;
    }
    // The file has to be moved before of_save below, which writes to the same name.
    if (present) {
        keep_damaged_file();
    }
    // A new player's wait for the free spin starts now, so the first one comes after 300 seconds.
    last_free_spin = now();
    of_save();
}

void PlayerItems::read_records(const std::string& text) {
    coins = PF::key_decimal(text, kCoins);
    money2 = PF::key_decimal(text, kMoney2);
    // Negative lives are raised to 0, but there is no upper limit here: sign-in rewards may take
    // lives above max_lives, and that surplus has to survive a restart.
    lives = std::max<std::int64_t>(PF::key_decimal(text, kLives), 0);
    last_life_time = PF::key_decimal(text, kLastLifeTime);
    last_free_spin = PF::key_decimal(text, kLastFreeSpin);
    discount_end = PF::key_decimal(text, kDiscountEnd);
    unlimited_end = PF::key_decimal(text, kUnlimitedEnd);
    // The text may hold a number too large for a float, and converting that is undefined, so it is
    // clamped as a double first.
    bought_amount = static_cast<float>(std::clamp<double>(floating(text, kBoughtAmount), -FLT_MAX, FLT_MAX));
    continue_wait = truncatedInt64(floating(text, kContinueWait));
    shop_opens = PF::key_decimal(text, kShopOpens);
    buy_attempts = PF::key_decimal(text, kBuyAttempts);
    roles_owned = role(text, kRolesOwned);
    role_selected = role(text, kRoleSelected);
    for (const auto& tool : tools) {
        tool->of_load(text);
    }
}

void PlayerItems::keep_damaged_file() const {
    const std::string path = engine::FileUtils::instance().writablePath() + save_key;
    const std::string backup = path + ".bad";
    std::error_code error;
    // Renaming replaces an earlier backup of the same name. A failure is reported through error
    // and logged, and the game goes on either way.
    std::filesystem::rename(path, backup, error);
    if (error) {
        engine::Log::error(kLogTag, "the items file " + path + " is damaged and could not be kept aside as " +
                                        backup + " (" + error.message() + "); the player starts anew");
    } else {
        engine::Log::warn(kLogTag, "the items file " + path + " is damaged; kept aside as " + backup +
                                       "; the player starts anew");
    }
}

// Pulls start times that lie ahead of the clock back to now, as happens when the clock was set
// forward and then back. With a start at 5000 and a clock at 2000, a player would otherwise wait
// 3000 seconds extra. It saves only when something changed.
void PlayerItems::take_back_future_times() {
    const std::int64_t time = now();
    if (last_life_time <= time && last_free_spin <= time) {
        return;
    }
    last_life_time = std::min(last_life_time, time);
    last_free_spin = std::min(last_free_spin, time);
    of_save();
}

int PlayerItems::of_refresh_life() {
    take_back_future_times();
    const std::int64_t time = now();
    if (lives >= max_lives) {
        // With full lives the start time follows the clock, so the wait for a new life begins when
        // one is used, not earlier. This alone is not saved.
        last_life_time = time;
        return 0;
    }
    const std::int64_t earned = earned_lives(time);
    if (earned <= 0) {
        return 0;
    }
    lives += earned;
    if (lives < max_lives) {
        // The part of a period already waited carries over.
        last_life_time += earned * life_seconds;
    } else {
        lives = max_lives;
        last_life_time = time;
    }
    of_save();
    return 1;
}

// Gives the count that of_refresh_life would reach without storing anything. Since it does not
// correct a start time in the future, negative earnings are held at 0. Lives above the maximum are
// returned as they are.
std::int64_t PlayerItems::of_lives_now() const {
    if (lives >= max_lives) {
        return lives;
    }
    return std::min(lives + std::max<std::int64_t>(earned_lives(now()), 0), max_lives);
}

std::int64_t PlayerItems::earned_lives(std::int64_t time) const {
    // Truncated toward zero: a clock set back gives nothing.
    return saturated_sub(time, last_life_time) / life_seconds;
}

int PlayerItems::of_use_life() {
    // Refreshing first credits lives earned in the meantime and, when lives are full, starts the
    // waiting period at this moment.
    of_refresh_life();
    const bool unlimited = is_life_unlimited();
    // Decided before the subtraction: with one life left the result is 1 and lives becomes 0. With
    // none left lives stays 0 and the result is 0.
    const bool had_life = unlimited || lives > 0;
    lives = unlimited ? std::max<std::int64_t>(lives, 0) : std::max<std::int64_t>(lives - 1, 0);
    of_save();
    return had_life ? 1 : 0;
}

bool PlayerItems::is_life_unlimited() const {
    // The end second still counts as unlimited, so the countdown can reach "0:00".
    return unlimited_end >= now();
}

std::string PlayerItems::of_get_life_second_string(const std::string& language) {
    take_back_future_times();
    const std::int64_t time = now();
    // Unlimited time takes priority over the wait for the next life, and the letter appears only
    // when neither countdown applies.
    if (is_life_unlimited()) {
        return countdown(unlimited_end - time);
    }
    if (lives < max_lives) {
        const std::int64_t waited = saturated_sub(time, last_life_time);
        // Once the wait is over this stays at "0:00" until of_refresh_life adds the life, since
        // nothing is credited here.
        return countdown(std::max<std::int64_t>(life_seconds - waited, 0));
    }
    return language == "zh" ? "M" : "F";
}

bool PlayerItems::can_spin_free() {
    take_back_future_times();
    // In whole seconds, more than 299 means that 300 have passed.
    return saturated_sub(now(), last_free_spin) > kSpinSeconds - 1;
}

std::string PlayerItems::of_get_spin_time_string() {
    take_back_future_times();
    const std::int64_t left = kSpinSeconds - saturated_sub(now(), last_free_spin);
    // After 240 seconds this gives "1:00", at exactly 300 it gives "0:00", and from 301 on "R".
    return left < 0 ? "R" : countdown(left);
}

bool PlayerItems::is_discount_on() const {
    // The end second itself no longer belongs to the discount.
    return now() < discount_end;
}

std::string PlayerItems::of_get_discount_time_string() const {
    const std::int64_t time = now();
    return countdown(discount_end > time ? discount_end - time : 0);
}

void PlayerItems::of_add_life_free(std::int64_t hours) {
    // Extends from the later of the current end and now: 6 hours added with 2 remaining make 8,
    // while an expired period counts from now. Nothing is saved here, so the caller has to call
    // of_save.
    unlimited_end = saturated_add(std::max(unlimited_end, now()), saturated_mul(hours, kSecondsPerHour));
    if (lives < max_lives) {
        lives = max_lives;
    }
}

void PlayerItems::of_add_coins(std::int64_t amount) {
    // Changes memory only; of_sign_today, for one, saves afterwards.
    coins = saturated_add(coins, amount);
}

// Gives the streak day that signing now would count as, or -1 when today is already signed. It
// changes nothing, so it can be asked at any time.
int PlayerItems::of_get_sign_day() const {
    const std::string text = PF::read_string(kSignInKey);
    if (text.size() <= kNoSignInLength) {
        return 1;
    }
    const std::int64_t last = PF::key_decimal(text, kSignedDay);
    const std::string streak = PF::key(text, kSignStreak);
    // The file stores the day last signed, so the next one is that plus 1; a missing streak gives
    // day 1.
    const std::int64_t day = streak.empty() ? 1 : saturated_add(PF::decimal(streak), 1);
    if (last == PFJava::of_get_today_number()) {
        return -1;
    }
    // A stored 6 from yesterday gives 7, while a stored 7 gives 8 and falls through to day 1. A
    // skipped day also starts over.
    if (last == PFJava::of_get_yesterday_number() && day < 8) {
        // Together with the test for day < 8 this keeps the result within 1 to 7, which
        // of_sign_today relies on for its table index.
        return static_cast<int>(std::max<std::int64_t>(day, 1));
    }
    return 1;
}

int PlayerItems::of_sign_today() {
    const int day = of_get_sign_day();
    if (day < 0) {
        return -1;
    }
    // The day is recorded before the reward is given, so a stop between the two files cannot lead
    // to a second reward for the same day.
    PF::write_string(kSignInKey, PF::create_key(kSignedDay, PFJava::of_get_today_number()) +
                                     PF::create_key(kSignStreak, day));
    const SignInGrant& grant = kSignInGrants[day - 1];
    of_add_coins(grant.coins);
    // Lives may rise above max_lives here; of_refresh_life and of_lives_now leave such a surplus
    // in place.
    lives = saturated_add(lives, grant.lives);
    of_save();
    return day;
}

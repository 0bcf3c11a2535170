#include "manager/PlayerItems.h"

#include "common/PF.h"
#include "engine/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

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

const char* const kDefaultRole = "role1";
const char* const kDefaultSelect = "beforelineline,beforesame,beforebombbomb";
const char* const kDefaultGaming = "hammer,bomb";

// An items file this short holds no record: the player is new.
constexpr std::size_t kNewPlayerLength = 19;

std::string role(const std::string& text, const char* key) {
    const std::string value = PF::key_saved_text(text, key);
    return value.size() <= 2 ? kDefaultRole : value;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::int64_t now() {
    return engine::Clock::wholeSeconds();
}

}  // namespace

PlayerItems::PlayerItems() {
    tools.push_back(std::make_unique<MagicTool>("hammer", 1200, 3, "clear one"));
    tools.push_back(std::make_unique<MagicTool>("bomb", 1500, 3, "clear cross region"));
    tools.push_back(std::make_unique<MagicTool>("same", 1500, 3, "clear same color"));
    tools.push_back(std::make_unique<MagicTool>("beforelineline", 1000, 3, "get 2 lines"));
    tools.push_back(std::make_unique<MagicTool>("beforesame", 1000, 3, "get one same"));
    tools.push_back(std::make_unique<MagicTool>("beforebombbomb", 1200, 3, "get two bombs"));
}

void PlayerItems::of_save() const {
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
    const std::string text = PF::read_string(save_key);
    if (text.size() <= kNewPlayerLength) {
        last_free_spin = now();
        of_save();
        return;
    }
    coins = PF::key_decimal(text, kCoins);
    money2 = PF::key_decimal(text, kMoney2);
    lives = PF::key_decimal(text, kLives);
    last_life_time = PF::key_decimal(text, kLastLifeTime);
    last_free_spin = PF::key_decimal(text, kLastFreeSpin);
    discount_end = PF::key_decimal(text, kDiscountEnd);
    unlimited_end = PF::key_decimal(text, kUnlimitedEnd);
    bought_amount = static_cast<float>(std::strtod(PF::key(text, kBoughtAmount).c_str(), nullptr));
    const double wait = std::strtod(PF::key(text, kContinueWait).c_str(), nullptr);
    continue_wait = static_cast<std::int64_t>(std::fmin(std::fmax(wait, -1e18), 1e18));
    shop_opens = PF::key_decimal(text, kShopOpens);
    buy_attempts = PF::key_decimal(text, kBuyAttempts);
    roles_owned = role(text, kRolesOwned);
    role_selected = role(text, kRoleSelected);
    for (const auto& tool : tools) {
        tool->of_load(text);
    }
}

void PlayerItems::of_use_life() {
    of_refresh_life();
    if (unlimited_end < engine::Clock::wholeSeconds()) {
        lives = std::max<std::int64_t>(lives - 1, 0);
    } else {
        lives = std::max<std::int64_t>(lives, 0);
    }
    of_save();
}

int PlayerItems::of_refresh_life() {
    const std::int64_t time = now();
    if (lives >= max_lives) {
        last_life_time = time;
        return 0;
    }
    // Truncated toward zero: a clock set back gives nothing.
    const std::int64_t earned = (time - last_life_time) / life_seconds;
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

void PlayerItems::of_set_level_config(const std::string& level_text) {
    std::string select = PF::key_format(level_text, "magic_select");
    if (select.empty()) {
        select = kDefaultSelect;
    }
    std::string gaming = PF::key_format(level_text, "magic_gaming");
    if (gaming.empty()) {
        gaming = kDefaultGaming;
    }
    // A plain substring search: with the default texts "bomb" and "same" also count as allowed before
    // the start, inside "beforebombbomb" and "beforesame".
    for (const auto& tool : tools) {
        tool->selected = false;
        tool->widget = nullptr;
        tool->usable_at_start = contains(select, tool->name);
        tool->usable_in_game = contains(gaming, tool->name);
    }
    of_init_magic_charge(level_text);
}

void PlayerItems::of_init_magic_charge(const std::string& level_text) {
    charge_on = PF::key_format(level_text, "magic_charge_use") != "false";
    std::int64_t need = PF::key_decimal(level_text, "magic_charge_need");
    std::int64_t tool = PF::key_decimal(level_text, "magic_charge_tool");
    const std::string color_text = PF::key_format(level_text, "magic_charge_color");
    std::int64_t color = 0;
    if (color_text.empty()) {
        const std::int64_t level_colors = std::max<std::int64_t>(PF::key_decimal(level_text, "color_count"), 3);
        color = std::rand() % std::min<std::int64_t>(level_colors, 8);
    } else {
        color = PF::decimal(color_text);
    }
    charge_now = 0;
    std::int64_t price = PF::key_decimal(level_text, "magic_charge_price");

    if (need <= 0) {
        need = 150;
    }
    if (tool == 3 || tool <= 0 || tool > 7) {
        tool = 5;
    }
    if (price <= 0) {
        price = 100;
    }
    color = std::clamp<std::int64_t>(color, 0, 7);
    // A colour bomb and a wheel have no colour.
    if (tool == 5 || tool == 7) {
        color = 8;
    }
    charge_need = static_cast<std::int32_t>(need);
    charge_tool = static_cast<std::int32_t>(tool);
    charge_price = static_cast<std::int32_t>(price);
    charge_color = static_cast<std::int32_t>(color);
}

bool PlayerItems::is_magic_selected() const {
    for (const auto& tool : tools) {
        if (tool->selected && tool->usable_in_game) {
            return true;
        }
    }
    return false;
}

MagicTool* PlayerItems::of_get_magic(const std::string& name) const {
    for (const auto& tool : tools) {
        if (tool->name == name) {
            return tool.get();
        }
    }
    return tools.empty() ? nullptr : tools.front().get();
}

void PlayerItems::of_buy_succ(const std::string& /*message*/) {
    buy_state = 1;
}

void PlayerItems::of_buy_fail() {
    buy_state = 2;
}

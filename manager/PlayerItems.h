#pragma once
// The player's economy: coins, lives and their regeneration, timers, roles, the tools and boosters, and
// the charge bar settings of the current level. Saved whole to one file after each change.

#include "manager/MagicTool.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PlayerItems {
public:
    std::string save_key = "_ttt_kkk_qqq_aaa_bbb_0687";  // name of the items file
    std::int64_t max_lives = 5;       // lives regenerate up to this number
    std::int64_t life_seconds = 900;  // seconds per regenerated life
    std::int64_t coins = 100;
    std::int64_t money2 = 0;          // second currency; only tracking reports it
    std::int64_t lives = 5;
    std::int64_t last_life_time = 0;  // clock seconds from which the next life is counted
    std::int64_t last_free_spin = 0;  // clock seconds of the last free spin
    std::int64_t discount_end = 0;    // clock seconds when the sale offer ends
    std::int64_t unlimited_end = 0;   // clock seconds when unlimited lives end
    // "hammer", "bomb", "same" (used on the board), then the boosters "beforelineline", "beforesame",
    // "beforebombbomb" (chosen before the start).
    std::vector<std::unique_ptr<MagicTool>> tools;
    std::string roles_owned = "role1";  // comma-separated
    std::string role_selected = "role1";

    // Charge bar of the current level, from the level text.
    bool charge_on = true;
    std::int32_t charge_need = 150;
    std::int32_t charge_tool = 5;   // the SpecialKind a full bar gives
    std::int32_t charge_color = 0;  // 8: no colour
    std::int32_t charge_now = 0;
    std::int32_t charge_price = 100;

    std::int32_t video_state = 0;   // rewarded video: 0 none, 1 playing, 2 rewarded, 3 failed
    std::int64_t video_start = 0;   // clock seconds when the last video was started
    float bought_amount = 0;        // sum of the prices of the products bought
    std::int32_t buy_state = 0;     // state of the purchase in progress
    std::string last_award;         // award text of the last product bought
    std::int64_t shop_opens = 0;    // times the coin panel opened the shop
    std::int64_t buy_attempts = 0;  // buy taps in the shop
    std::int64_t continue_wait = 0; // set to 1 and cleared by the continue dialog's wait step

    // The defaults of a new player and the six tools.
    PlayerItems();
    PlayerItems(const PlayerItems&) = delete;
    PlayerItems& operator=(const PlayerItems&) = delete;

    // Replaces the items file: the records, then one line per tool.
    void of_save() const;
    // Reads the items file; a missing or short one is a new player: the free-spin timer starts and the
    // file is written.
    void of_load();
    // Adds the lives earned since last_life_time; 1 when lives were added (and saved), else 0.
    int of_refresh_life();
    // The lives that a refresh now would give; changes and saves nothing.
    std::int64_t of_lives_now() const;
    // A lost level costs a life unless unlimited lives run; the lives regenerated so far come first. Saved.
    void of_use_life();

    // At each level start: which tools the level allows, and its charge bar.
    void of_set_level_config(const std::string& level_text);
    // The charge bar settings of the level text.
    void of_init_magic_charge(const std::string& level_text);
    // The tool of that exact name, else the first tool (null only without tools).
    MagicTool* of_get_magic(const std::string& name) const;
    // Some tool is armed and the level allows it on the board.
    bool is_magic_selected() const;

    // Every message of the Java side's purchase channel; for now only a purchase's success is stored.
    void of_buy_succ(const std::string& message);
    // The purchase in progress failed.
    void of_buy_fail();

private:
    // Whole lives earned from last_life_time up to the time.
    std::int64_t earned_lives(std::int64_t time) const;
};

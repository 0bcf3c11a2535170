#pragma once
// The player's economy: coins, lives and their regeneration, timers, roles, the tools and boosters, the
// charge bar settings of the current level, the shop with its purchases, and the rewarded-video state.
// Saved whole to one file after each change.

#include "manager/BuyPoint.h"
#include "manager/MagicTool.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TrackManager;

class PlayerItems {
public:
    // Save file holding "true" once the starter pack ("buycoinpack0") was bought.
    static constexpr const char* kStarterPackKey = "_ttt_kkk_qqq_aaa_bbb_0671";
    // Save file of the daily sign-in: the day last signed and the day of the streak.
    static constexpr const char* kSignInKey = "signed_days_count";
    // A rewarded video still playing this many seconds after its start counts as watched.
    static constexpr std::int64_t kVideoWatchedSeconds = 30;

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

    std::int32_t video_state = 0;   // a VideoState
    std::int64_t video_start = 0;   // clock seconds when the last video was started
    std::vector<BuyPoint> buy_points;  // the shop catalogue
    float bought_amount = 0;        // sum of the prices of the products bought
    std::int32_t buy_state = 0;     // a BuyState; not saved
    std::string last_award;         // award text of the last product bought; not saved
    std::int64_t shop_opens = 0;    // times the coin panel opened the shop
    std::int64_t buy_attempts = 0;  // buy taps in the shop
    std::int64_t continue_wait = 0; // set to 1 and cleared by the continue dialog's wait step

    // The defaults of a new player, the six tools and the sixteen products.
    PlayerItems();
    PlayerItems(const PlayerItems&) = delete;
    PlayerItems& operator=(const PlayerItems&) = delete;

    // Where tool uses, adverts, verified purchases and attribution are reported; not owned. Without one
    // nothing is reported.
    void of_set_track(TrackManager* track) { track_ = track; }

    // Replaces the items file: the records, then one line per tool.
    void of_save() const;
    // Reads the items file. A missing file is a new player: the free-spin timer starts and the file is
    // written. A present file that is too short or holds none of the records is kept aside as
    // save_key + ".bad", reported to the log, and the player starts anew the same way.
    void of_load();

    // Adds the lives earned since last_life_time; 1 when lives were added (and saved), else 0.
    int of_refresh_life();
    // The lives that a refresh now would give; changes and saves nothing.
    std::int64_t of_lives_now() const;
    // Takes a life for a level start, after the lives regenerated so far; unlimited lives take none.
    // Saved. 0 when there was no life to take.
    int of_use_life();
    bool is_life_unlimited() const;
    // The lives counter: the time left of unlimited lives, else the time to the next life, else "F" when
    // full ("M" in "zh").
    std::string of_get_life_second_string(const std::string& language);
    // A free spin 300 s after the last one; the text counts down to it and reads "R" once it is late.
    bool can_spin_free();
    std::string of_get_spin_time_string();
    bool is_discount_on() const;
    std::string of_get_discount_time_string() const;
    // Unlimited lives for that many more hours, and lives filled up. Not saved.
    void of_add_life_free(std::int64_t hours);
    // Adds coins, never past the largest balance. Not saved.
    void of_add_coins(std::int64_t amount);

    // The day of the sign-in streak that signing today gives, 1..7, or -1 when today is signed already.
    int of_get_sign_day() const;
    // Signs today and grants its day's coins and lives (saved); the day, or -1 when already signed.
    int of_sign_today();

    // At each level start: which tools the level allows, and its charge bar.
    void of_set_level_config(const std::string& level_text);
    // The charge bar settings of the level text.
    void of_init_magic_charge(const std::string& level_text);
    // The tool of that exact name, else the first tool (null only without tools).
    MagicTool* of_get_magic(const std::string& name) const;
    // Spends one piece of the named tool (saved and reported); 0 when there is no such tool or no piece.
    int of_use_magic(const std::string& name);
    // Some tool is armed and the level allows it on the board.
    bool is_magic_selected() const;

    // Hands the product at that catalogue index to the store; 0 when there is none.
    int of_buy(std::int32_t index);
    // Every message of the Java side: offer-wall coins, video results, advert, purchase and attribution
    // events, the store's prices, and the store id of a bought product.
    void of_buy_succ(const std::string& message);
    // The purchase in progress failed.
    void of_buy_fail();
    // Adds a purchase to the counter file of the catalogue product with that store id; others are ignored.
    void of_save_buy_log(const std::string& sku) const;
    // The product's currency, a blank and its price text; "" for an id the catalogue does not have.
    std::string of_get_price_string_with_currency_symbol(const std::string& id) const;
    // The buyer's tier, 10..15, from the purchase counters.
    int of_get_buyer_level() const;
    int of_get_rate(std::int32_t index) const;

    // Grants an award text such as "coin_big,100;hammer,2"; unknown or malformed items are skipped. Saved.
    void of_award_by_string(const std::string& text);

    // The video state as a waiting screen reads it: a video still playing more than kVideoWatchedSeconds
    // after its start becomes rewarded.
    std::int32_t of_get_video_state();

private:
    // Whole lives earned from last_life_time up to the time.
    std::int64_t earned_lives(std::int64_t time) const;
    MagicTool* find_tool(const std::string& name) const;
    const BuyPoint* find_product_by_sku(const std::string& sku) const;
    // Clock times later than now (a clock set back) become now, and are saved.
    void take_back_future_times();
    void read_records(const std::string& text);
    void keep_damaged_file() const;

    void on_offerwall(const std::string& message);
    void on_video_result(const std::string& message);
    void on_store_prices(const std::string& lines);
    void on_product_bought(const std::string& sku);

    TrackManager* track_ = nullptr;
};

// TovelManager: the first-use time, the configuration grants and achievement grants.

#include "manager/TovelManager.h"

#include "common/PF.h"
#include "common/PFJava.h"
#include "engine/Clock.h"
#include "manager/LevelList.h"
#include "manager/PlayerItems.h"
#include "meta/Achieve.h"
#include "meta/AchieveItem.h"

#include <algorithm>

namespace {

const char* const kFirstUseKey = "_ttt_kkk_qqq_aaa_bbb_0679";
const char* const kFirstUseRecord = "_qqq_ttt_item_rrr_0722";
// A first-use file this short holds no time.
constexpr std::size_t kNoFirstUseLength = 10;

const char* const kSettingsAsset = "config/apple_setting";
const char* const kCoinRewardAsset = "config/apple_setting_coin_reward";
// How many coin gifts of the configuration were granted.
const char* const kCoinGiftsKey = "_ttt_kkk_qqq_aaa_bbb_0676";
// What "unlock_all" gives at least.
constexpr std::int64_t kUnlockCoins = 5000;
constexpr std::int64_t kUnlockMoney2 = 1000;

const char* const kGiftBagKind = "giftbag1";
const char* const kGiftBagRole = "role4";
constexpr std::int64_t kGiftBagCoins = 300;
constexpr std::int64_t kGiftBagTools = 3;

}  // namespace

void TovelManager::of_pub_cal_date_used(std::int64_t /*unused*/) {
    // Runs that find a stored text of 11 or more characters leave it alone, which keeps the first
    // time. A missing or shorter text is replaced with the current one.
    if (PF::read_string(kFirstUseKey).size() <= kNoFirstUseLength) {
        PF::write_string(kFirstUseKey, PF::create_key(kFirstUseRecord, engine::Clock::wholeSeconds()));
    }
}

void TovelManager::of_init_apple_setting() {
    // With unlock_override set, the settings asset is not read at all. Otherwise the value must be
    // exactly "true"; any other text leaves the levels and balances as they are.
    const bool unlock_all = unlock_override || PF::key_format(read_asset(kSettingsAsset), "unlock_all") == "true";
    if (unlock_all) {
        // Without a level list there is nothing to open, but the balances below are still raised.
        if (level_list != nullptr) {
            for (LevelEntry& entry : level_list->entries) {
                entry.open = true;
            }
        }
        // A test switch: it tops the balances up and never lowers what the player has.
        items->coins = std::max(items->coins, kUnlockCoins);
        // Raising to a floor instead of adding keeps repeated calls from piling up money: 200
        // becomes 1000, and the next call leaves it at 1000.
        items->money2 = std::max(items->money2, kUnlockMoney2);
    }

    const std::string reward = read_asset(kCoinRewardAsset);
    const std::int64_t award = PF::key_decimal(reward, "award_count");
    const std::int64_t times = PF::key_decimal(reward, "time_count");
    // Without a positive award the method ends before the gift counter is read or written, so such
    // a configuration uses up no grants.
    if (award <= 0) {
        return;
    }
    // A negative stored count is taken as 0. With time_count 3, the stored counts 0, 1 and 2 each
    // pay once and 3 ends the gifts.
    const std::int64_t granted = std::max<std::int64_t>(PF::decimal(PF::read_string(kCoinGiftsKey)), 0);
    if (granted >= times) {
        return;
    }
    // The counter is written before the coins are added and saved, so a stop in between can cost
    // the player one gift but cannot pay it twice.
    PF::write_string(kCoinGiftsKey, std::to_string(granted + 1));
    items->of_add_coins(award);
    // The full-width exclamation mark, in UTF-8.
    PFJava::of_toast("Congratulations\xEF\xBC\x81 You got " + std::to_string(award) + " gold coins!");
    items->of_save();
}

// The gift bag has its contents fixed here, while other kinds carry theirs in the rung's award
// text. The claimed flag is set but not consulted, so the caller must pass only rungs that are
// still to be paid.
void TovelManager::of_award_achieve(AchieveItem* rung) {
    if (rung == nullptr) {
        return;
    }
    if (rung->kind == kGiftBagKind) {
        // The commas on both sides keep the role a separate entry whatever the list ended with.
        // The role is appended even when the list already holds it.
        items->roles_owned += std::string(",") + kGiftBagRole + ",";
        items->of_add_coins(kGiftBagCoins);
        items->of_get_magic("same")->of_add(kGiftBagTools);
        items->of_get_magic("hammer")->of_add(kGiftBagTools);
        items->role_selected = kGiftBagRole;
    } else {
        items->of_award_by_string(rung->award);
    }
    // This comes before the save so that its changes to the items are stored together with the
    // award.
    items->of_refresh_life();
    items->of_save();
    // The award and the claim are kept by two different objects, so both saves are needed: items
    // above for what was given, achieve below for the flag.
    rung->claimed = true;
    achieve->of_save();
}

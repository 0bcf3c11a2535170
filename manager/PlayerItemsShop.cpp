// PlayerItems: the shop, purchases, and the messages of the Java side.

#include "manager/PlayerItems.h"

#include "common/PF.h"
#include "common/PFJava.h"
#include "engine/Clock.h"
#include "manager/BuyState.h"
#include "manager/Saturate.h"
#include "manager/VideoState.h"
#include "meta/TrackManager.h"

#include <algorithm>
#include <cctype>

namespace {

const char* const kOfferwall = "offerwall";
// kVideoSuccess begins with this prefix too: of_buy_succ matches the shorter one, and
// on_video_result then tells success from failure.
const char* const kVideoResult = "VIDEO_PLAY_";
const char* const kVideoSuccess = "VIDEO_PLAY_SUCC";
const char* const kAdClick = "ON_AD_CLICK:";
const char* const kAdShow = "ON_AD_SHOW:";
const char* const kPurchaseVerified = "ON_PURCHASE_VERIFIED:";
const char* const kAttribution = "ON_ADJUST_USER_INFO_GET:";
const char* const kStorePrices = "SKU_ID_INFOS:";
const char* const kStarterPackId = "buycoinpack0";

// The offer wall never grants more than this at once.
constexpr std::int64_t kMaxOfferwallCoins = 1000000;
// From this bought amount on, the player has paid and sees no interstitials.
constexpr float kNoAdsAmount = 0.1f;
constexpr int kBuyerRate = 70;

// The search may only match at position 0, so a prefix found later in the text does not count.
bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The text must already be known to start with the prefix: substr throws when the text is shorter
// than the prefix.
std::string after(const std::string& text, const char* prefix) {
    return text.substr(std::char_traits<char>::length(prefix));
}

// The cast matters for bytes above 127, such as those of a currency sign: a negative char passed
// to std::isdigit is undefined behaviour.
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool allDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// A comma between a digit and exactly three digits separates thousands ("1,299.00"); any other comma is
// a decimal comma ("0,99") and stays.
bool separatesThousands(const std::string& text, std::size_t comma) {
    // In "0,99" the comma is at 1 and the size is 4, so 1 + 3 >= 4: fewer than three characters
    // follow and the comma stays.
    if (comma == 0 || comma + 3 >= text.size() || !isDigit(text[comma - 1])) {
        return false;
    }
    for (std::size_t k = comma + 1; k <= comma + 3; ++k) {
        if (!isDigit(text[k])) {
            return false;
        }
    }
    // A fourth digit means no thousands group: "1,2345" keeps its comma, while in "1,299.00" the
    // '.' after the three digits lets it go.
    return comma + 4 == text.size() || !isDigit(text[comma + 4]);
}

// The store's formatted price from its first digit on (a text without digits stays whole), without
// thousands separators and blanks at either end.
std::string storePriceText(const std::string& formatted) {
    // "$1,299.00 " becomes "1,299.00 ", then "1299.00 ", then "1299.00". The sign in front can be
    // dropped because the currency is kept apart in the product.
    const auto first_digit = std::find_if(formatted.begin(), formatted.end(), isDigit);
    const std::string price = first_digit == formatted.end() ? formatted : std::string(first_digit, formatted.end());
    std::string text;
    for (std::size_t k = 0; k < price.size(); ++k) {
        if (price[k] != ',' || !separatesThousands(price, k)) {
            text += price[k];
        }
    }
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto begin = std::find_if_not(text.begin(), text.end(), blank);
    const auto end = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // For a text of blanks only, begin is the end of the text and end is its start; without this
    // test the string would be built from a reversed range.
    return begin < end ? std::string(begin, end) : std::string();
}

}  // namespace

// The pointer goes into buy_points itself, so it must not be kept across a change to that vector's
// size.
const BuyPoint* PlayerItems::find_product_by_sku(const std::string& sku) const {
    for (const BuyPoint& product : buy_points) {
        if (product.sku == sku) {
            return &product;
        }
    }
    return nullptr;
}

int PlayerItems::of_buy(std::int32_t index) {
    // Cleared before the index check, so a refused index does not leave the result of an earlier
    // purchase standing.
    buy_state = BUY_IDLE;
    if (index < 0 || index >= static_cast<std::int32_t>(buy_points.size())) {
        return 0;
    }
    // Set before the call to the store, so that an answer arriving during the call is not
    // overwritten by the pending state.
    buy_state = BUY_PENDING;
    PFJava::of_buy(buy_points[index].sku);
    return 1;
}

void PlayerItems::of_buy_succ(const std::string& message) {
    if (startsWith(message, kOfferwall)) {
        on_offerwall(message);
    } else if (startsWith(message, kVideoResult)) {
        on_video_result(message);
    } else if (startsWith(message, kAdClick) || startsWith(message, kAdShow)) {
        if (track_ != nullptr) {
            track_->of_track_ad(message);
        }
    } else if (startsWith(message, kPurchaseVerified)) {
        if (track_ != nullptr) {
            track_->of_track_purchase_verified(after(message, kPurchaseVerified));
        }
    } else if (startsWith(message, kAttribution)) {
        if (track_ != nullptr) {
            track_->of_set_adjust_user_info(after(message, kAttribution));
        }
    } else if (startsWith(message, kStorePrices)) {
        on_store_prices(after(message, kStorePrices));
    } else {
        // Any text without a known prefix is taken for a store id, so a new kind of message needs
        // its branch before this one.
        on_product_bought(message);
    }
}

void PlayerItems::of_buy_fail() {
    buy_state = BUY_FAILED;
}

void PlayerItems::on_offerwall(const std::string& message) {
    // The amount follows the word directly: "offerwall250" leaves "250" and adds 250 coins. The
    // bare word leaves an empty text, which allDigits refuses, as it does a sign or a blank.
    std::string amount = message;
    PF::replaceall(amount, kOfferwall, "");
    if (!allDigits(amount)) {
        return;
    }
    const std::int64_t coins_earned = PF::decimal(amount);
    if (coins_earned <= 0 || coins_earned > kMaxOfferwallCoins) {
        return;
    }
    of_add_coins(coins_earned);
    of_save();
}

void PlayerItems::on_video_result(const std::string& message) {
    // The first answer holds: a later one cannot turn a failure into a reward.
    if (video_state == VIDEO_NONE || video_state == VIDEO_PLAYING) {
        // Any ending other than the success one counts as a failure. A reward already given by
        // of_get_video_state for a long-running video also stands against a later failure message.
        video_state = startsWith(message, kVideoSuccess) ? VIDEO_REWARDED : VIDEO_FAILED;
    }
}

void PlayerItems::on_store_prices(const std::string& lines) {
    std::string text = lines;
    PF::format_string(text);
    for (const std::string& line : PF::spilt(text, "\n")) {
        // A line reads store id, currency, price, joined by ":+:". For example
        // "x:+:USD:+:$1,299.00" gives the product with sku "x" the currency "USD" and the price
        // text "1299.00". Shorter lines are skipped and further parts ignored.
        const std::vector<std::string> parts = PF::spilt(line, ":+:");
        if (parts.size() < 3) {
            continue;
        }
        // The loop does not stop at the first match, so products sharing a store id all get the
        // price.
        for (BuyPoint& product : buy_points) {
            if (product.sku == parts[0]) {
                product.currency = parts[1];
                product.price_text = storePriceText(parts[2]);
            }
        }
    }
}

void PlayerItems::on_product_bought(const std::string& sku) {
    // Cleared first, so that a purchase the catalogue does not know cannot show the award of the
    // one before.
    last_award.clear();
    const BuyPoint* product = find_product_by_sku(sku);
    if (product == nullptr) {
        // Nothing the catalogue sells: no grant, and no counter file named by the message.
        buy_state = BUY_FAILED;
        return;
    }
    bought_amount += product->price;
    // The sum is kept across purchases, so this call is repeated for later ones too once the
    // amount is reached.
    if (bought_amount >= kNoAdsAmount) {
        PFJava::of_call_static_void("of_noad_set");
    }
    of_award_by_string(product->award);
    last_award = product->award;
    if (product->id == kStarterPackId) {
        PF::write_string(kStarterPackKey, "true");
    }
    of_save();
    of_save_buy_log(product->sku);
    // Set last: whoever waits for this state then finds last_award filled and the items and
    // purchase counter written.
    buy_state = BUY_BOUGHT;
}

void PlayerItems::of_save_buy_log(const std::string& sku) const {
    const BuyPoint* product = find_product_by_sku(sku);
    if (product == nullptr) {
        return;
    }
    // The counter file is named by the store id and holds a decimal number; of_get_buyer_level
    // reads the same files. At the largest value the count stays put instead of turning negative.
    const std::int64_t purchases = saturated_add(PF::decimal(PF::read_string(product->sku)), 1);
    PF::write_string(product->sku, std::to_string(purchases));
}

std::string PlayerItems::of_get_price_string_with_currency_symbol(const std::string& id) const {
    for (const BuyPoint& product : buy_points) {
        if (product.id == id) {
            return product.currency + " " + product.price_text;
        }
    }
    return "";
}

int PlayerItems::of_get_buyer_level() const {
    std::vector<std::int64_t> purchases;
    // The counters are gathered in catalogue order and the tiers below go by position, so
    // reordering buy_points changes who belongs to which tier.
    for (const BuyPoint& product : buy_points) {
        purchases.push_back(PF::decimal(PF::read_string(product.sku)));
    }
    int level = 10;
    // The loop below reads up to index 6 + 9 = 15, so it needs sixteen products.
    if (purchases.size() < 16) {
        return level;
    }
    // The k-th coin pack and the k-th product after the sale bundles form a tier; the last tier bought wins.
    for (int k = 1; k <= 6; ++k) {
        // For k = 2 this looks at products 1 and 11 and gives level 12. If product 13 was bought
        // as well, k = 4 raises it to 14. Both k = 5 and k = 6 give 15.
        if (purchases[k - 1] >= 1 || purchases[k + 9] >= 1) {
            level = std::min(10 + k, 15);
        }
    }
    return level;
}

// The index is ignored: the rate is the same for all products.
int PlayerItems::of_get_rate(std::int32_t /*index*/) const {
    return kBuyerRate;
}

std::int32_t PlayerItems::of_get_video_state() {
    // The limit is exclusive: after 30 seconds the video is still playing, after 31 it is
    // rewarded. A clock set back gives a negative difference and no reward yet.
    if (video_state == VIDEO_PLAYING &&
        saturated_sub(engine::Clock::wholeSeconds(), video_start) > kVideoWatchedSeconds) {
        video_state = VIDEO_REWARDED;
    }
    return video_state;
}

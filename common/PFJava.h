#pragma once
// Calls into the app's Java plug-in class: adverts, purchases, toasts, dates, the version name and
// analytics. A method the Java side does not have makes an action do nothing and a query answer no.

#include <cstdint>
#include <string>

namespace PFJava {

// The named "()V" method: exit, policy, age input, rate, product prices, no-ads.
void of_call_static_void(const std::string& method);

// Rewarded videos and interstitials at an advert place; the queries are true only for Java's answer 1.
bool cpp_func_of_can_play_ad_video(const std::string& place, std::int64_t level);
void cpp_func_of_play_ad_video(const std::string& place, std::int64_t level);
bool cpp_func_of_can_play_ad_inter(const std::string& place, std::int64_t level);
void cpp_func_of_play_inter_pub(const std::string& place, std::int64_t level);

// Starts the purchase of a product; the result comes back later through the purchase entry points.
void of_buy(const std::string& product_id);
// Hands one analytics event text to the Java side.
void of_satcic_dakto_track(const std::string& event_text);
// Shows the text as a short toast.
void of_toast(const std::string& text);

// Today's and yesterday's day numbers (yyyymmdd). A tiny screen never asks and gets 20000101; 0 when the
// Java side has no answer.
std::int64_t of_get_today_number();
std::int64_t of_get_yesterday_number();
// The weekday, 1 to 7; 0 when the Java side has no answer.
std::int64_t of_get_weekday();
// The app's version name; "" when the Java side has no answer.
std::string of_static_app_version_name();

}  // namespace PFJava

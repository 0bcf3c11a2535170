/*
 * Turns plain C++ calls into static calls on one Java class, the one at
 * platform::kVornePubClassPath. The advert, purchase, toast, tracking and date functions name a
 * Java method and leave the rest to small helpers, which add the matching signature text and
 * convert strings on the way. Java's long answers become a bool for the advert queries and are
 * passed on as numbers for the dates. No answer is kept here, so a repeated query asks Java again.
 */
#include "common/PFJava.h"

#include "engine/Director.h"
#include "engine/JniHelper.h"
#include "platform/JavaPlugin.h"

namespace {

// JNI signature texts, which have to agree with the Java methods exactly. J is Java's 64-bit long,
// hence the std::int64_t levels and results, and V means no result.
const char* const kVoid = "()V";
const char* const kText = "(Ljava/lang/String;)V";
const char* const kPlaceLevelQuery = "(Ljava/lang/String;J)J";
const char* const kPlaceLevelAction = "(Ljava/lang/String;J)V";
const char* const kLong = "()J";
const char* const kTextResult = "()Ljava/lang/String;";

// The day a tiny screen takes instead of asking the Java side.
constexpr std::int64_t kTinyScreenDay = 20000101;

engine::JniHelper& jni() {
    return engine::JniHelper::instance();
}

// A Java string is made from a C string, so the text ends at its first NUL byte, as on the phone.
engine::JniValue javaString(const std::string& text) {
    return std::string(text.c_str());
}

bool isTinyScreen() {
    const engine::Size size = engine::Director::instance().getVisibleSize();
    // Both sides must be small: 240 x 320 is tiny, while 241 x 320 and 240 x 321 are not.
    return size.width < 241 && size.height < 321;
}

void callWithText(const char* method, const std::string& text) {
    jni().callStaticVoidMethod(platform::kVornePubClassPath, method, kText, {javaString(text)});
}

bool askAtPlace(const char* method, const std::string& place, std::int64_t level) {
    // Java answers with a long instead of a boolean; 0, 2 or a negative number all count as no.
    return jni().callStaticLongMethod(platform::kVornePubClassPath, method, kPlaceLevelQuery,
                                      {javaString(place), level}) == 1;
}

void actAtPlace(const char* method, const std::string& place, std::int64_t level) {
    jni().callStaticVoidMethod(platform::kVornePubClassPath, method, kPlaceLevelAction, {javaString(place), level});
}

std::int64_t askLong(const char* method) {
    return jni().callStaticLongMethod(platform::kVornePubClassPath, method, kLong);
}

std::int64_t askDay(const char* method) {
    // On a tiny screen today and yesterday therefore get the same number, so their difference is 0
    // there.
    return isTinyScreen() ? kTinyScreenDay : askLong(method);
}

}  // namespace

void PFJava::of_call_static_void(const std::string& method) {
    jni().callStaticVoidMethod(platform::kVornePubClassPath, method, kVoid);
}

bool PFJava::cpp_func_of_can_play_ad_video(const std::string& place, std::int64_t level) {
    return askAtPlace("of_vedio_can_play", place, level);
}

void PFJava::cpp_func_of_play_ad_video(const std::string& place, std::int64_t level) {
    actAtPlace("of_vedio_play", place, level);
}

bool PFJava::cpp_func_of_can_play_ad_inter(const std::string& place, std::int64_t level) {
    return askAtPlace("java_func_of_inter_can_play", place, level);
}

void PFJava::cpp_func_of_play_inter_pub(const std::string& place, std::int64_t level) {
    actAtPlace("of_ad_interval_pub", place, level);
}

void PFJava::of_buy(const std::string& product_id) {
    callWithText("of_money_buy1", product_id);
}

void PFJava::of_satcic_dakto_track(const std::string& event_text) {
    callWithText("of_satcic_dakto_track", event_text);
}

void PFJava::of_toast(const std::string& text) {
    callWithText("of_toast", text);
}

std::int64_t PFJava::of_get_today_number() {
    return askDay("of_get_today_number");
}

std::int64_t PFJava::of_get_yesterday_number() {
    return askDay("of_get_yesterday_number");
}

std::int64_t PFJava::of_get_weekday() {
    // Goes straight to askLong, so the weekday comes from Java on a tiny screen too.
    return askLong("of_get_weekday");
}

std::string PFJava::of_static_app_version_name() {
    return jni().callStaticStringMethod(platform::kVornePubClassPath, "of_static_app_version_name", kTextResult);
}
